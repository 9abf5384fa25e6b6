/*
 * Plays the runner-merge mode for the bot, with one decision per Steer call. While the manager's
 * slideActive is false, Prepare turns the slots and buy buttons into a PreparationView, lets
 * PlanPreparation choose one move and hands it to hand_ as a drag or a tap. Once it is true, Run
 * gives the obstacles and the money to ChooseRunnerX and slides the finger towards the x that
 * comes back. Run's two object lists are gathered in OnMergeScene, so it checks each entry again
 * before using it.
 */
#include "app/bot/modes/runner_merge_bot.h"

#include <algorithm>
#include <cstdio>

#include "app/bot/modes/runner_gate_steering.h"
#include "app/bot/modes/runner_merge_planner.h"
#include "modes/runner/money_collectable_controller.h"
#include "modes/runner/obstacle_controller.h"
#include "modes/runner_merge/add_object_button_controller.h"
#include "modes/runner_merge/merge_runner_player_controller.h"
#include "modes/runner_merge/runner_holder_controller.h"
#include "modes/runner_merge/runner_merge_game_manager.h"
#include "modes/runner_merge/runner_merge_gate_controller.h"
#include "foundation/data.h"
#include "platform/prefs/player_prefs.h"
#include "platform/camera/camera.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/spline/spline.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/core/scene_search.h"
#include "player/drag_scale.h"

namespace rm::app {
namespace {

// The slots print as -1 where the move leaves them at their defaults, and the kind prints as
// "weapon" when it stays 0.
void Say(const char* what, const PreparationMove& move) {
    char line[160];
    std::snprintf(line, sizeof line, "bot: %s (%s, slot %d -> %d; weapon %d, metal %d equipped)", what,
                  move.kind == 0 ? "weapon" : "metal", move.from, move.to,
                  RunnerMergeGateController::EquippedLevel(RunnerMergeGateController::ObjectTypes::ObjectType1),
                  RunnerMergeGateController::EquippedLevel(RunnerMergeGateController::ObjectTypes::ObjectType2));
    Log::Info(line);
}

}  // namespace

void RunnerMergeBot::OnMergeScene(GameController&) {
    GatherInScene(obstacles_);
    GatherInScene(money_);
}

double RunnerMergeBot::TrackTime(const GameController&) const {
    const auto* runner = FindInScene<MergeRunnerPlayerController>();
    const float speed = runner && runner->playerSpeed ? runner->playerSpeed->Value : 5.f;
    // The preparation screen takes its time too: a few seconds a move.
    return LevelSeconds(runner, speed, 40.0);
}

void RunnerMergeBot::Steer(InputSystem& input, BotFinger& finger, GameController&) {
    const RunnerMergeGameManager* manager = RunnerMergeGameManager::instance.get();
    // Without the manager the phase is unknown, so neither the hand nor the finger is used.
    if (!manager) return;
    if (!manager->slideActive) Prepare(input);
    else Run(input, finger);
}

void RunnerMergeBot::Prepare(InputSystem& input) {
    // While a gesture is under way no new move is planned, so two moves never overlap.
    if (hand_.Busy(input)) return;
    RunnerMergeGameManager* manager = RunnerMergeGameManager::instance.get();
    PreparationView view;
    view.equippedLevel[0] = RunnerMergeGateController::EquippedLevel(RunnerMergeGateController::ObjectTypes::ObjectType1);
    view.equippedLevel[1] = RunnerMergeGateController::EquippedLevel(RunnerMergeGateController::ObjectTypes::ObjectType2);
    const MergeHolder* equipSlot = nullptr;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const MergeHolder* s = slots_[i].get();
        if (!s) continue;
        if (!s->IsGridSlot()) {
            equipSlot = s;
            continue;
        }
        const GameObject* o = s->GetCurrentObject();
        const auto* piece = o ? o->GetComponent<RunnerMergeGateController>() : nullptr;
        if (!piece || !piece->isSelectable) continue;
        // The slot index travels with the piece so that move.from and move.to index slots_
        // directly. The level is availableVersion plus one: version 0 enters as level 1, the
        // lowest level PreparationView assumes equipped. The last value marks a piece whose slot
        // the manager holds as the current one of either kind, which the planner must not lift for
        // a merge.
        view.pieces.push_back({static_cast<int>(i), piece->IsFirstKind() ? 0 : 1, piece->availableVersion + 1,
                               manager && (manager->currentObjectType1.get() == &s->gameObject() ||
                                           manager->currentObjectType2.get() == &s->gameObject())});
    }
    const std::vector<AddObjectButtonController*> buttons = FindObjectsOfType<AddObjectButtonController>();
    const AddObjectButtonController* buy[2] = {nullptr, nullptr};
    for (AddObjectButtonController* b : buttons) {
        const GameObject* t = b->prefabObject.get();
        // A button with no prefab, or with any tag but the first kind's, counts as kind 1. If two
        // buttons share a kind, the later one replaces both the button and its canBuy, so the two
        // stay matched.
        const int kind = t && t->CompareTag(RunnerMergeGateController::kType1Tag) ? 0 : 1;
        buy[kind] = b;
        view.canBuy[kind] = b->button && b->button->interactable() &&
                            WouldBuy(*b, PlayerPrefs::GetFloat(Data::TotalCurrency, 0));
    }

