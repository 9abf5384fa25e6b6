/*
 * Turns an object's registered fields into editable lines of text and writes edited lines back.
 * MakeRows walks the type's edit rows, picks an input kind from each field's type and shows the
 * field's written JSON as text. ApplyRows takes those rows with the typed texts, matched by
 * position, parses each text into JSON and tries it on a scratch object. The real object is
 * touched in a second pass, which runs when no row has failed and reads each changed field once.
 * Both functions do nothing for a type without a create function, since that is where the scratch
 * object comes from.
 */
#include "platform/content/field_rows.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "platform/content/read_context.h"
#include "platform/core/float_text.h"

namespace rm {
namespace {

// The kind of value one row holds: the field's own, or its elements' for a list field.
const FieldType* ValueType(const FieldInfo& field, bool element) {
    if (!element) return &field.type;
    // An element row on a field that is not a list gets null, which InputFor turns into "no input"
    // and ApplyRows into a row error.
    return field.type.kind == FieldKind::List ? field.type.element.get() : nullptr;
}

std::optional<RowInput> InputFor(const FieldType* type) {
    if (!type) return std::nullopt;
    switch (type->kind) {
        case FieldKind::Int:
        case FieldKind::Bool: return RowInput::Integer;  // a flag is typed as 0 or 1
        case FieldKind::Float: return RowInput::Decimal;
        case FieldKind::String: return RowInput::Text;
        default: return std::nullopt;  // vectors, references...: not edited as one line of text
    }
}

std::string Show(const Json& value, FieldKind kind) {
    switch (kind) {
        case FieldKind::Int: return value.is_number() ? std::to_string(value.get<long long>()) : "";
        case FieldKind::Bool: return value.is_boolean() && value.get<bool>() ? "1" : "0";
        case FieldKind::Float: {
            if (!value.is_number()) return "";
            const double d = value.get<double>();
            // A double that a float holds exactly is shown with the float's short digits: 0.1f
            // widened to double is 0.10000000149..., yet it shows as "0.1". Other values keep the
            // digits of the double.
            const auto f = static_cast<float>(d);
            if (static_cast<double>(f) == d) return PlainNumber(f);
            return DoubleToText(d, FloatStyle::Fixed);
        }
        case FieldKind::String: return value.is_string() ? value.get<std::string>() : "";
        default: return "";
    }
}

bool AllDigits(std::string_view s) {
    // Refusing the empty text is what makes a lone "-" fail in Parse, where nothing is left after
    // the sign.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// The text of one row as the JSON its field's codec reads, or a reason it cannot be one.
std::optional<Json> Parse(const std::string& text, RowInput input, FieldKind kind, std::string& why) {
    if (input == RowInput::Text) return Json(text);
    // One leading minus is dropped for the shape checks; the conversions below still read the
    // whole text. A "+" is not dropped, so it fails as a non-digit.
    const std::string_view digits = std::string_view(text).substr(text[0] == '-' ? 1 : 0);
    if (input == RowInput::Integer) {
        if (!AllDigits(digits)) {
            why = digits.empty() || digits == "." ? Quote(text) + " is not a number"
                                                   : "expected a whole number, got " + Quote(text);
            return std::nullopt;
        }
        long long v = 0;
        // The text is known to be digits with an optional minus, so a failure here means it does
        // not fit a long long. A tighter limit of the field can show up later, when TryRead hands
        // the value to the field's own read.
        const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
            why = Quote(text) + " is too large a number";
            return std::nullopt;
        }
        // Any number but 0 counts as true, so "1", "5" and "-1" give the same flag.
        if (kind == FieldKind::Bool) return Json(v != 0);
        return Json(v);
    }
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view part =
        point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    // One side of the point may be empty but not both: "5." and ".5" pass, "." does not. "1.2.3"
    // splits into "1" and "2.3" and fails on the second point, and "1e5" fails on its letter.
    const bool shape = (whole.empty() || AllDigits(whole)) && (part.empty() || AllDigits(part)) &&
                       !(whole.empty() && part.empty());
    if (!shape) {
        why = digits.empty() || digits == "." ? Quote(text) + " is not a number"
                                               : "expected a number, got " + Quote(text);
        return std::nullopt;
    }
    double d = 0;
    if (!TextToDouble(text, d) || !std::isfinite(d)) {
        why = Quote(text) + " is too large a number";
        return std::nullopt;
    }
    return Json(d);
}

// Reads VALUE into FIELD of SCRATCH; "" when it took, else the codec's reason.
std::string TryRead(const TypeRegistry& registry, const FieldInfo& field, Object& scratch,
                    const Json& value) {
    // The trial changes SCRATCH even when it fails, which is why the caller's object is not passed
    // here. A RowError has room for one reason, so the first error is taken.
    ReadContext ctx(registry);
    field.read(scratch, value, ctx);
    return ctx.ok() ? std::string() : ctx.errors().front().message;
}

}  // namespace

std::string PlainNumber(float value) {
    if (value == 0) return "0";  // and no "-0"
    return FloatToText(value, FloatStyle::Fixed);
}

std::vector<FieldRow> MakeRows(const TypeRegistry& registry, const Object& object) {
    std::vector<FieldRow> rows;
    const TypeInfo* info = registry.TypeOf(object);
    // Only what can be tried out on a fresh copy first can be edited all or nothing.
    if (!info || !info->create) return rows;
    for (const EditRowInfo& r : info->editRows) {
        const FieldInfo* field = registry.FindField(*info, r.field);
        if (!field) continue;
        const bool perElement = r.eachElement || r.element >= 0;
        const FieldType* type = ValueType(*field, perElement);
        const std::optional<RowInput> input = InputFor(type);
        if (!input) continue;
        const Json value = field->write(object, registry);
        // The lambda uses type and input without a check; the test of input above has already
        // skipped the rows where either is missing.
        auto add = [&](std::string label, const Json& v, int element) {
            FieldRow row;
            row.label = std::move(label);
            row.placeholder = r.placeholder;
            // A row with a placeholder opens blank although the field has a value. ApplyRows
            // passes over empty texts, so leaving the row alone keeps that value.
            row.text = r.placeholder.empty() ? Show(v, type->kind) : std::string();
            row.input = *input;
            row.field = field;
            row.element = element;
            rows.push_back(std::move(row));
        };
        if (!perElement) {
            add(r.label, value, -1);
        } else if (value.is_array() && r.eachElement) {
            // A label "Value " on a list of three gives "Value 0", "Value 1" and "Value 2"; an
            // empty list gives no rows.
            for (std::size_t k = 0; k < value.size(); ++k)
                add(r.label + std::to_string(k), value[k], static_cast<int>(k));
        } else if (value.is_array() && static_cast<std::size_t>(r.element) < value.size()) {
            add(r.label, value[static_cast<std::size_t>(r.element)], r.element);
        }
        // A row for an element the list does not have is left out: there is nothing to edit.
    }
    return rows;
}

std::vector<RowError> ApplyRows(const TypeRegistry& registry, Object& object,
                                const std::vector<FieldRow>& rows,
                                const std::vector<std::string>& texts) {
    std::vector<RowError> errors;
    const TypeInfo* info = registry.TypeOf(object);
    if (!info || !info->create) return errors;
    const std::unique_ptr<Asset> scratch = info->create();

    // Each changed field's new value, built from its current one row by row.
    std::vector<const FieldInfo*> order;
    std::map<const FieldInfo*, Json> changed;
    for (std::size_t i = 0; i < rows.size() && i < texts.size(); ++i) {
        const FieldRow& row = rows[i];
        const std::string& text = texts[i];
        if (text.empty() || !row.field) continue;  // an empty row keeps its value
        const FieldType* type = ValueType(*row.field, row.element >= 0);
        std::string why;
        std::optional<Json> value = type ? Parse(text, row.input, type->kind, why) : std::nullopt;
        if (value && row.element < 0) {
            why = TryRead(registry, *row.field, *scratch, *value);
        } else if (value) {
            // The trial list is the object's current list with this one element replaced, so a bad
            // element typed in another row cannot turn up in this row's reason.
            Json list = row.field->write(object, registry);
            if (!list.is_array() || static_cast<std::size_t>(row.element) >= list.size()) {
                why = "the list has no element " + std::to_string(row.element);
            } else {
                list[static_cast<std::size_t>(row.element)] = *value;
                why = TryRead(registry, *row.field, *scratch, list);
            }
        }
        // A value can be missing without a reason when the row's field has no type to parse for;
        // the row then gets the general text.
        if (!why.empty() || !value) {
            errors.push_back({i, why.empty() ? "cannot be read" : why});
            continue;
        }
        // The first edit of a field starts from its current JSON and later ones build on that.
        // With elements 0 and 2 of one list edited, both changes end up in a single list.
        auto [it, fresh] = changed.try_emplace(row.field);
        if (fresh) {
            order.push_back(row.field);
            it->second = row.field->write(object, registry);
        }
        // The index is in range: the trial above checked it against this object's list, and the
        // object does not change during this loop.
        if (row.element < 0) it->second = *value;
        else it->second[static_cast<std::size_t>(row.element)] = *value;
    }
    if (!errors.empty()) return errors;

    // The map is sorted by pointer, so order is kept beside it to write the fields in the order
    // they were first edited.
    for (const FieldInfo* field : order) {
        ReadContext ctx(registry);
        field->read(object, changed[field], ctx);
    }
    return errors;
}

}  // namespace rm
