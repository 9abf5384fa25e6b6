/*
 * Runs the ball row as a cycle between a stack of free homes and one list of balls per level.
 * CreateBall takes a home off the stack; MergeBalls takes a pair off its list, flies both balls to
 * the merge point, and FinishMerge gives their homes back and creates the next level's ball
 * through CreateBall again. Landings reported by the balls become money and a rising text, and
 * taps restart a timed speed-up. Tweens outlive the calls that start them, so their callbacks hold
 * references and test them before use.
 */
#include "modes/merge_clicker/merge_clicker_game_controller.h"

#include <algorithm>
#include <cmath>

#include "foundation/audio_event.h"
#include "foundation/data.h"
#include "foundation/number_format.h"
#include "foundation/quorl_extensions.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_tweens.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

const rm::Vec3 MergeClickerGameController::kMergePoint{0, 1.5f, -3};
const rm::Vec3 MergeClickerGameController::kPopOffset{0, 0.45f, -0.4f};

void MergeClickerGameController::Awake() {
    Singleton<MergeClickerGameController, GameController>::Awake();
    // A duplicate leaves here, before it can reset the stored upgrade levels, which the first
    // controller shares.
    if (IsDuplicate()) return;
    for (auto& list : ballsInGame) list.clear();
    availablePositions = {};
    // Pushed from the right, so the first ball takes the leftmost home.
    for (int i = 0; i < kHomeCount; ++i) availablePositions.push({2.5f - 0.5f * static_cast<float>(i), 0.5f, 0});
    speedUpRunning_ = false;
    targetReached_ = false;
    for (const rm::Ref<UpgradeVariable>& upgrade : {addBallVariable, mergeBallVariable})
        if (upgrade) rm::PlayerPrefs::SetInt(upgrade->LevelKey(), 1);
}

// The homes of two merging balls count as taken until FinishMerge returns them.
bool MergeClickerGameController::CanAddBall() const { return !availablePositions.empty(); }

bool MergeClickerGameController::CanMerge() const { return MergeLevel() >= 0; }

// The highest pair: merging the lowest one first keeps a player who buys and merges in turn at
// level one for ever, while the highest brings the target ball nearest with every press.
int MergeClickerGameController::MergeLevel() const {
    // Starts at index 3, level four: a pair of level five has no next level to become.
    for (int i = kBallLevelCount - 2; i >= 0; --i)
        if (ballsInGame[static_cast<std::size_t>(i)].size() > 1) return i;
    return -1;
}

// Creates a ball on the next free home. A level-one ball appears there and jumps at once; a higher
// one appears at the given point, flies home in half a second and only then starts to jump.
void MergeClickerGameController::CreateBall(BallLevels ballLevel, float xPos, float yPos, float zPos) {
    rm::GameObject* prefab = ballPrefab.get();
    if (!prefab || availablePositions.empty()) return;  // a full row takes no more
    const rm::Vec3 home = availablePositions.top();
    availablePositions.pop();
    const rm::Vec3 at = ballLevel == BallLevels::one ? home : rm::Vec3(xPos, yPos, zPos);
    rm::GameObject* ball = rm::Instantiate(*prefab, at, rm::Quat(1, 0, 0, 0));
    ballsInGame[static_cast<std::size_t>(ballLevel)].emplace_back(ball);
    if (BallController* controller = ball->GetComponent<BallController>()) {
        controller->BallCreated(home, ballLevel);
        if (ballLevel == BallLevels::one) {
            controller->StartBallMovement(gameSpeed);
        } else {
            // The ball may be merged away or the controller destroyed during the flight, so the
            // callback checks both.
            rm::Ref<BallController> arriving = controller;
            rm::Ref<MergeClickerGameController> self = this;
            rm::tween::Move(ball->transform(), home, kMoveTime)
                .SetEase(rm::Ease::Linear)
                .OnComplete([arriving, self] {
                    if (arriving && self) arriving->StartBallMovement(self->gameSpeed);
                });
        }
    }
    // Any ball at or above the target counts, and the flag lets only the first one start the
    // completion.
    if (!targetReached_ && ballLevel >= targetBallLevel) {
        targetReached_ = true;
        CompleteLevelAfter(levelCompleteDelay);
    }
    OnUpgradeButtonPressedCompleted.Raise();
}

// Starts a merge and returns at once; the new ball comes when the flight ends. Does nothing
// without a pair.
void MergeClickerGameController::MergeBalls() {
    const int level = MergeLevel();
    if (level < 0) return;
    auto& list = ballsInGame[static_cast<std::size_t>(level)];
    rm::Ref<rm::GameObject> first = list[0];
    rm::Ref<rm::GameObject> second = list[1];
    // Off the list straight away, so another press during the flight picks a different pair, and
    // the speed-up passes these two over.
    list.erase(list.begin(), list.begin() + 2);
    const rm::Ref<rm::GameObject> pair[2] = {first, second};
    rm::Vec3 homes[2]{};
    for (int k = 0; k < 2; ++k) {
        rm::GameObject* o = pair[k].get();
        if (!o) continue;
        if (BallController* c = o->GetComponent<BallController>()) {
            c->StopBallMovement();
            homes[k] = c->GetBallMovementPos();
        }
        rm::Tween::Kill(o->transform());  // a flight home still under way
        const rm::Tween move = rm::tween::Move(o->transform(), kMergePoint, kMoveTime).SetEase(rm::Ease::Linear);
        // Both flights last equally long, so one callback is enough. It sits on the second ball
        // because by then both homes have been read.
        if (k == 1) {
            rm::Ref<MergeClickerGameController> self = this;
            move.OnComplete([self, level, first, second, firstHome = homes[0], secondHome = homes[1]] {
                if (MergeClickerGameController* game = self.get())
                    game->FinishMerge(level, first, second, firstHome, secondHome);
            });
        }
    }
}

