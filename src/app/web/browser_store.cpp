#include "app/web/browser_store.h"

#include <emscripten.h>
#include <sys/stat.h>

#include "platform/core/log.h"

namespace {

struct FileStamp {
    long long inode = 0, size = -1, modified = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp gCopied;       // the store file as last copied
bool gCopying = false;   // IndexedDB works asynchronously: one copy at a time
bool gFirstCopy = true;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void railmag_store_copied(int ok) {
    gCopying = false;
    if (!ok) {
        rm::Log::Error("railmag: the store could not be kept in the browser (IndexedDB refused it)");
    } else if (gFirstCopy) {
        gFirstCopy = false;
        rm::Log::Info("railmag: the store is kept in the browser");
    }
}

namespace rm::app {

void KeepStoreInBrowser(const std::string& storeFile) {
    struct stat st {};
    if (gCopying || stat(storeFile.c_str(), &st) != 0) return;
    // A save writes a new file and renames it over the old one: a new inode or time each time.
    const FileStamp now{static_cast<long long>(st.st_ino), static_cast<long long>(st.st_size),
                        static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
    if (now == gCopied) return;
    gCopied = now;
    gCopying = true;
    EM_ASM({
        FS.syncfs(false, function(error) { Module._railmag_store_copied(error ? 0 : 1); });
    });
}

}  // namespace rm::app
