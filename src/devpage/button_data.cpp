/*
 * Links a list button's click to the editor: the rows are built before the editor is activated,
 * and a missing editor or asset makes the click do nothing.
 */
#include "devpage/button_data.h"

#include "devpage/set_variables.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

void ButtonData::Start() {
    button = GetComponent<rm::Button>();
    if (rm::Button* b = button.get()) subscriptions_.Add(b->onClick, [this] { DataSender(); });
}

void ButtonData::DataSender() {
    ::SetVariables* editor = SetVariables.get();
    rm::Asset* asset = currentObject.get();
    if (!editor || !asset) return;
    editor->Set(*asset);
    editor->gameObject().SetActive(true);
}
