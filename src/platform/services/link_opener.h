#pragma once
// LinkOpener: opens a web page (privacy policy, store page) or another app (an app link such
// as "market://details?id=..."). The window hooks in SDL's URL opener; headless runs only log.
// Links often come from content or remote config, so anything that is not plainly a link is
// refused before it reaches the platform: never a shell, never a local file.

#include <functional>
#include <string>
#include <string_view>

namespace rm {

class LinkOpener {
public:
    using Hook = std::function<void(const std::string& url)>;

    /// Sets who opens links (the window sets SDL's opener); empty goes back to logging only.
    static void SetHook(Hook hook);
    /// Hands URL to the hook, or logs "link: <url>" when there is none. A refused URL is not
    /// handed on: one error line says why, and the result is false.
    static bool Open(const std::string& url);
    /// Why URL would be refused, or empty when it would be opened. Accepted: http(s) links with a
    /// host, and app links "scheme://..." whose scheme is a letter followed by letters, digits,
    /// '+', '-' or '.'; never with a space or a control character, never file:// links.
    static std::string Refusal(std::string_view url);
};

}  // namespace rm
