/*
 * Parses JSON into a tree of byte ranges instead of values, so that an edit can replace exactly
 * the text of one value. Parse walks the text once with a single cursor, at_, which SkipSpace,
 * String and Value all move forward; Value calls itself for members and elements. The first
 * failure is recorded with its byte position and ends the walk. Find then follows the tokens of a
 * JSON pointer down the tree, and PointerTokens and PointerOf convert between pointer text and
 * tokens.
 */
#include "platform/content/json_spans.h"

#include <cctype>
#include <cstdlib>

namespace rm {

namespace {
// Deeper than content ever nests; the reader refuses such files anyway.
constexpr int kMaxSpanDepth = 512;
}  // namespace

const JsonSpan* JsonSpan::Member(std::string_view name) const {
    const int i = MemberIndex(name);
    return i < 0 ? nullptr : &items[static_cast<std::size_t>(i)];
}

int JsonSpan::MemberIndex(std::string_view name) const {
    if (kind != Kind::Object) return -1;
    // With duplicate keys the first one is found. keys and items run in parallel, so the index
    // serves both.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == name) return static_cast<int>(i);
    return -1;
}

// Can be called again, since it resets all state first. After a failure root_ holds whatever was
// read up to that point, so use the tree only when this returns true.
bool JsonSpans::Parse(std::string_view text) {
    text_ = text;
    at_ = 0;
    error_.clear();
    root_ = JsonSpan{};
    SkipSpace();
    if (!Value(root_, 0)) return false;
    SkipSpace();
    if (at_ != text_.size()) return Fail("text after the value");
    return true;
}

bool JsonSpans::Fail(const std::string& why) {
    // Keeps the first message, and returns false so that callers can report and leave in one
    // statement.
    if (error_.empty()) error_ = "at byte " + std::to_string(at_) + ": " + why;
    return false;
}

void JsonSpans::SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
        ++at_;
}

// Moves past the closing quote. out receives the decoded text for keys and is null for string
// values, where only the extent matters.
bool JsonSpans::String(std::string* out) {
    if (at_ >= text_.size() || text_[at_] != '"') return Fail("expected a string");
    ++at_;
    while (at_ < text_.size() && text_[at_] != '"') {
        if (text_[at_] == '\\') {
            // The character after a backslash is consumed here, so an escaped quote does not end
            // the string. A backslash at the very end leaves the loop and is reported as a string
            // that does not end.
            if (++at_ >= text_.size()) break;
            const char c = text_[at_];
            if (out) {
                // Names in content are plain; the escapes a name may carry are kept as the
                // character they stand for, \u escapes as written.
                switch (c) {
                    case 'n': *out += '\n'; break;
                    case 't': *out += '\t'; break;
                    case 'r': *out += '\r'; break;
                    case 'b': *out += '\b'; break;
                    case 'f': *out += '\f'; break;
                    case 'u': *out += "\\u"; break;
                    default: *out += c; break;
                }
            }
        } else if (out) {
            *out += text_[at_];
        }
        ++at_;
    }
    if (at_ >= text_.size()) return Fail("a string does not end");
    ++at_;
    return true;
}

