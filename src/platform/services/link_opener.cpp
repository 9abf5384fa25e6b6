/*
 * Vets a URL and then hands it to an installed hook, or logs it when none is set. Open asks
 * Refusal for a reason first, and only an empty reason lets the URL through, unchanged. The checks
 * run from cheap text tests to the scheme and then the web host, and the first failure supplies
 * the logged reason.
 */
#include "platform/services/link_opener.h"

#include <cctype>
#include <cstdio>

#include "platform/core/log.h"

namespace rm {
namespace {

LinkOpener::Hook& CurrentHook() {
    static LinkOpener::Hook hook;
    return hook;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // and char may be signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// C0 controls and DEL as bytes; C1 controls (U+0080..U+009F) as their UTF-8 pairs.
bool HasControlCharacter(std::string_view url) {
    for (std::size_t i = 0; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (c < 0x20 || c == 0x7F) return true;
        // For example, U+0085 arrives as C2 85 and is caught, while C2 A0, a no-break space,
        // passes.
        if (c == 0xC2 && i + 1 < url.size()) {
            const auto next = static_cast<unsigned char>(url[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

// The URL as it can be shown on one log line: control bytes as \xNN.
std::string Printable(std::string_view url) {
    std::string out;
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02x", c);
            out += esc;
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace

void LinkOpener::SetHook(Hook hook) { CurrentHook() = std::move(hook); }

std::string LinkOpener::Refusal(std::string_view url) {
    if (url.empty()) return "the link is empty";
    if (HasControlCharacter(url)) return "it contains a control character";
    if (url.find(' ') != std::string_view::npos) return "it contains a space";
    const std::size_t sep = url.find("://");
    if (sep == std::string_view::npos) return "it is not a link of the form scheme://...";
    const std::string_view scheme = url.substr(0, sep);
    if (scheme.empty()) return "it has no scheme before ://";
    if (!IsLetter(scheme[0])) return "its scheme does not start with a letter";
    for (char c : scheme)
        if (!IsLetter(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.')
            return "its scheme has a character other than letters, digits, '+', '-' and '.'";
    const std::string lower = Lower(scheme);
    if (lower == "file") return "local files are not opened";
    if (lower == "http" || lower == "https") {
        const std::string_view rest = url.substr(sep + 3);
        if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return "the web link has no host";
    }
    return {};
}

bool LinkOpener::Open(const std::string& url) {
    if (const std::string why = Refusal(url); !why.empty()) {
        // A refused URL may hold a line break, so it is escaped to keep the error on one line.
        Log::Error("link: refused \"" + Printable(url) + "\": " + why);
        return false;
    }
    if (const Hook& hook = CurrentHook()) {
        hook(url);
    } else {
        Log::Info("link: " + url);
    }
    return true;
}

}  // namespace rm
