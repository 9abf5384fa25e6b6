#pragma once
// FieldRows: an object's registered fields as labelled text rows, and the rows read back. A tool
// that edits objects at run time (the developer page) shows MakeRows' rows and hands the typed
// texts to ApplyRows; what a row may hold and how it is read come from the field's type in the
// registry, so no tool keeps a list of an object's fields of its own.
//
// Numbers are shown in their shortest plain form ("12", "2.5", "0.1"), never with an exponent,
// so that a number field (which takes only digits, a sign and a point) can hold every value.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/content/type_registry.h"

namespace rm {

/// What a row's input field takes.
enum class RowInput { Integer, Decimal, Text };

/// One row made for one object.
struct FieldRow {
    std::string label;        // "ID", "Max Value", "Value 2"
    std::string text;         // the value as the field opens with it ("" for a blank row)
    std::string placeholder;  // shown while the field is empty ("0 or 1")
    RowInput input = RowInput::Text;
    const FieldInfo* field = nullptr;
    int element = -1;  // >= 0: the row edits that element of a list field
};

/// The rows of OBJECT in its type's row order; none for a type without rows (or unregistered).
std::vector<FieldRow> MakeRows(const TypeRegistry& registry, const Object& object);

/// A row that cannot be read: its position and a one-line reason.
struct RowError {
    std::size_t row = 0;
    std::string reason;
};

/// Reads TEXTS (one per row of ROWS, in order) into OBJECT. An empty text keeps the value;
/// lists keep their length. All or nothing: when any row cannot be read (a lone "-", a number
/// out of its field's range) nothing at all is written and every such row comes back.
std::vector<RowError> ApplyRows(const TypeRegistry& registry, Object& object,
                                const std::vector<FieldRow>& rows,
                                const std::vector<std::string>& texts);

/// VALUE in the shortest plain decimal form that reads back as the same float ("2.5", "12").
std::string PlainNumber(float value);

}  // namespace rm
