#pragma once
// JsonSpans: where every value of a JSON text is, byte by byte. The content writer edits a file
// by replacing, inserting or removing the text of single values, so that everything it was not
// asked to change stays exactly as the author wrote it (spacing, line breaks, key order).
//
//   JsonSpans spans;
//   if (spans.Parse(text)) {
//       const JsonSpan* p = spans.Find({"objects", "7", "children", "3", "transform", "position"});
//       // text.substr(p->begin, p->end - p->begin) == "[-2.5, 0, 95]"
//   }

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rm {

struct JsonSpan {
    enum class Kind { Object, Array, String, Number, Literal };
    Kind kind = Kind::Literal;
    std::size_t begin = 0;  // the value's first byte
    std::size_t end = 0;    // one past its last byte
    /// Objects: the member names in the text's order, with where each name's opening quote is.
    std::vector<std::string> keys;
    std::vector<std::size_t> keyBegins;
    /// Objects: the members' values, beside keys. Arrays: the elements.
    std::vector<JsonSpan> items;

    /// The member NAME of an object, or null.
    const JsonSpan* Member(std::string_view name) const;
    int MemberIndex(std::string_view name) const;
};

class JsonSpans {
public:
    /// Reads TEXT (kept by reference: it must outlive the spans). False on a syntax error, with
    /// error() saying where.
    bool Parse(std::string_view text);
    const JsonSpan& root() const { return root_; }
    const std::string& error() const { return error_; }

    /// The value at TOKENS (member names and element indexes, as a JSON pointer's), or null.
    const JsonSpan* Find(const std::vector<std::string>& tokens) const;

private:
    bool Value(JsonSpan& out, int depth);
    bool String(std::string* out);
    void SkipSpace();
    bool Fail(const std::string& why);

    std::string_view text_;
    std::size_t at_ = 0;
    JsonSpan root_;
    std::string error_;
};

/// A JSON pointer ("/objects/7/children/3") as its tokens, "~1" and "~0" undone.
std::vector<std::string> PointerTokens(std::string_view pointer);
/// Tokens back as a pointer.
std::string PointerOf(const std::vector<std::string>& tokens);

}  // namespace rm
