#pragma once
// While content is being edited (railmag --watch, --edit): each asset the developer page saves
// is written back into its asset file as well (only the fields whose values changed), so that a
// value tuned on the page outlives the run. Players' builds never write their content.

#include <memory>

namespace rm {
class ContentLibrary;
}

namespace rm::app {

/// From now on, the developer page's saves are written into LIBRARY's asset files (for as long
/// as LIBRARY lives: it is not kept alive by this).
void WriteDeveloperPageSavesBack(std::shared_ptr<const ContentLibrary> library);
/// Stops that.
void StopWritingDeveloperPageSavesBack();

/// The same for as long as this lives.
class DeveloperPageWriteBack {
public:
    explicit DeveloperPageWriteBack(std::shared_ptr<const ContentLibrary> library) {
        WriteDeveloperPageSavesBack(std::move(library));
    }
    ~DeveloperPageWriteBack() { StopWritingDeveloperPageSavesBack(); }
    DeveloperPageWriteBack(const DeveloperPageWriteBack&) = delete;
    DeveloperPageWriteBack& operator=(const DeveloperPageWriteBack&) = delete;
};

}  // namespace rm::app
