#pragma once
// The content writer, beside the reader: it changes a content file's text one value at a time.
// A value it sets replaces only that value's text; a member it adds goes after the object's last
// member; an element it adds or removes takes the separator its neighbours already use. So a file
// written back after an edit differs from the one read only where the edit is, and a file written
// back unedited is the same bytes.
//
//   ContentText scene(text);
//   scene.Set("/objects/7/children/3/transform/position", WriteJson::array({-2.5, 0, 105}));
//   scene.Insert("/objects/7/children", 4, copyOfGate);
//   scene.Remove("/objects/7/children/0");
//   WriteAtomically(path, scene.text(), error);
//
// New values are written the way the shipped files are: {"key": value, ...} and [a, b, c] on one
// line, whole numbers without a fraction, floats as the shortest text that reads back the same.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/json_spans.h"

namespace rm {

/// Values the writer writes keep their members in the order given.
using WriteJson = nlohmann::ordered_json;

/// VALUE as the content files write it, on one line.
std::string WriteContentValue(const WriteJson& value);
/// A number as content writes it: "95", "-2.5", "0.7".
std::string WriteContentNumber(double value);

class ContentText {
public:
    explicit ContentText(std::string text = {});

    const std::string& text() const { return text_; }
    /// False when the text is not JSON; every edit then fails.
    bool ok() const { return ok_; }
    const std::string& error() const { return spans_.error(); }
    const JsonSpans& spans() const { return spans_; }

    /// The text of the value at POINTER, or "" when there is none.
    std::string ValueText(std::string_view pointer) const;
    bool Has(std::string_view pointer) const;

    /// Sets the value at POINTER; objects on the way that do not exist yet are made (a number
    /// token past the end of an array appends). False with WHY when POINTER runs through
    /// something that is not an object or an array.
    bool Set(std::string_view pointer, const WriteJson& value, std::string* why = nullptr);
    /// The same with the value's text as it is to stand.
    bool SetText(std::string_view pointer, std::string_view valueText, std::string* why = nullptr);
    /// Puts VALUE at INDEX of the array at POINTER (INDEX past the end appends).
    bool Insert(std::string_view pointer, std::size_t index, std::string_view valueText, std::string* why = nullptr);
    /// Removes a member or an element, with the separator that went with it.
    bool Remove(std::string_view pointer, std::string* why = nullptr);

private:
    void Replace(std::size_t begin, std::size_t end, std::string_view with);
    bool AddMember(const JsonSpan& object, const std::string& key, std::string_view valueText);

    std::string text_;
    JsonSpans spans_;
    bool ok_ = false;
};

}  // namespace rm
