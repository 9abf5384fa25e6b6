/*
 * Builds a pile's pulling order from its layers and hands bullets out from the front. Start hides
 * all layers, then shows those objectLevel asks for, appending them to activeObjects, and records
 * the starting size. GetNextObject shortens that list until one entry is left; the call after that
 * pays by the starting size and hides the pile.
 */
#include "shootables/end_game_object_controller.h"

#include <string>

#include "flow/game_controller.h"
#include "platform/render/text_mesh_3d.h"

void EndGameObjectController::Start() {
    for (const auto* layer : {&firstLayer, &secondLayer, &thirdLayer, &fourthLayer, &fifthLayer})
        DeactivateObjects(*layer);
    // The top layer goes first, so the layers are taken from the highest shown down.
    switch (objectLevel) {
        case 1: break;
        case 2: ActivateObjects(secondLayer); break;
        case 3: ActivateObjects(thirdLayer); ActivateObjects(secondLayer); break;
        case 4: ActivateObjects(fourthLayer); ActivateObjects(thirdLayer); ActivateObjects(secondLayer); break;
        default:
            ActivateObjects(fifthLayer);
            ActivateObjects(fourthLayer);
            ActivateObjects(thirdLayer);
            ActivateObjects(secondLayer);
            break;
    }
    // Shown at every level and appended last, so the bullet that stays behind belongs to this
    // layer whenever it has one.
    ActivateObjects(firstLayer);
    initialObjectCount = static_cast<int>(activeObjects.size());
    ShowCount();
}

void EndGameObjectController::ActivateObjects(const std::vector<rm::Ref<rm::GameObject>>& objects) {
    for (const auto& entry : objects) {
        if (rm::GameObject* bullet = entry.get()) bullet->SetActive(true);
        activeObjects.push_back(entry);
    }
}

void EndGameObjectController::DeactivateObjects(const std::vector<rm::Ref<rm::GameObject>>& objects) {
    for (const auto& entry : objects)
        if (rm::GameObject* bullet = entry.get()) bullet->SetActive(false);
}

rm::GameObject* EndGameObjectController::GetNextObject() {
    // With three bullets, two calls return one each and the third pays out.
    if (activeObjects.size() >= 2) {
        // Copied before the erase, which shifts the remaining entries forward.
        rm::Ref<rm::GameObject> next = activeObjects.front();
        activeObjects.erase(activeObjects.begin());
        ShowCount();
        return next.get();
    }
    // Whole-number division: a pile of 12 passes 2 and a pile of 4 passes 0.
    if (GameController* game = GameController::instance.get())
        game->CollectLevelEndMoney(initialObjectCount / 5, transform().position());
    gameObject().SetActive(false);
    return nullptr;
}

void EndGameObjectController::ShowCount() {
    if (rm::TextMesh3D* text = bulletAmountText.get()) text->SetText(std::to_string(activeObjects.size()));
}
