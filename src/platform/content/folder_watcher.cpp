/*
 * Notices changes under folders by listing all their entries and comparing with the listing
 * before. The constructor takes the first listing, so changes count from then on, and each Changed
 * call makes its new listing the next baseline, so a change is reported once. The interval is
 * handed to the caller and nothing here waits for it.
 */
#include "platform/content/folder_watcher.h"

#include <cstdio>
#include <filesystem>
#include <map>

namespace rm {
namespace {

namespace fs = std::filesystem;

class PollingWatcher : public FolderWatcher {
public:
    PollingWatcher(std::vector<std::string> folders, double interval)
        : folders_(std::move(folders)), interval_(interval), last_(List()) {}

    bool Changed() override {
        Listing now = List();
        const bool changed = now != last_;
        last_ = std::move(now);
        return changed;
    }
    double pollInterval() const override { return interval_; }
    std::string description() const override {
        char text[64];
        std::snprintf(text, sizeof text, "polling every %.2g s", interval_);
        return text;
    }

private:
    struct Stamp {
        std::uintmax_t size = 0;
        fs::file_time_type time{};
        bool operator==(const Stamp&) const = default;
    };
    using Listing = std::map<std::string, Stamp>;

    Listing List() const {
        Listing out;
        for (const std::string& folder : folders_) {
            std::error_code ec;
            // A folder that cannot be opened adds no entries instead of throwing.
            fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
            for (; !ec && it != end; it.increment(ec)) {
                Stamp s;
                // Errors on one entry do not end the walk, because the increment sets ec afresh
                // before the loop tests it. Directories are listed too, with size 0 and their
                // time.
                if (it->is_regular_file(ec)) s.size = it->file_size(ec);
                s.time = it->last_write_time(ec);
                out[it->path().generic_string()] = s;
            }
        }
        return out;
    }

    // Must stay declared before last_, whose initialiser calls List() and so reads the folders.
    std::vector<std::string> folders_;
    double interval_;
    Listing last_;
};

}  // namespace

std::unique_ptr<FolderWatcher> MakePollingWatcher(std::vector<std::string> folders, double interval) {
    return std::make_unique<PollingWatcher>(std::move(folders), interval);
}

}  // namespace rm
