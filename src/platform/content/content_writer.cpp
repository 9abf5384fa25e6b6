/*
 * Edits JSON text in place: a change replaces one range of characters and leaves the rest, with
 * its spacing and line breaks, as it was. ContentText keeps the text beside a tree of spans, which
 * turns a JSON pointer into offsets. Its edits all end in Replace, which parses the text again, so
 * spans looked up earlier must not be used after it. Set formats a value and hands it to SetText,
 * while SetText and Insert take finished JSON text. An edit that cannot find its place returns
 * false, gives the reason in WHY when there is one, and leaves the text alone.
 */
#include "platform/content/content_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rm {

std::string WriteContentNumber(double value) {
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(value)) return "0";
    // Whole numbers get no fraction or exponent: 100000 stays "100000", where the loop below would
    // give "1e+05". Under 1e15 a double holds every whole number exactly. Negative zero loses its
    // sign.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", value);
        return std::string(buf) == "-0" ? "0" : buf;
    }
    // Content numbers are mostly floats: a value a float holds is written as the shortest text
    // that reads back as that float, any other as the shortest that reads back as the double.
    char buf[40];
    const float asFloat = static_cast<float>(value);
    const bool isFloat = static_cast<double>(asFloat) == value;
    // The float nearest 0.1 is 0.10000000149011612 as a double, but one digit already reads back
    // as that float, so "0.1" is written. Seventeen digits are enough for any double, so the loop
    // finds a match by then.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, value);
        if (isFloat ? std::strtof(buf, nullptr) == asFloat : std::strtod(buf, nullptr) == value) return buf;
    }
    return buf;
}

// Writes everything on one line, such as {"a": 0.5, "b": [1, 2]}. It walks objects and arrays
// itself so that floats at any depth go through WriteContentNumber; a plain dump would write a
// float's long double form.
std::string WriteContentValue(const WriteJson& value) {
    switch (value.type()) {
        case WriteJson::value_t::object: {
            std::string out = "{";
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                out += first ? "" : ", ";
                // Dumping the key as a JSON string adds the quotes and any escapes it needs.
                out += WriteJson(key).dump() + ": " + WriteContentValue(member);
                first = false;
            }
            return out + "}";
        }
        case WriteJson::value_t::array: {
            std::string out = "[";
            for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + WriteContentValue(value[i]);
            return out + "]";
        }
        case WriteJson::value_t::number_float: return WriteContentNumber(value.get<double>());
        default: return value.dump();
    }
}

// Text that does not parse is kept, but lookups then find nothing and edits are refused.
ContentText::ContentText(std::string text) : text_(std::move(text)) { ok_ = spans_.Parse(text_); }

// Gives the characters as they stand in the file, inner spacing included, or an empty string when
// there is no such value.
std::string ContentText::ValueText(std::string_view pointer) const {
    const JsonSpan* span = ok_ ? spans_.Find(PointerTokens(pointer)) : nullptr;
    return span ? text_.substr(span->begin, span->end - span->begin) : std::string();
}

bool ContentText::Has(std::string_view pointer) const { return ok_ && spans_.Find(PointerTokens(pointer)); }

// An edit shifts the offsets behind it, so the whole span tree is built anew. Any JsonSpan pointer
// or reference taken before this call is dead afterwards.
void ContentText::Replace(std::size_t begin, std::size_t end, std::string_view with) {
    text_.replace(begin, end - begin, with);
    ok_ = spans_.Parse(text_);
}

namespace {

/// True when A (a value as the file has it) and B read into a field as the same value: numbers
/// are compared as the floats content reads them into.
bool SameContentValue(const WriteJson& a, const WriteJson& b) {
    // Comes before the type check because 1 and 1.0 have different JSON types but read as the same
    // number. Likewise 0.1 in the file equals a field's 0.10000000149011612.
    if (a.is_number() && b.is_number()) return static_cast<float>(a.get<double>()) == static_cast<float>(b.get<double>());
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameContentValue(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        // With equal sizes and unique keys, finding each key of A in B is enough. The contains
        // test must come first, since reading a missing key of a const object is undefined.
        if (a.size() != b.size()) return false;
        for (const auto& [key, member] : a.items())
            if (!b.contains(key) || !SameContentValue(member, b[key])) return false;
        return true;
    }
    return a == b;
}

}  // namespace

bool ContentText::Set(std::string_view pointer, const WriteJson& value, std::string* why) {
    // A value set to what it already is keeps its text, however the file's author wrote it.
    if (const JsonSpan* span = ok_ ? spans_.Find(PointerTokens(pointer)) : nullptr) {
        // Parsed without exceptions: a failure gives a discarded value, and the new text is then
        // simply written.
        const WriteJson old = WriteJson::parse(text_.substr(span->begin, span->end - span->begin), nullptr, false);
        if (!old.is_discarded() && SameContentValue(old, value)) return true;
    }
    return SetText(pointer, WriteContentValue(value), why);
}

// OBJECT must come from the current spans. Adding "b" to {"a": 1} puts the text right after the 1
// and gives {"a": 1, "b": 2}. In an empty object, whatever space stood between the braces is
// replaced.
bool ContentText::AddMember(const JsonSpan& object, const std::string& key, std::string_view valueText) {
    const std::string member = WriteJson(key).dump() + ": " + std::string(valueText);
    if (object.items.empty()) Replace(object.begin + 1, object.end - 1, member);
    else Replace(object.items.back().end, object.items.back().end, ", " + member);
    return true;
}