    const PreparationMove move = PlanPreparation(view);
    switch (move.what) {
        case PreparationMove::What::Merge:
            // Both slots must be set by the planner here, since the default -1 would become a huge
            // index.
            hand_.Drag(slots_[static_cast<std::size_t>(move.from)]->transform(),
                       slots_[static_cast<std::size_t>(move.to)]->transform());
            // This counts drags handed to the hand, not merges the game has confirmed; the other
            // two counters work the same way.
            ++merges_;
            Say("merges", move);
            break;
        case PreparationMove::What::Equip:
            if (!equipSlot) break;
            hand_.Drag(slots_[static_cast<std::size_t>(move.from)]->transform(), equipSlot->transform());
            ++equips_;
            Say("equips", move);
            break;
        case PreparationMove::What::Buy:
            if (buy[move.kind]) {
                hand_.Tap(buy[move.kind]->gameObject());
                ++purchases_;
                Say("buys", move);
            }
            break;
        case PreparationMove::What::Start:
            if (manager && manager->startButton) hand_.Tap(manager->startButton->gameObject());
            Say("starts the run", move);
            break;
    }
}

void RunnerMergeBot::Run(InputSystem& input, BotFinger& finger) {
    auto* runner = FindInScene<MergeRunnerPlayerController>();
    // Copied before the early return below, so the count stays current after the runner stops;
    // with no runner the last value is kept.
    if (runner) broken_ = runner->blocksBroken;
    if (!runner || !runner->isGameStarted || runner->isStopped) {
        if (finger.isDown()) finger.Slide(input, 0);
        return;
    }
    const Vec3 position = runner->transform().position();
    const Lane lane = LaneOf(runner->transform(), position, runner->platformLimits.get());
    // The gates list stays empty, so ChooseRunnerX takes its money branch: the nearest reachable
    // pickup ahead, or the runner's own x when there is none.
    RunnerView view;
    for (const auto& o : obstacles_)
        if (o && o->IsStanding() && !runner->Breaks(*o)) {
            const Vec3 p = o->transform().position();
            view.obstacles.push_back({p.x, p.z, o->HalfWidth()});
        }
    for (const auto& m : money_)
        if (m && m->gameObject().activeInHierarchy()) {
            const Vec3 p = m->transform().position();
            // ChooseRunnerX reads only x and z of money, so the value is left at 0.
            view.money.push_back({p.x, p.z, 0});
        }
    const float targetX = ChooseRunnerX(position.x, position.z, view, lane);
    // The slide covers the distance still to go and is worked out afresh on each call: from x 1.0
    // to a target of 1.5 it is half a unit's worth of pixels, and it shrinks as the runner closes
    // in.
    finger.Slide(input, (targetX - position.x) * ScreenPixelsPerUnit(MergeRunnerPlayerController::kPixelsPerUnit));
}

std::unique_ptr<ModeBot> MakeRunnerMergeBot() { return std::make_unique<RunnerMergeBot>(); }

}  // namespace rm::app
