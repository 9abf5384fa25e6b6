/*
 * Turns an asset's values into editable rows and back again. Set makes the rows from the type
 * registry and instantiates one copy of the prefab for each; Update then watches the keys and
 * colours the fields. Saving gathers the typed texts by row index and applies them together, and
 * either closes the editor or records a reason for each refused row. The row data, the reasons and
 * the input fields are matched by index, so they are rebuilt and cleared together.
 */
#include "devpage/set_variables.h"

#include <algorithm>

#include "devpage/variable_asset_types.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace {

// The field's background shows its state: being typed into, refused by the last save, or idle.
const rm::Color kIdleField{1, 1, 1, 1};
const rm::Color kFocusedField{1.f, 0.93f, 0.62f, 1};
const rm::Color kRefusedField{1.f, 0.55f, 0.5f, 1};

rm::InputContentType ContentTypeFor(rm::RowInput input) {
    switch (input) {
        case rm::RowInput::Integer: return rm::InputContentType::IntegerNumber;
        case rm::RowInput::Decimal: return rm::InputContentType::DecimalNumber;
        case rm::RowInput::Text: return rm::InputContentType::Standard;
    }
    return rm::InputContentType::Standard;
}

// Null in or an index past the end gives null out, so calls can be nested to walk several levels
// down with one check at the end.
rm::GameObject* Child(const rm::GameObject* object, std::size_t index) {
    if (!object || index >= object->childCount()) return nullptr;
    return object->children()[index].get();
}

}  // namespace

void SetVariables::Awake() {
    if (rm::Button* b = saveButton.get()) subscriptions_.Add(b->onClick, [this] { SaveVariables(); });
    if (rm::Button* b = backButton.get()) subscriptions_.Add(b->onClick, [this] { Back(); });
}

// Returns after either key, because saving or going back may have removed the rows. A refused save
// colours its own rows, so nothing is missed by returning.
void SetVariables::Update() {
    if (rm::UISystem::TakeKeyDown(rm::UIKey::Submit)) {
        SaveVariables();
        return;
    }
    if (rm::UISystem::TakeKeyDown(rm::UIKey::Cancel)) {
        Back();
        return;
    }
    ShowRowStates();
}

rm::InputField* SetVariables::RowField(std::size_t index) const {
    if (index >= inputFields.size()) return nullptr;
    rm::GameObject* field = Child(inputFields[index].get(), 0);
    return field ? field->GetComponent<rm::InputField>() : nullptr;
}

std::string SetVariables::RowReason(std::size_t index) const {
    return index < reasons_.size() ? reasons_[index] : std::string();
}

// Only the references to earlier rows are dropped here; their objects stay under the content until
// ClearAll destroys them.
void SetVariables::Set(rm::Asset& asset) {
    privateVariable = &asset;
    rm::Log::Info("developer page: editing " + asset.name());
    if (rm::Text* t = nameText.get()) t->SetText(asset.name());
    if (rm::Text* t = messageText.get()) t->SetText("");
    inputFields.clear();
    rows_ = rm::MakeRows(VariableAssetTypes(), asset);
    reasons_.assign(rows_.size(), std::string());
    const rm::GameObject* prefab = inputAreaPrefab.get();
    if (!prefab) return;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const rm::FieldRow& row = rows_[i];
        rm::GameObject* copy = rm::Instantiate(*prefab, content.get());
        if (!copy) continue;
        copy->set_name("Row " + std::to_string(i));
        inputFields.emplace_back(copy);
        LayOutRow(*copy, i, rows_.size());
        if (rm::GameObject* label = Child(copy, 1))
            if (auto* text = label->GetComponent<rm::Text>()) text->SetText(row.label);
        rm::GameObject* fieldObject = Child(copy, 0);
        if (rm::GameObject* placeholder = Child(Child(fieldObject, 0), 0))
            if (auto* text = placeholder->GetComponent<rm::Text>()) text->SetText(row.placeholder);
        if (auto* field = fieldObject ? fieldObject->GetComponent<rm::InputField>() : nullptr) {
            field->SetContentType(ContentTypeFor(row.input));
            field->SetText(row.text);
        }
    }
}

