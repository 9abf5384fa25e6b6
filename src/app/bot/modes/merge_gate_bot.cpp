/*
 * Plays the merge-gate mode: it arranges gates before the run, then only watches. Until the game
 * reports the run started, Steer calls Prepare, which turns slots_ into a GateBoard, asks
 * PlanGates for one move and gives it to hand_ to carry out over the next frames. Nothing is
 * planned while the hand is busy, so each plan starts from a freshly read board. During the run
 * Steer just copies the runner's count of broken blocks into broken_.
 */
#include "app/bot/modes/merge_gate_bot.h"

#include <algorithm>
#include <cstdio>

#include "app/bot/modes/merge_gate_planner.h"
#include "modes/merge_gate/add_gate_upgrade_button_controller.h"
#include "modes/merge_gate/gate_runner_controller.h"
#include "modes/merge/merge_holder.h"
#include "modes/merge_gate/merge_gate_controller.h"
#include "modes/merge_gate/merge_gate_game_controller.h"
#include "foundation/data.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"

namespace rm::app {
namespace {

void Say(const char* what, const GateMove& move, int level) {
    char line[128];
    std::snprintf(line, sizeof line, "bot: %s (slot %d -> %d, level %d)", what, move.from, move.to, level);
    Log::Info(line);
}

}  // namespace

double MergeGateBot::TrackTime(const GameController&) const {
    // The whole track is timed at the slower of the two speeds, so runSpeed 6 and fieldSpeed 4
    // count as 4 throughout. With no active runner the speed is taken as 5.
    const auto* runner = FindInScene<GateRunnerController>();
    // The preparation screen takes its time too: a few seconds a move.
    return LevelSeconds(runner, runner ? std::min(runner->runSpeed, runner->fieldSpeed) : 5.f, 60.0);
}

void MergeGateBot::Steer(InputSystem& input, BotFinger&, GameController&) {
    const MergeGateGameController* game = MergeGateGameController::instance.get();
    if (!game) return;
    if (!game->runStarted) {
        Prepare(input);
        return;
    }
    if (hand_.Busy(input)) return;  // lets go of the run button
    if (const GateRunnerController* runner = game->runner.get()) broken_ = runner->blocksBroken;
}

void MergeGateBot::Prepare(InputSystem& input) {
    // Busy has to be asked first, since the call itself moves the hand on. Testing started_ before
    // it would leave the tap on the run button unfinished.
    if (hand_.Busy(input) || started_) return;
    GateBoard board;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const MergeHolder* s = slots_[i].get();
        // A slot that is gone is skipped but keeps its index, so slot numbers in the board and in
        // the move can index slots_ directly.
        if (!s) continue;
        const GameObject* o = s->GetCurrentObject();
        const auto* gate = o ? o->GetComponent<MergeGateController>() : nullptr;
        // availableVersion counts from 0 and the planner's levels from 1, so version 0 goes in as
        // level 1. A gate off the grid lies on the track and is marked as equipped.
        if (gate && gate->isSelectable)
            board.gates.push_back({static_cast<int>(i), 0, gate->availableVersion + 1, !s->IsGridSlot()});
        else if (!s->IsGridSlot() && s->IsHolderAvailable())
            board.freeTrackSlots.push_back(static_cast<int>(i));
    }
    const AddGateUpgradeButtonController* buy = FindInScene<AddGateUpgradeButtonController>();
    board.money = PlayerPrefs::GetFloat(Data::TotalCurrency, 0);
    // Without a buy button this is false before WouldBuy could dereference null.
    board.canBuy = buy && buy->button && buy->button->interactable() && WouldBuy(*buy, board.money);
    board.price = buy ? buy->currentPrice() : 0;
    board.topLevel = MergeGateController::kLevelCount;
    board.merges = merges;

    const GateMove move = PlanGates(board);
    const auto slot = [this](int i) -> const Transform& { return slots_[static_cast<std::size_t>(i)]->transform(); };
    // A gate is pressed where it is drawn, as a player presses it, not on the floor under it.
    const auto gateOn = [this](int i) -> const Transform& {
        const MergeHolder& s = *slots_[static_cast<std::size_t>(i)];
        const GameObject* gate = s.GetCurrentObject();
        return gate ? gate->transform() : s.transform();
    };
    const auto levelOn = [&board](int i) {
        for (const GridPiece& g : board.gates)
            if (g.slot == i) return g.level;
        return 0;
    };
    switch (move.what) {
        case GateMove::What::Merge:
            Say("merges", move, levelOn(move.from));
            hand_.Drag(gateOn(move.from), slot(move.to));
            break;
        case GateMove::What::Place:
            Say("places", move, levelOn(move.from));
            hand_.Drag(gateOn(move.from), slot(move.to));
            break;
        case GateMove::What::Buy:
            Say("buys", move, 1);
            // Relies on PlanGates choosing Buy only when canBuy is set, which implies that buy is
            // not null.
            hand_.Tap(buy->gameObject());
            break;
        case GateMove::What::Start: {
            const MergeGateGameController* game = MergeGateGameController::instance.get();
            if (game && game->startButton) {
                Say("starts the run", move, 0);
                hand_.Tap(game->startButton->gameObject());
                // Set only once the tap is handed over, so a missing start button is looked for
                // again next frame. It then blocks further moves until the next scene.
                started_ = true;
            }
            break;
        }
    }
}

std::unique_ptr<ModeBot> MakeMergeGateBot() { return std::make_unique<MergeGateBot>(); }

}  // namespace rm::app
