/*
 * Keeps track of where a reader is in the JSON, what went wrong and what has to wait. Scope
 * objects push and pop the tokens that Pointer joins, and Error and Defer store that pointer with
 * the file. ResolveDeferred runs the waiting work later and reports its failures at the stored
 * place, since the tokens have moved on by then.
 */
#include "platform/content/read_context.h"

#include "platform/core/layers.h"

namespace rm {

std::string ContentError::ToString() const {
    return file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + message;
}

std::string FormatErrors(const std::vector<ContentError>& errors) {
    std::string out;
    for (const ContentError& e : errors) {
        if (!out.empty()) out += '\n';
        out += e.ToString();
    }
    return out;
}

ReadContext::ReadContext(const TypeRegistry& registry, std::string file)
    : registry_(registry), file_(std::move(file)) {}

ReadContext::Scope::Scope(ReadContext& ctx, std::string token) : ctx_(ctx) {
    ctx_.tokens_.push_back(std::move(token));
}

// Drops the last token, whichever it is, so scopes must end in the reverse order of their making,
// as locals in nested blocks do.
ReadContext::Scope::~Scope() { ctx_.tokens_.pop_back(); }

int ReadContext::LayerNumber(std::string_view name) const {
    // Once the context has layers of its own, a name missing from them gives -1 without asking
    // LayerMask.
    if (!layers_) return LayerMask::NameToLayer(name);
    const auto it = layers_->find(name);
    return it == layers_->end() ? -1 : it->second;
}

std::string ReadContext::Pointer() const {
    std::string out;
    for (const std::string& t : tokens_) {
        out += '/';
        // Escaped so that a key cannot look like two tokens: "a/b~c" becomes "/a~1b~0c".
        for (char c : t) {
            if (c == '~') out += "~0";
            else if (c == '/') out += "~1";
            else out += c;
        }
    }
    return out;
}

void ReadContext::Error(std::string message) {
    errors_.push_back({file_, Pointer(), std::move(message)});
}

void ReadContext::Expected(std::string_view what, const Json& got) {
    Error("expected " + std::string(what) + ", got " + DescribeValue(got));
}

void ReadContext::Defer(std::function<std::string(RefResolver&)> resolve) {
    deferred_.push_back({file_, Pointer(), std::move(resolve)});
}

void ReadContext::ResolveDeferred(RefResolver& resolver) {
    // Work may defer more work; it runs in this pass too.
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out first because the work may call Defer, and a growing deferred_ would relocate
        // the function while it runs.
        auto resolve = std::move(deferred_[i].resolve);
        std::string why = resolve(resolver);
        if (!why.empty()) errors_.push_back({deferred_[i].file, deferred_[i].pointer, std::move(why)});
    }
    deferred_.clear();
}

namespace {

constexpr std::size_t kShownChars = 40;

// VALUE as compact JSON, stopping once OUT has more than LIMIT characters: a huge or deeply
// nested value costs no more than its first few characters (and a bounded depth of calls).
void AppendPreview(const Json& value, std::string& out, std::size_t limit) {
    if (out.size() > limit) return;
    if (value.is_array() || value.is_object()) {
        const bool array = value.is_array();
        out += array ? '[' : '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (out.size() > limit) return;
            if (!first) out += ',';
            first = false;
            // With the replace handler, invalid UTF-8 does not make dump throw while an error is
            // being described.
            if (!array) out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ':';
            AppendPreview(*it, out, limit);
        }
        out += array ? ']' : '}';
        return;
    }
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string DescribeValue(const Json& value) {
    if (value.is_null()) return "null";
    if (value.is_object()) return value.empty() ? "{}" : "an object";
    std::string text;
    AppendPreview(value, text, kShownChars);
    // Exactly 40 characters stay whole; 41 or more become 37 and three dots.
    if (text.size() > kShownChars) text = text.substr(0, kShownChars - 3) + "...";
    return text;
}

}  // namespace rm