bool ContentText::SetText(std::string_view pointer, std::string_view valueText, std::string* why) {
    auto fail = [why](std::string message) {
        if (why) *why = std::move(message);
        return false;
    };
    if (!ok_) return fail("the text is not JSON: " + spans_.error());
    const std::vector<std::string> tokens = PointerTokens(pointer);
    if (const JsonSpan* span = spans_.Find(tokens)) {
        Replace(span->begin, span->end, valueText);
        return true;
    }
    // The deepest part of the pointer that exists, and what is missing under it.
    std::size_t have = tokens.size();
    const JsonSpan* parent = nullptr;
    while (have > 0 && !(parent = spans_.Find({tokens.begin(), tokens.begin() + static_cast<long>(have - 1)}))) --have;
    if (!parent) return fail("nothing at " + std::string(pointer));
    // tokens[have - 1] is missing under PARENT; the rest of the way is made as objects.
    std::string inner(valueText);
    // Wraps from the inside out. Setting /a/b/c to 5 in {"a": {}} stops at the parent /a with have
    // at 2, so only "c" is wrapped, and {"c": 5} is then added to /a as member "b".
    for (std::size_t i = tokens.size(); i-- > have;) inner = "{" + WriteJson(tokens[i]).dump() + ": " + inner + "}";
    const std::string& token = tokens[have - 1];
    if (parent->kind == JsonSpan::Kind::Object) return AddMember(*parent, token, inner);
    if (parent->kind == JsonSpan::Kind::Array) {
        // A list grows only at its end: one with two elements takes "-" or "2" here and refuses
        // "5", which would leave a gap.
        if (token != "-" && token != std::to_string(parent->items.size()))
            return fail(PointerOf({tokens.begin(), tokens.begin() + static_cast<long>(have)}) + " is past the end of its list");
        return Insert(PointerOf({tokens.begin(), tokens.begin() + static_cast<long>(have - 1)}), parent->items.size(), inner, why);
    }
    // A number or string in the way is not overwritten: /a/b is refused when /a is 3.
    return fail(PointerOf({tokens.begin(), tokens.begin() + static_cast<long>(have - 1)}) + " holds neither an object nor a list");
}

// INDEX is the place the new element takes; one at or past the end appends.
bool ContentText::Insert(std::string_view pointer, std::size_t index, std::string_view valueText, std::string* why) {
    const JsonSpan* array = ok_ ? spans_.Find(PointerTokens(pointer)) : nullptr;
    if (!array || array->kind != JsonSpan::Kind::Array) {
        if (why) *why = "no list at " + std::string(pointer);
        return false;
    }
    // Refers into the span tree, so each branch below makes a single Replace and does not touch it
    // again.
    const std::vector<JsonSpan>& items = array->items;
    if (items.empty()) {
        Replace(array->begin + 1, array->end - 1, valueText);
        return true;
    }
    // The separator the list already uses between its first two elements (", " or a line break
    // and the indent), or ", " for a list of one.
    const std::string separator =
        items.size() >= 2 ? text_.substr(items[0].end, items[1].begin - items[0].end) : std::string(", ");
    // Appending puts the separator before the new text, any other place puts it after: 9 at index
    // 0 of [1, 2] gives [9, 1, 2].
    if (index >= items.size()) {
        Replace(items.back().end, items.back().end, separator + std::string(valueText));
    } else {
        Replace(items[index].begin, items[index].begin, std::string(valueText) + separator);
    }
    return true;
}

// Takes one separator along with the value, so no stray comma stays behind. The empty pointer, the
// whole document, cannot be removed.
bool ContentText::Remove(std::string_view pointer, std::string* why) {
    std::vector<std::string> tokens = PointerTokens(pointer);
    const JsonSpan* target = ok_ && !tokens.empty() ? spans_.Find(tokens) : nullptr;
    if (!target) {
        if (why) *why = "nothing at " + std::string(pointer);
        return false;
    }
    const std::string last = tokens.back();
    tokens.pop_back();
    const JsonSpan* parent = spans_.Find(tokens);
    // Finds the position by address, which works because Find returns pointers into the tree
    // itself, so the target is one of the parent's own items.
    std::size_t index = 0;
    while (&parent->items[index] != target) ++index;
    const bool object = parent->kind == JsonSpan::Kind::Object;
    // A member starts at its key, not at its value.
    const std::size_t begin = object ? parent->keyBegins[index] : target->begin;
    const std::vector<JsonSpan>& items = parent->items;
    if (items.size() == 1) {
        Replace(parent->begin + 1, parent->end - 1, "");
    } else if (index > 0) {
        // Cutting from the end of the element before takes the comma too, and the key in an
        // object: [1, 2, 3] without index 1 becomes [1, 3].
        Replace(items[index - 1].end, target->end, "");
    } else {
        // The first element has no comma before it, so the cut runs up to where the second begins:
        // {"a": 1, "b": 2} without /a becomes {"b": 2}.
        const std::size_t next = object ? parent->keyBegins[1] : items[1].begin;
        Replace(begin, next, "");
    }
    return true;
}

}  // namespace rm