void SetVariables::LayOutRow(rm::GameObject& row, std::size_t index, std::size_t count) const {
    auto* rect = row.GetComponent<rm::RectTransform>();
    const rm::GameObject* box = content ? &content->gameObject() : nullptr;
    const auto* area = box ? box->GetComponent<rm::RectTransform>() : nullptr;
    if (!rect || !area) return;
    // Top down, a row's height apart plus a little air; a long list squeezes into the area.
    const float height = rect->size().y;
    // With rows 60 high the pitch is 66, so ten rows need 660. In an area 500 high the pitch drops
    // to 500 / 10 = 50 and row 2 sits at -100. Only the spacing shrinks; the rows keep their
    // height.
    float pitch = height + 6;
    if (count > 0 && pitch * static_cast<float>(count) > area->size().y)
        pitch = area->size().y / static_cast<float>(count);
    rect->SetAnchoredPosition({0, -pitch * static_cast<float>(index)});
}

void SetVariables::ShowRowStates() {
    std::size_t typing = kNoRow;
    for (std::size_t i = 0; i < inputFields.size(); ++i) {
        rm::InputField* field = RowField(i);
        if (field && field->isFocused()) typing = i;
        auto* image = field ? field->GetComponent<rm::Image>() : nullptr;
        if (!image) continue;
        // Focus wins over a refusal, so a refused row turns from red to the typing colour while it
        // is being corrected, and back to red when left, until the next save.
        image->SetColor(field->isFocused() ? kFocusedField
                        : !RowReason(i).empty() ? kRefusedField
                                                : kIdleField);
    }
    // The tester's log says where the keys go from now on.
    if (typing != typingRow_ && typing < rows_.size())
        rm::Log::Info("developer page: typing into " + rows_[typing].label);
    // Stored even when no row has focus. kNoRow fails the size test above, so leaving a field logs
    // nothing, while coming back to the same one is logged again.
    typingRow_ = typing;
}

// With no asset left there is nothing to write, and the editor just closes.
void SetVariables::SaveVariables() {
    rm::Asset* asset = privateVariable.get();
    if (asset) {
        std::vector<std::string> texts;
        texts.reserve(inputFields.size());
        for (std::size_t i = 0; i < inputFields.size(); ++i) {
            rm::InputField* field = RowField(i);
            // A row without a field still adds an empty text, which keeps later texts at their own
            // index and leaves that row's value as it was.
            texts.push_back(field ? field->text() : std::string());
        }
        const std::vector<rm::RowError> errors =
            rm::ApplyRows(VariableAssetTypes(), *asset, rows_, texts);
        if (!errors.empty()) {
            // Starts from blank reasons so that rows corrected since the last attempt lose their
            // red.
            reasons_.assign(rows_.size(), std::string());
            for (const rm::RowError& e : errors)
                if (e.row < reasons_.size()) reasons_[e.row] = e.reason;
            const rm::RowError& first = errors.front();
            const std::string line = rows_[first.row].label + ": " + first.reason;
            if (rm::Text* t = messageText.get()) t->SetText(line);
            rm::Log::Error("developer page: " + asset->name() + " not saved, " + line);
            ShowRowStates();
            return;
        }
        rm::Log::Info("developer page: " + asset->name() + " saved");
        // Raised before ClearAll, while the rows still exist, and only after every row was
        // accepted.
        OnAssetSaved.Raise(*asset);
    }
    ClearAll();
    gameObject().SetActive(false);
}

void SetVariables::Back() {
    ClearAll();
    gameObject().SetActive(false);
}

// Destroys everything under the content, not just what inputFields refers to, so rows left by an
// earlier Set go too.
void SetVariables::ClearAll() {
    if (rm::Transform* t = content.get())
        for (const auto& child : t->gameObject().children()) rm::Destroy(child.get());
    inputFields.clear();
    rows_.clear();
    reasons_.clear();
    if (rm::Text* t = messageText.get()) t->SetText("");
}