// Ranges are half open and include quotes and brackets. In {"a": [1, 22]} the root is 0 to 14, the
// key begins at 1, the array is 6 to 13 and its second element is 10 to 12.
bool JsonSpans::Value(JsonSpan& out, int depth) {
    // Bounds the recursion, so deeply nested text gives an error instead of exhausting the stack.
    if (depth > kMaxSpanDepth) return Fail("values nest too deep");
    if (at_ >= text_.size()) return Fail("expected a value");
    out.begin = at_;
    const char c = text_[at_];
    if (c == '{' || c == '[') {
        const bool object = c == '{';
        out.kind = object ? JsonSpan::Kind::Object : JsonSpan::Kind::Array;
        ++at_;
        SkipSpace();
        const char close = object ? '}' : ']';
        if (at_ < text_.size() && text_[at_] == close) {
            out.end = ++at_;
            return true;
        }
        for (;;) {
            SkipSpace();
            if (object) {
                out.keyBegins.push_back(at_);
                std::string key;
                if (!String(&key)) return false;
                out.keys.push_back(std::move(key));
                SkipSpace();
                if (at_ >= text_.size() || text_[at_] != ':') return Fail("expected ':'");
                ++at_;
                SkipSpace();
            }
            // The reference to the new item stays valid during the call, because the recursion
            // adds only to that item's own lists, not to this one.
            out.items.emplace_back();
            if (!Value(out.items.back(), depth + 1)) return false;
            SkipSpace();
            // After a comma the loop requires another member or element, so a trailing comma is an
            // error.
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == close) {
                out.end = ++at_;
                return true;
            }
            return Fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
        }
    }
    if (c == '"') {
        out.kind = JsonSpan::Kind::String;
        if (!String(nullptr)) return false;
        out.end = at_;
        return true;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
        out.kind = JsonSpan::Kind::Number;
        while (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '-' ||
                                      text_[at_] == '+' || text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E'))
            ++at_;
        out.end = at_;
        return true;
    }
    for (std::string_view word : {"true", "false", "null"}) {
        if (text_.substr(at_, word.size()) == word) {
            out.kind = JsonSpan::Kind::Literal;
            at_ += word.size();
            out.end = at_;
            return true;
        }
    }
    return Fail("expected a value");
}

// No tokens gives the root itself. Null means that a member is missing, an index is out of range,
// or the path runs through a plain value.
const JsonSpan* JsonSpans::Find(const std::vector<std::string>& tokens) const {
    const JsonSpan* at = &root_;
    for (const std::string& token : tokens) {
        if (at->kind == JsonSpan::Kind::Object) {
            at = at->Member(token);
        } else if (at->kind == JsonSpan::Kind::Array) {
            char* end = nullptr;
            const unsigned long index = std::strtoul(token.c_str(), &end, 10);
            // The empty token needs its own test, because strtoul reads it as 0 and it would pick
            // the first element. The check on end refuses tokens such as "3x".
            if (token.empty() || *end != '\0' || index >= at->items.size()) return nullptr;
            at = &at->items[index];
        } else {
            return nullptr;
        }
        if (!at) return nullptr;
    }
    return at;
}

std::vector<std::string> PointerTokens(std::string_view pointer) {
    std::vector<std::string> tokens;
    // An empty pointer means the whole document and has no tokens, while "/" has one empty token.
    if (pointer.empty()) return tokens;
    std::size_t from = pointer[0] == '/' ? 1 : 0;
    for (;;) {
        const std::size_t slash = pointer.find('/', from);
        std::string token(pointer.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from));
        std::string plain;
        for (std::size_t i = 0; i < token.size(); ++i) {
            if (token[i] == '~' && i + 1 < token.size()) {
                // Unescaped in one pass from left to right, so "~01" becomes "~1" and is not
                // decoded again into a slash. "/a~1b/3" gives the tokens "a/b" and "3".
                plain += token[i + 1] == '1' ? '/' : '~';
                ++i;
            } else {
                plain += token[i];
            }
        }
        tokens.push_back(std::move(plain));
        if (slash == std::string_view::npos) return tokens;
        from = slash + 1;
    }
}

std::string PointerOf(const std::vector<std::string>& tokens) {
    std::string pointer;
    for (const std::string& t : tokens) {
        pointer += '/';
        for (char c : t) {
            // Escaping character by character keeps the tildes it adds from being escaped again.
            // The token "a/b" becomes "/a~1b", which PointerTokens turns back into the same token.
            if (c == '~') pointer += "~0";
            else if (c == '/') pointer += "~1";
            else pointer += c;
        }
    }
    return pointer;
}

}  // namespace rm
