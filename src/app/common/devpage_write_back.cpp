#include "app/common/devpage_write_back.h"

#include <string>

#include "devpage/set_variables.h"
#include "platform/content/asset_writer.h"
#include "platform/content/content_library.h"
#include "platform/core/log.h"

namespace rm::app {

namespace {
Subscription& WriteBack() {
    static Subscription writeBack;
    return writeBack;
}
}  // namespace

void WriteDeveloperPageSavesBack(std::shared_ptr<const ContentLibrary> library) {
    // Held weakly: the page's event is static, and the library must go when the run lets it go
    // (its templates' objects before the engine's registry of objects).
    WriteBack() = SetVariables::OnAssetSaved.Subscribe([weak = std::weak_ptr<const ContentLibrary>(library)](Asset& asset) {
        const std::shared_ptr<const ContentLibrary> held = weak.lock();
        if (!held) return;
        std::string file;
        const std::string why = WriteAssetBack(*held, asset, file);
        if (why.empty()) Log::Info("developer page: " + asset.name() + " written to " + file);
        else Log::Error("developer page: " + asset.name() + " not written to its file: " + why);
    });
}

void StopWritingDeveloperPageSavesBack() { WriteBack().Reset(); }

}  // namespace rm::app
