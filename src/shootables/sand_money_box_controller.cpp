/*
 * Empties a box in fixed shares as the magnet touches it. CollectPart moves partCounter along
 * bodyParts, which keeps its full length, and gives each share to a MoveChains routine that pays
 * out coins over time. When the counter reaches the end, CollectMoney closes the box while that
 * routine may still be running.
 */
#include "shootables/sand_money_box_controller.h"

#include "flow/game_controller.h"
#include "platform/physics/collider.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/image.h"
#include "player/magnet_controller.h"

void SandMoneyBoxController::Start() {
    initialBodyCount = static_cast<float>(bodyParts.size());
    if (rm::Image* bar = slider.get()) bar->SetFillAmount(0);
    isCollected = false;
    partCounter = 0;
    // A box that asks for no touches would never divide; one touch empties it then.
    amountPerMagnetHit = static_cast<int>(bodyParts.size()) / (casePower > 0 ? casePower : 1);
}

void SandMoneyBoxController::CollectPart(Core::MagnetController& magnet) {
    if (isCollected) return;
    std::vector<rm::Ref<rm::GameObject>> taken;
    const int parts = static_cast<int>(bodyParts.size());
    // Start truncates the share: 10 parts at casePower 3 give 3 per touch, so a fourth touch takes
    // the last one and the bound on partCounter ends the loop early.
    for (int i = 0; i < amountPerMagnetHit && partCounter < parts; ++i) {
        taken.push_back(bodyParts[static_cast<std::size_t>(partCounter)]);
        partCounter += 1;
        if (rm::Image* bar = slider.get())
            rm::tween::FillAmount(*bar, static_cast<float>(partCounter) / initialBodyCount, 0.1f);
    }
    StartRoutine(MoveChains(std::move(taken), rm::Ref<Core::MagnetController>(&magnet)));
    // A box without parts meets the first test at once; the second keeps it from closing.
    if (partCounter >= parts && parts > 0) CollectMoney();
}

rm::Routine SandMoneyBoxController::MoveChains(std::vector<rm::Ref<rm::GameObject>> parts,
                                               rm::Ref<Core::MagnetController> magnet) {
    for (auto& entry : parts) {
        GameController* game = GameController::instance.get();
        // This counts on Collect taking the coin out of moneyParent; otherwise the next part would
        // hand over the same child.
        if (rm::GameObject* coins = moneyParent.get(); coins && coins->childCount() > 0 && game)
            game->Collect(*coins->GetChild(0), 1, true, true);
        Core::MagnetController* m = magnet.get();
        if (rm::GameObject* part = entry.get(); part && m) m->MoveDummyObject(*part);
        co_await rm::WaitForSeconds(0.02);
    }
    parts.clear();
}

void SandMoneyBoxController::CollectMoney() {
    isCollected = true;
    for (const auto& entry : bodyParts)
        if (rm::GameObject* part = entry.get()) rm::tween::LocalMoveY(part->transform(), -1, 0.4f).SetRelative();
    if (rm::Image* bar = slider.get()) {
        // CollectPart has just started fill tweens, which would otherwise pull the bar back from
        // full.
        rm::Tween::Kill(*bar);
        bar->SetFillAmount(1);
    }
    if (auto* collider = gameObject().GetComponent<rm::Collider>()) collider->SetEnabled(false);
}
