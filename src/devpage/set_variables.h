#pragma once
// SetVariables: the developer page's editor of one asset. It shows one labelled input row per
// value, the rows the content registry lists for the asset's type, and writes the typed rows
// back into the asset in memory, where the game reads them. Enter saves, Escape goes back.
//
// A row that cannot be read (a lone "-", a number too large for its field) refuses the whole
// save: that row turns red, the line under the rows says why, nothing is written and the editor
// stays open. An empty row keeps its value.

#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/content/field_rows.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace rm {
class Button;
class GameObject;
class InputField;
class Text;
class Transform;
}  // namespace rm

class SetVariables : public rm::Behaviour {
    RM_COMPONENT(SetVariables)
public:
    /// Raised with each asset a save wrote into, after it was written (the front ends write it
    /// back into its file while content is being edited: --watch, --edit).
    inline static rm::Event<rm::Asset&> OnAssetSaved;

    // Editor-set. One row: child 0 an input field (its first child's first child the
    // placeholder text), child 1 the label.
    rm::Ref<rm::GameObject> inputAreaPrefab;
    rm::Ref<rm::Text> nameText;
    rm::Ref<rm::Transform> content;
    rm::Ref<rm::Button> saveButton;
    rm::Ref<rm::Button> backButton;
    rm::Ref<rm::Text> messageText;  // why a save was refused; empty otherwise

    // Run-time.
    rm::Ref<rm::Asset> privateVariable;
    std::vector<rm::Ref<rm::GameObject>> inputFields;

    void Awake() override;
    void Update() override;

    /// Builds the rows for ASSET (rows of an earlier call still on screen stay until ClearAll).
    void Set(rm::Asset& asset);
    /// Writes the rows into the asset and closes the editor; a row that cannot be read keeps
    /// the editor open with nothing written.
    void SaveVariables();
    /// Closes the editor without saving.
    void Back();
    /// Removes the rows.
    void ClearAll();

    /// The input field of row INDEX, or null.
    rm::InputField* RowField(std::size_t index) const;
    /// Why row INDEX was refused by the last save ("" when it was not).
    std::string RowReason(std::size_t index) const;

private:
    rm::Subscriptions subscriptions_;  // the save and back buttons
    void LayOutRow(rm::GameObject& row, std::size_t index, std::size_t count) const;
    void ShowRowStates();

    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

    std::vector<rm::FieldRow> rows_;
    std::vector<std::string> reasons_;
    std::size_t typingRow_ = kNoRow;  // the focused row last seen
};
