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
#include "platform/camera/camera.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/spline/spline.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "player/drag_scale.h"

namespace rm::app {
namespace {

/// Frames a drag takes from press to release, and frames to wait after it for the placement.
constexpr int kDragFrames = 14;
constexpr int kSettleFrames = 18;

template <class T>
void Gather(std::vector<Ref<T>>& out) {
    out.clear();
    for (const auto& root : SceneManager::GetActiveScene().roots())
        for (T* t : root->template GetComponentsInChildren<T>(true)) out.emplace_back(t);
}

template <class T>
T* FindInScene() {
    for (const auto& root : SceneManager::GetActiveScene().roots())
        if (T* t = root->template GetComponentInChildren<T>()) return t;
    return nullptr;
}

Vec2 ScreenPoint(const Transform& t) {
    const Camera* cam = Camera::main();
    const Vec3 p = cam ? cam->WorldToScreenPoint(t.position()) : Vec3(0);
    return {p.x, p.y};
}

float HalfWidth(const ObstacleController& o) {
    const BoxCollider* box = o.GetComponent<BoxCollider>();
    return box ? box->size().x * o.transform().lossyScale().x * 0.5f : 0.5f;
}

void Say(const char* what, const PreparationMove& move) {
    char line[160];
    std::snprintf(line, sizeof line, "bot: %s (%s, slot %d -> %d; weapon %d, metal %d equipped)", what,
                  move.kind == 0 ? "weapon" : "metal", move.from, move.to,
                  RunnerMergeGateController::EquippedLevel(RunnerMergeGateController::ObjectTypes::ObjectType1),
                  RunnerMergeGateController::EquippedLevel(RunnerMergeGateController::ObjectTypes::ObjectType2));
    Log::Info(line);
}

}  // namespace

void RunnerMergeBot::OnNewScene(GameController&) {
    Gather(slots_);
    std::stable_sort(slots_.begin(), slots_.end(), [](const auto& a, const auto& b) {
        return a->gameObject().name() < b->gameObject().name();
    });
    Gather(obstacles_);
    Gather(money_);
    dragging_ = false;
    broken_ = 0;
    wait_ = 20;
    tapFrame_ = -1;
}

double RunnerMergeBot::TrackTime(const GameController&) const {
    const auto* runner = FindInScene<MergeRunnerPlayerController>();
    const GameObject* rig = runner ? runner->gameObject().parent() : nullptr;
    const SplineFollower* f = rig ? rig->GetComponent<SplineFollower>() : nullptr;
    const Spline* track = f ? f->spline.get() : nullptr;
    const float speed = runner && runner->playerSpeed ? std::max(0.1f, runner->playerSpeed->Value) : 5.f;
    // The preparation screen takes its time too: a few seconds a move.
    return (track ? track->Length() : 200.f) / speed + 40.0;
}

void RunnerMergeBot::Steer(InputSystem& input, BotFinger& finger, GameController&) {
    const RunnerMergeGameManager* manager = RunnerMergeGameManager::instance.get();
    if (!manager) return;
    if (!manager->slideActive) Prepare(input);
    else Run(input, finger);
}

bool RunnerMergeBot::Drag(InputSystem& input) {
    if (!dragging_) return false;
    if (dragFrame_ == 0) input.Press(dragFrom_.x, dragFrom_.y);
    else if (dragFrame_ <= kDragFrames) {
        const float t = static_cast<float>(dragFrame_) / kDragFrames;
        input.MoveTo(dragFrom_.x + (dragTo_.x - dragFrom_.x) * t, dragFrom_.y + (dragTo_.y - dragFrom_.y) * t);
    } else {
        input.Release();
        dragging_ = false;
        wait_ = kSettleFrames;
    }
    ++dragFrame_;
    return true;
}

void RunnerMergeBot::StartDrag(const RunnerHolderController& from, const RunnerHolderController& to) {
    dragging_ = true;
    dragFrame_ = 0;
    dragFrom_ = ScreenPoint(from.transform());
    dragTo_ = ScreenPoint(to.transform());
}

bool RunnerMergeBot::TapButton(InputSystem& input, const GameObject& button) {
    const RectTransform* rect = button.GetComponent<RectTransform>();
    if (!rect) return false;
    const ScreenRect r = rect->screenRect();
    const Vec2 p{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    if (tapFrame_ < 0) {
        input.Press(p.x, p.y);
        tapFrame_ = 0;
        return false;
    }
    input.Release();
    tapFrame_ = -1;
    wait_ = kSettleFrames;
    return true;
}

void RunnerMergeBot::Prepare(InputSystem& input) {
    if (Drag(input)) return;
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (const GameObject* b = pendingTap_.get()) {
        if (TapButton(input, *b)) pendingTap_ = nullptr;
        return;
    }
    RunnerMergeGameManager* manager = RunnerMergeGameManager::instance.get();
    PreparationView view;
    view.equippedLevel[0] = RunnerMergeGateController::EquippedLevel(RunnerMergeGateController::ObjectTypes::ObjectType1);
    view.equippedLevel[1] = RunnerMergeGateController::EquippedLevel(RunnerMergeGateController::ObjectTypes::ObjectType2);
    const RunnerHolderController* equipSlot = nullptr;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        RunnerHolderController* s = slots_[i].get();
        if (!s) continue;
        if (!s->IsGridSlot()) {
            equipSlot = s;
            continue;
        }
        const GameObject* o = s->GetCurrentObject();
        const auto* piece = o ? o->GetComponent<RunnerMergeGateController>() : nullptr;
        if (!piece || !piece->isSelectable) continue;
        view.pieces.push_back({static_cast<int>(i), piece->IsFirstKind() ? 0 : 1, piece->availableVersion + 1,
                               manager && (manager->currentObjectType1.get() == &s->gameObject() ||
                                           manager->currentObjectType2.get() == &s->gameObject())});
    }
    std::vector<AddObjectButtonController*> buttons;
    for (const auto& root : SceneManager::GetActiveScene().roots())
        for (AddObjectButtonController* b : root->GetComponentsInChildren<AddObjectButtonController>()) buttons.push_back(b);
    const AddObjectButtonController* buy[2] = {nullptr, nullptr};
    for (AddObjectButtonController* b : buttons) {
        const GameObject* t = b->prefabObject.get();
        const int kind = t && t->CompareTag(RunnerMergeGateController::kType1Tag) ? 0 : 1;
        buy[kind] = b;
        view.canBuy[kind] = b->button && b->button->interactable();
    }

    const PreparationMove move = PlanPreparation(view);
    switch (move.what) {
        case PreparationMove::What::Merge:
            StartDrag(*slots_[static_cast<std::size_t>(move.from)], *slots_[static_cast<std::size_t>(move.to)]);
            ++merges_;
            Say("merges", move);
            break;
        case PreparationMove::What::Equip:
            if (!equipSlot) break;
            StartDrag(*slots_[static_cast<std::size_t>(move.from)], *equipSlot);
            ++equips_;
            Say("equips", move);
            break;
        case PreparationMove::What::Buy:
            if (buy[move.kind]) {
                pendingTap_ = &buy[move.kind]->gameObject();
                ++purchases_;
                Say("buys", move);
            }
            break;
        case PreparationMove::What::Start:
            if (manager && manager->startButton) pendingTap_ = &manager->startButton->gameObject();
            Say("starts the run", move);
            break;
    }
}

void RunnerMergeBot::Run(InputSystem& input, BotFinger& finger) {
    auto* runner = FindInScene<MergeRunnerPlayerController>();
    if (runner) broken_ = runner->blocksBroken;
    if (!runner || !runner->isGameStarted || runner->isStopped) {
        if (finger.isDown()) finger.Slide(input, 0);
        return;
    }
    const Vec3 position = runner->transform().position();
    const Lane lane = LaneOf(runner->transform(), position, runner->platformLimits.get());
    RunnerView view;
    for (const auto& o : obstacles_)
        if (o && o->IsStanding() && !runner->Breaks(*o)) {
            const Vec3 p = o->transform().position();
            view.obstacles.push_back({p.x, p.z, HalfWidth(*o)});
        }
    for (const auto& m : money_)
        if (m && m->gameObject().activeInHierarchy()) {
            const Vec3 p = m->transform().position();
            view.money.push_back({p.x, p.z, 0});
        }
    const float targetX = ChooseRunnerX(position.x, position.z, view, lane);
    finger.Slide(input, (targetX - position.x) * ScreenPixelsPerUnit(MergeRunnerPlayerController::kPixelsPerUnit));
}

std::unique_ptr<ModeBot> MakeRunnerMergeBot() { return std::make_unique<RunnerMergeBot>(); }

}  // namespace rm::app
