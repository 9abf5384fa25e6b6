#pragma once
// The store in a browser: the page mounts the data folder on IndexedDB and fills it before the
// game starts (page.html); after each frame that wrote the store file, its new text is copied
// to IndexedDB, so progress survives a reload or a closed tab.

#include <string>

namespace rm::app {

/// Once a frame: copies the data folder to IndexedDB when the store file STORE_FILE (the
/// running build's) changed.
void KeepStoreInBrowser(const std::string& storeFile);

}  // namespace rm::app