// Ends a merge. The homes must go back before CreateBall runs, for in a full row it would
// otherwise find the stack empty and create nothing. With a pair from x -2 and -1.5, the merged
// ball settles at -1.5 and the next bought ball takes -2.
void MergeClickerGameController::FinishMerge(int level, rm::Ref<rm::GameObject> first, rm::Ref<rm::GameObject> second,
                                             rm::Vec3 firstHome, rm::Vec3 secondHome) {
    // The second ball's home ends on top: the merged ball takes it.
    availablePositions.push(firstHome);
    availablePositions.push(secondHome);
    for (rm::GameObject* o : {first.get(), second.get()})
        if (o) {
            if (BallController* c = o->GetComponent<BallController>()) c->DestroyBall();
            else rm::Destroy(o);
        }
    CreateBall(static_cast<BallLevels>(level + 1), kMergePoint.x, kMergePoint.y, kMergePoint.z);
    OnUpgradeButtonPressedCompleted.Raise();
}

void MergeClickerGameController::OnScreenPressed() {
    QuorlExtensions::QX_Print("Screen Pressed");
    ++screenPresses_;
    // The earlier routine must stop, or its slow-down would cut the new tap short: after taps at 0
    // and 1.5 s the balls slow down at 3.5 s, not at 2.
    if (speedUpRunning_) StopRoutine(speedUp_);
    speedUpRunning_ = true;
    speedUp_ = StartRoutine(SpeedUp());
    if (AudioEvent* sound = screenPressedSound.get())
        if (rm::AudioSource* source = audioSource.get()) sound->Play(*source, this);
}

rm::Routine MergeClickerGameController::SpeedUp() {
    for (BallController* ball : Balls()) ball->IncreaseSpeed();
    co_await rm::WaitForSeconds(kSpeedUpTime);
    // The row is gathered afresh, since balls may have come or gone during the wait.
    for (BallController* ball : Balls()) ball->DecreseSpeed();
    speedUpRunning_ = false;
}

// Skips references whose object is gone, so the result can be shorter than the lists. The pointers
// are for immediate use, not for keeping across a wait.
std::vector<BallController*> MergeClickerGameController::Balls() const {
    std::vector<BallController*> balls;
    for (const auto& list : ballsInGame)
        for (const auto& ref : list)
            if (rm::GameObject* o = ref.get())
                if (BallController* c = o->GetComponent<BallController>()) balls.push_back(c);
    return balls;
}

// Stored levels count from 1 and list entries from 0; a level beyond the list takes its last
// value.
float MergeClickerGameController::IncomeFactor() const {
    const UpgradeVariable* upgrade = incomeVariable.get();
    if (!upgrade || upgrade->upgradeValues.empty()) return 1;
    const auto at = static_cast<std::size_t>(Data::StoredLevel(upgrade->LevelKey()) - 1);
    return upgrade->upgradeValues[std::min(at, upgrade->upgradeValues.size() - 1)];
}

// With the default list, a level-three ball (index 2) at a factor of 1.25 earns 9 x 1.25 = 11.25,
// before LevelPay and rounding.
float MergeClickerGameController::LandingIncome(BallLevels level) const {
    if (landingIncome.empty()) return 0;
    const auto i = std::min(static_cast<std::size_t>(level), landingIncome.size() - 1);
    return landingIncome[i] * IncomeFactor();
}

void MergeClickerGameController::BallLanded(const BallController& ball) {
    if (!PanelManager::IsPanelActive<GamePlayPanel>()) return;  // balls jump on behind other panels
    // Whole coins: the income factor's quarters would show as "641.50" on the counter.
    const float income = std::round(LevelPay(LandingIncome(ball.GetBallLevel())));
    // An income that rounds to nothing pays nothing and pops no text.
    if (income <= 0) return;
    SetCollectable(income);
    PopPayout(ball, income);
}

// Copies the text template over the ball. Two tweens of equal length run on the copy, one fading
// the text and one raising it; the end of the rise destroys it.
void MergeClickerGameController::PopPayout(const BallController& ball, float income) {
    rm::GameObject* pop = payoutPop.get();
    if (!pop) return;
    ++payoutPops_;
    rm::GameObject* copy = rm::Instantiate(*pop, ball.transform().position() + kPopOffset, rm::Quat(1, 0, 0, 0));
    const rm::Ref<rm::GameObject> shown = copy;
    if (auto* text = copy->GetComponentInChildren<rm::TextMesh3D>()) {
        text->SetText("+" + (income < 1000 ? NumberFormat::Default(income) : QuorlExtensions::QX_ConvertNumberToString(income)));
        // It fades as it rises, so that quick landings do not pile up into a column of text.
        const rm::Ref<rm::TextMesh3D> faded = text;
        // The starting colour is kept and its alpha scaled, so a half-transparent template fades
        // from half, not from full.
        const rm::Color colour = text->color();
        rm::tween::Float(1, 0, kPopTime, [faded, colour](float a) {
            if (rm::TextMesh3D* t = faded.get()) t->SetColor({colour.r, colour.g, colour.b, colour.a * a});
        }).SetEase(rm::Ease::InQuad).SetTarget(*text);
    }
    rm::tween::MoveY(copy->transform(), kPopRise, kPopTime).SetRelative().SetEase(rm::Ease::OutQuad).OnComplete([shown] {
        if (rm::GameObject* o = shown.get()) rm::Destroy(o);
    });
}
