/*
 * Plays levels through one pointer as a state machine that AfterLateUpdate advances once a frame.
 * OnNewScene gathers the level's objects and goes back to Waiting; Shop buys upgrades and then
 * presses the start area; Play looks for the end of the level before it steers; FinishLevel taps
 * on to the next scene. Steering turns the gathered objects into a target x, passes it through
 * AsPlayerWould for wander and delay, and slides the finger by the remaining distance in pixels.
 * The phases share frames_, result_ and the money counters, which the start press resets. Report
 * and Fail both publish result_, clear it and leave the bot idle until another GameController
 * appears.
 */
#include "app/bot/bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/bot/bot_steering.h"
#include "foundation/data.h"
#include "flow/game_controller.h"
#include "platform/camera/camera.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/prefs/player_prefs.h"
#include "platform/spline/spline.h"
#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/core/scene_search.h"
#include "player/ammo_controller.h"
#include "player/magnet_controller.h"
#include "player/negative_magnet_controller.h"
#include "player/drag_scale.h"
#include "player/player_controller.h"
#include "player/runner_view.h"
#include "shootables/enemy_controller.h"
#include "shootables/manipulative_gate_controller.h"
#include "shootables/money_box_controller.h"
#include "shootables/puppet_stickman_controller.h"
#include "shootables/sand_money_box_controller.h"
#include "shootables/shoot_target_controller.h"
#include "shootables/shooter_gate_controller.h"
#include "ui/game_over_panel.h"
#include "ui/gameplay_panel.h"
#include "ui/level_completed_panel.h"
#include "ui/panel_manager.h"
#include "ui/start_panel.h"
#include "ui/tutorial_panel_controller.h"
#include "ui/upgrade_button_controller.h"

namespace rm::app {
namespace {

/// How far ahead of the magnet uncaught pieces still keep it in magnet control.
constexpr float kAmmoLookAhead = 14.f;
/// How far ahead of the magnet pieces are worth handing back from the gun for.
constexpr float kHandBackLookAhead = 40.f;
/// What the magnet's ray pulls at counts as this many pieces.
constexpr float kPullWeight = 3.f;
/// Where the steered object aims to be pushed to when handing over: well past its limit.
constexpr float kPastLimit = 1.5f;

// Read from the preferences at each call, so two calls around a payment differ; NoteSpending
// depends on that.
float StoredMoney() { return PlayerPrefs::GetFloat(Data::TotalCurrency, 0.f); }
int StoredLevel() { return Data::StoredLevel(Data::Level); }

// An object without a RectTransform gives the middle of the screen; TapPoint still checks that
// spot with LandsOn before using it.
Vec2 Centre(const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return {Screen::width() * 0.5f, Screen::height() * 0.5f};
    const ScreenRect r = rect->screenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

/// True when a tap at P lands on OBJECT (or something inside it) and not on what lies above.
bool LandsOn(const GameObject& object, Vec2 p) {
    const UISystem* ui = Engine::Current().GetSystem<UISystem>();
    const Graphic* hit = ui ? ui->Raycast(p) : nullptr;
    // The hit is the topmost graphic, often a label or icon inside the button, so the walk goes up
    // its parents until it meets OBJECT. With no UI system or nothing hit the loop does not run
    // and the answer is false.
    for (const GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        if (o == &object) return true;
    return false;
}

/// A point of OBJECT that a tap reaches: its middle, or another spot of it when something covers
/// the middle.
std::optional<Vec2> TapPoint(const GameObject& object) {
    const Vec2 centre = Centre(object);
    if (LandsOn(object, centre)) return centre;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    const ScreenRect r = rect->screenRect();
    // Tries 18 spots, rows near the middle first and the middle column first in each row, and
    // takes the first that lands. For a rectangle at (100, 50) of 200 by 100 the first try is
    // (200, 110). The outer fifth of the height and the outer 30 percent of the width are left
    // out.
    for (float fy : {0.6f, 0.4f, 0.7f, 0.3f, 0.8f, 0.2f})
        for (float fx : {0.5f, 0.3f, 0.7f}) {
            const Vec2 p{r.x + r.width * fx, r.y + r.height * fy};
            if (LandsOn(object, p)) return p;
        }
    return std::nullopt;
}

/// RM_BOT_TRACE=1 in the environment: the bot prints what it sees and wants every tenth frame.
bool Tracing() {
    // Looked up once per process; changing the variable later has no effect.
    static const bool on = std::getenv("RM_BOT_TRACE") != nullptr;
    return on;
}

/// Where T stands on the track, from one read of its world position.
template <class T>
TrackThing At(const Ref<T>& t, float value = 0) {
    // Height is dropped: steering works only with x across the track and z along it. VALUE carries
    // a gate's buff amount or a pull weight, and stays 0 for the rest.
    const Vec3 p = t->transform().position();
    return {p.x, p.z, value};
}

}  // namespace

/// Everything on the track the bot looks at, gathered once per level scene.
struct BotTrack {
    // Gathered with inactive objects included, so the steering has to test each entry's Ref and
    // active state again every frame.
    std::vector<Ref<AmmoController>> ammo;
    std::vector<Ref<NegativeMagnetController>> negativeMagnets;
    // Bot::missedGates_ is matched to this list by index, so neither may be sorted or thinned
    // without the other.
    std::vector<Ref<ShooterGateController>> gates;
    std::vector<Ref<Behaviour>>
        shootables;  // targets, money boxes, enemies, puppets, chained gates
    std::vector<Ref<Behaviour>>
        pullables;  // what the magnet's ray pulls at: sand boxes, chained gates
    std::vector<Ref<GameObject>> coins;
};

Bot::Bot() : track_(std::make_unique<BotTrack>()) {}
// Defined here, where BotTrack is complete: the header only declares that type, and the unique_ptr
// needs its full definition to delete it.
Bot::~Bot() = default;

// Reseeding and dropping the old wander and delayed targets makes the draws depend on the new
// profile alone. Missed gates and a mode's hand are set in OnNewScene, so they follow the new
// profile from the next scene on.
void Bot::SetProfile(const BotProfile& profile) {
    profile_ = profile;
    rng_.seed(profile.seed);
    aimOffset_ = 0;
    seenTargets_.clear();
}

void Bot::NoteOfferedUpgrades() {
    bool added = false;
    for (const auto& b : buttons_) {
        // The list holds hidden buttons too, so an upgrade counts as offered only once its button
        // is really active.
        if (!b || !b->upgradeVar || !b->gameObject().activeInHierarchy()) continue;
        const std::string& name = b->upgradeVar->UpgradeName;
        bool known = false;
        // Buttons sharing an UpgradeName make one entry, and the level key seen first is the one
        // kept.
        for (const auto& [n, key] : offered_) known = known || n == name;
        if (known) continue;
        offered_.emplace_back(name, b->upgradeVar->LevelKey());
        added = true;
    }
    // Considered only in a frame that added a name, and given every name so far, so upgrades that
    // appear together are all candidates.
    if (added && !profile_.preferenceChosen) {
        std::vector<std::string> names;
        for (const auto& [name, key] : offered_) names.push_back(name);
        profile_.ChoosePreference(names);
    }
}

// Rebuilds the level list from the preferences and adds the payments made in play to the
// start-panel count: 2 bought before the start and 3 during play give 5.
void Bot::TakeUpgradeLevels() {
    result_.upgrades.clear();
    for (const auto& [name, key] : offered_) result_.upgrades.emplace_back(name, Data::StoredLevel(key));
    // The start panel's purchases are the bot's own taps; a mode's, made during play, are the
    // payments that left the store (a mode may keep its own counts under an upgrade's key).
    result_.upgradesBought += purchases_;
}

// Compares the stored money with the previous frame's. A drop is one payment and a rise only moves
// the mark: 100, 120, 70 adds 50 to spent_ and 1 to purchases_.
void Bot::NoteSpending() {
    const float money = StoredMoney();
    if (money < lastMoney_) {
        spent_ += lastMoney_ - money;
        ++purchases_;
    }
    lastMoney_ = money;
}

float Bot::AsPlayerWould(float targetX) {
    if (profile_.aimNoise > 0 && Time::frameCount() % 30 == 0) {
        // A new wander every half second, anywhere within the profile's noise either way.
        const float unit = static_cast<float>(rng_() % 2001u) / 1000.f - 1.f;
        // The draw runs from 0 to 2000, so unit runs from -1 to 1; with an aimNoise of 0.4 the
        // offset lies between -0.4 and 0.4 world units. A profile without noise draws nothing
        // here.
        aimOffset_ = profile_.aimNoise * unit;
    }
    seenTargets_.push_back(targetX + aimOffset_);
    // With reactionFrames at 3 the queue holds 4 targets, and the front is the one seen 3 frames
    // ago. Until it has filled up, the oldest target so far is used. Each call counts as one frame
    // of delay, so a steering method must call this once per frame.
    while (seenTargets_.size() > static_cast<std::size_t>(profile_.reactionFrames) + 1)
        seenTargets_.pop_front();
    return seenTargets_.front();
}

void Bot::AfterLateUpdate(Engine& engine) {
    InputSystem* input = engine.GetSystem<InputSystem>();
    GameController* game = GameController::instance.get();
    if (!input) return;
    // Taken before the phase code runs, so the shot totals that Play or Fail copies include this
    // frame's sample.
    stats_.Sample();
    // The next-level button stores the level before the next scene replaces this one.
    if (phase_ == Phase::Completed && result_.level != 0 && StoredLevel() != result_.level)
        Report();
    // Has to follow the report check above: OnNewScene sets the phase back to Waiting, and a
    // finished level would then never be reported.
    if (game && game != game_.get()) OnNewScene(*game);
    if (!game) return;
    // Counted before the phase code, so the first frame of Play after the start press sees 1; Play
    // uses that to bring the start touch up.
    ++frames_;
    NoteOfferedUpgrades();
    // Limited to play because Shop counts its own purchases, which would otherwise be counted
    // twice.
    if (phase_ == Phase::Playing) NoteSpending();

    // Only Waiting can move to Shopping, so a start panel that stays up does not keep resetting
    // frames_. Shop already runs in this same frame, with frames_ at 0.
    if (PanelManager::IsPanelActive<StartPanel>() && phase_ == Phase::Waiting) {
        phase_ = Phase::Shopping;
        frames_ = 0;
    }
    switch (phase_) {
        case Phase::Waiting:
            finger_.Lift(*input);
            break;
        case Phase::Shopping:
            Shop(*input);
            break;
        case Phase::Playing:
            Play(*input, *game);
            break;
        case Phase::Completed:
            FinishLevel(*input);
            break;
        // Idle after a report or a failure; only OnNewScene leads out of this phase.
        case Phase::Reported:
            break;
    }
}

void Bot::OnNewScene(GameController& game) {
    game_ = &game;
    phase_ = Phase::Waiting;
    frames_ = 0;
    timeLimit_ = 0;
    FindObjectsOfType<UpgradeButtonController>(buttons_, true);
    if (mode_) {
        // The main mode's steering plays the profile's hand itself; a mode's bot gets it
        // through the finger: the aim's wander (in the character's drag pixels, or turning a
        // joystick) and the reaction delay.
        const float wander = 0.5f * profile_.aimNoise * ScreenPixelsPerUnit(PlayerController::kPixelsPerUnit);
        // The XOR gives the finger a different random sequence from rng_, which is seeded with the
        // plain profile seed.
        finger_.SetHand(wander, profile_.aimNoise * 40.f, profile_.reactionFrames, profile_.seed ^ 0x5eedu);
        mode_->OnNewScene(game);
        // A mode does not use the lists below, so they are not gathered, and the road end is put
        // out of reach.
        roadEndZ_ = 1e30f;
        return;
    }
    BotTrack& track = *track_;
    FindObjectsOfType<AmmoController>(track.ammo, true);
    FindObjectsOfType<NegativeMagnetController>(track.negativeMagnets, true);
    FindObjectsOfType<ShooterGateController>(track.gates, true);
    // Drawn once per scene, so a missed gate stays missed for the whole level instead of coming
    // and going between frames. At a gateMissRate of 0.25, draws below 2500 out of 10000 mark a
    // gate, about one in four.
    missedGates_.assign(track.gates.size(), false);
    if (profile_.gateMissRate > 0)
        for (std::size_t i = 0; i < missedGates_.size(); ++i)
            missedGates_[i] = static_cast<float>(rng_() % 10000u) < profile_.gateMissRate * 10000.f;
    // Targets left from the last level would otherwise come out of the reaction delay first and
    // steer the new one.
    seenTargets_.clear();
    track.shootables.clear();
    FindObjectsOfType<ShootTargetController>(track.shootables, true);
    std::vector<Ref<Behaviour>> more;
    FindObjectsOfType<MoneyBoxController>(more, true);
    track.shootables.insert(track.shootables.end(), more.begin(), more.end());
    FindObjectsOfType<EnemyController>(more, true);
    track.shootables.insert(track.shootables.end(), more.begin(), more.end());
    FindObjectsOfType<PuppetStickmanController>(more, true);
    track.shootables.insert(track.shootables.end(), more.begin(), more.end());
    FindObjectsOfType<ManipulativeGateController>(more, true);
    track.shootables.insert(track.shootables.end(), more.begin(), more.end());
    // MORE still holds the ManipulativeGateController search here, so those gates join both lists:
    // the gun shoots them and the magnet pulls them. Another search placed in between would change
    // what is copied.
    track.pullables = more;
    FindObjectsOfType<SandMoneyBoxController>(more, true);
    track.pullables.insert(track.pullables.end(), more.begin(), more.end());
    track.coins.clear();
    for (GameObject* coin : GameObject::FindGameObjectsWithTag("Collectable"))
        track.coins.emplace_back(coin);
    const GameObject* roadEnd = GameObject::FindWithTag("RoadEnd");
    // Without a RoadEnd object the huge value stands for a road with no known end.
    roadEndZ_ = roadEnd ? roadEnd->transform().position().z : 1e30f;
}

// Called every frame of the Shopping phase; each call makes at most one purchase or the start
// press.
void Bot::Shop(InputSystem& input) {
    if (frames_ < kLookFrames) return;
    const UpgradeButtonController* cheapest = ChooseUpgrade();
    if (cheapest) {
        const std::optional<Vec2> p = TapPoint(cheapest->gameObject());
        if (p && finger_.Tap(input, *p)) {
            char line[200];
            // The level and money are read as they stood before the purchase, hence the + 1.
            std::snprintf(
                line, sizeof line, "bot: bought %s level %d for %g (money %g before)",
                cheapest->upgradeVar ? cheapest->upgradeVar->UpgradeName.c_str() : "?",
                cheapest->upgradeVar
                    ? Data::StoredLevel(cheapest->upgradeVar->LevelKey()) + 1
                    : 0,
                static_cast<double>(cheapest->currentPrice()), static_cast<double>(StoredMoney()));
            Log::Info(line);
            ++result_.upgradesBought;
            // Five more frames bring frames_ from 25 back to 30.
            frames_ = kLookFrames - 5;  // a short look at the new prices before the next one
        }
        // A reachable upgrade holds the start back even when Tap did not take this frame. One that
        // no tap can reach falls through to the start area, so it cannot stall the level.
        if (p) return;
    }

    StartPanel* start = PanelManager::GetPanel<StartPanel>();
    const EventTrigger* area = start ? start->startGameButton.get() : nullptr;
    const std::optional<Vec2> p = area ? TapPoint(area->gameObject()) : std::nullopt;
    if (!p) {
        Fail("the start area cannot be reached with a tap");
        return;
    }
    if (!finger_.isDown()) {
        // Play starts on the press: everything the level line counts starts here.
        const int bought = result_.upgradesBought;
        // Clears whatever the last level left, but carries over the start-panel purchases, which
        // were made before this press.
        result_ = BotLevelResult{};
        result_.upgradesBought = bought;
        result_.level = StoredLevel();
        // Read after the shopping, so start-panel purchases do not lower moneyEarned. lastMoney_
        // starts from the same amount, or the first NoteSpending of the level could see a false
        // payment.
        moneyAtStart_ = StoredMoney();
        lastMoney_ = moneyAtStart_;
        spent_ = 0;
        purchases_ = 0;
        startTime_ = Time::time();
        stats_.Reset(roadEndZ_);
        const PlayerController* player = PlayerController::instance.get();
        const Spline* track = player && player->follower ? player->follower->spline.get() : nullptr;
        // The slower of the two follower speeds gives the longer estimate, and the floor of 0.1
        // keeps the division from blowing up on a zero speed.
        const float speed =
            std::max(0.1f, std::min(game_->splineFollowerSpeed, game_->splineFollowerGunSpeed));
        // For the main mode, a 200 unit track at speed 5 with a levelEndSlowTime of 5 gives 45 s,
        // and so a limit of 135 s. A mode's TrackTime stands alone, with no end time added here.
        const double trackTime = mode_ ? mode_->TrackTime(*game_)
                                       : (track ? track->Length() : 200.f) / speed + game_->levelEndSlowTime;
        timeLimit_ = kTimeLimitFactor * trackTime;
        char levels[120];
        std::snprintf(levels, sizeof levels, "FireRate %d, Range %d, Capacity %d",
                      game_->fireRateLevel, game_->rangeLevel, game_->capacityLevel);
        result_.upgradeLevels = levels;
        finger_.Tap(input, *p);
        phase_ = Phase::Playing;
        frames_ = 0;
    }
}

const UpgradeButtonController* Bot::ChooseUpgrade() const {
    // The cheapest upgrade the money covers, one purchase at a time, as long as there is one;
    // a player with a favourite buys that first, and a saver buys nothing else while it can
    // still be bought.
    const UpgradeButtonController* cheapest = nullptr;
    const UpgradeButtonController* preferred = nullptr;
    bool preferredForSale = false;
    for (UpgradeButtonController* b : FindObjectsOfType<UpgradeButtonController>()) {
        const UpgradeVariable* upgrade = b->upgradeVar.get();
        const bool isPreferred = upgrade && !profile_.preferredUpgrade.empty() &&
                                 upgrade->UpgradeName == profile_.preferredUpgrade;
        if (isPreferred && upgrade->UpgradeMaxLevel >= 0 &&
            PlayerPrefs::GetInt(upgrade->UpgradeName + Data::Level, 1) < upgrade->UpgradeMaxLevel)
            preferredForSale = true;
        const Button* button = b->button.get();
        // Comes after the for-sale test, so a favourite that is too dear right now can still make
        // a saver wait.
        if (!button || !button->interactable() || b->currentPrice() > StoredMoney()) continue;
        if (isPreferred) preferred = b;
        // The strict comparison keeps the first one found when prices are equal.
        if (!cheapest || b->currentPrice() < cheapest->currentPrice()) cheapest = b;
    }
    // With 100 in hand, a favourite at 80 wins over another upgrade at 30. With 50 in hand, a
    // saver whose favourite is still for sale gets null, which sends Shop on to the start press,
    // while others buy the one at 30.
    if (preferred) return preferred;
    if (profile_.saver && preferredForSale) return nullptr;
    return cheapest;
}

void Bot::Play(InputSystem& input, GameController& game) {
    if (Time::time() - startTime_ > timeLimit_) {
        char why[120];
        std::snprintf(why, sizeof why, "not completed within %.0f s (three times its track time)",
                      timeLimit_);
        Fail(why);
        return;
    }
    // Tested before the game-over panel, so a level showing both counts as completed. The money
    // fields stay open until Report, once the next level has been stored.
    if (PanelManager::IsPanelActive<LevelCompletedPanel>()) {
        result_.seconds = Time::time() - startTime_;
        result_.xp = game.additionalXP;
        result_.fired = mode_ ? mode_->fired() : stats_.fired();
        result_.hits = mode_ ? mode_->hits() : stats_.hits();
        TakeUpgradeLevels();
        finger_.Lift(input);
        phase_ = Phase::Completed;
        frames_ = 0;
        return;
    }
    if (PanelManager::IsPanelActive<GameOverPanel>()) {
        Fail("the game-over panel showed");
        return;
    }
    if (finger_.isDown() && frames_ == 1) {
        finger_.Lift(input);  // the start touch comes up
        return;
    }
    // Goes before the gameplay-panel test and all steering, so a tutorial's button gets the finger
    // first.
    if (TapTutorial(input)) return;
    if (!PanelManager::IsPanelActive<GamePlayPanel>()) {
        finger_.Lift(input);  // paused or in the settings: nothing to steer
        return;
    }
    // A mode takes over from here, so the levelEndStarted test and the runner count below apply to
    // the main mode only.
    if (mode_) {
        mode_->Steer(input, finger_, game);
        return;
    }
    if (game.levelEndStarted) {
        finger_.Lift(input);  // the level end runs by itself
        return;
    }
    WatchRunner(game);
    if (game.isMagnetControlling)
        SteerMagnet(input, game);
    else
        SteerCharacter(input, game);
}

int BotLevelResult::RunnerInViewPercent() const {
    if (magnetFrames == 0) return 100;
    // Multiplies before dividing, since the integer quotient alone would be 0 for nearly all
    // shares; the result is cut, not rounded, so 2 of 3 frames give 66.
    return static_cast<int>(runnerInViewFrames * 100 / magnetFrames);
}

void Bot::WatchRunner(const GameController& game) {
    // What the player sees: the main camera as the camera brain placed it this frame.
    const Core::MagnetController* magnet = game.magnet.get();
    const PlayerController* player = game.player.get();
    const Camera* camera = Camera::main();
    // Frames failing any of these tests enter neither counter, so runnerInViewFrames cannot pass
    // magnetFrames and the percentage stays within 0 to 100.
    if (!game.isMagnetControlling || !magnet || !magnet->isGameStarted || !player || !camera) return;
    ++result_.magnetFrames;
    if (IsRunnerInView(*camera, *player)) ++result_.runnerInViewFrames;
}

// True means the tutorial has the finger this frame and Play must not steer. That holds even when
// the button is covered: the finger is then lifted and the next frame tries again.
bool Bot::TapTutorial(InputSystem& input) {
    TutorialPanelController* tutorial = PanelManager::GetPanel<TutorialPanelController>();
    if (!tutorial || !tutorial->gameObject().activeInHierarchy()) return false;
    GameObject* button = tutorial->continueButton.get();
    if (!button || !button->activeInHierarchy()) return false;
    if (const std::optional<Vec2> p = TapPoint(*button))
        finger_.Tap(input, *p);
    else
        finger_.Lift(input);
    return true;
}

void Bot::SteerMagnet(InputSystem& input, GameController& game) {
    Core::MagnetController* magnet = game.magnet.get();
    if (!magnet || !magnet->canMove) {
        // A slide of 0 keeps the touch down without moving it, so the drag can go on once canMove
        // returns.
        if (finger_.isDown()) finger_.Slide(input, 0);
        return;
    }
    const Vec3 position = magnet->transform().position();
    const Lane lane = LaneOf(magnet->transform(), position, magnet->platformLimits.get());

    // The lists keep their storage from frame to frame.
    std::vector<TrackThing>& ammo = seen_.ammo;
    std::vector<TrackThing>& negatives = seen_.negatives;
    std::vector<TrackThing>& attractions = seen_.attractions;
    ammo.clear();
    negatives.clear();
    for (const auto& a : track_->ammo)
        if (a && a->gameObject().activeInHierarchy() && !a->isMagnified && !a->isJumped)
            ammo.push_back(At(a));
    for (const auto& n : track_->negativeMagnets)
        if (n && n->gameObject().activeInHierarchy())
            negatives.push_back(At(n));

    // What the ray pulls at is worth a few pieces: steer over it too.
    attractions.assign(ammo.begin(), ammo.end());
    // Kept apart from the ammo list, so a box to pull attracts the magnet but does not count as a
    // piece still to collect when the handover is decided below.
    for (const auto& p : track_->pullables)
        if (p && p->gameObject().activeInHierarchy())
            attractions.push_back(At(p, kPullWeight));

    const bool holding = !game.collectedAmmoList.empty();
    // For a magnet at z 100 this looks from 99.5 to 114; the half unit behind keeps a piece beside
    // the magnet in the count.
    const bool more = AnyAhead(ammo, position.z - 0.5f, position.z + kAmmoLookAhead);
    float targetX;
    // Hands over only with something held, and then when the magnet is full or nothing is left
    // close ahead; an empty magnet keeps collecting. With lane.minX at -2 the aim is -3.5, so the
    // drag keeps pushing against the limit.
    if (holding && (game.IsMagnetFull() || !more))
        targetX = lane.minX - kPastLimit;  // over to the gun
    else
        targetX =
            ChooseMagnetX(position.x, position.z, attractions, negatives, lane, kAmmoLookAhead);
    if (Tracing() && Time::frameCount() % 10 == 0)
        std::fprintf(stderr,
                     "M t=%.2f z=%.1f x=%.2f target=%.2f held=%zu full=%d more=%d ammo=%zu\n",
                     Time::time(), position.z, position.x, targetX, game.collectedAmmoList.size(),
                     game.IsMagnetFull(), more, ammo.size());
    // Only the target is delayed and offset; the position is this frame's. The difference in world
    // units becomes pixels at the magnet's own drag scale.
    finger_.Slide(input,
                  (AsPlayerWould(targetX) - position.x) * ScreenPixelsPerUnit(Core::MagnetController::pixelsPerUnit));
}

void Bot::SteerCharacter(InputSystem& input, GameController& game) {
    PlayerController* player = game.player.get();
    if (!player || !player->canMove) {
        if (finger_.isDown()) finger_.Slide(input, 0);
        return;
    }
    const Vec3 position = player->transform().position();
    const Lane lane = LaneOf(player->transform(), position, player->platformLimits.get());

    GunTargets& targets = seen_.targets;
    targets.gates.clear();
    targets.shootables.clear();
    targets.coins.clear();
    // Goes by index because missedGates_ shares it. A missed gate is left out altogether, so it
    // neither draws the aim nor delays the hand-back below.
    for (std::size_t i = 0; i < track_->gates.size(); ++i) {
        const auto& g = track_->gates[i];
        if (g && g->gameObject().activeInHierarchy() && !g->IsDeactivated() && !missedGates_[i])
            targets.gates.push_back(At(g, g->GetBuffAmount()));
    }
    for (const auto& s : track_->shootables)
        if (s && s->gameObject().activeInHierarchy())
            targets.shootables.push_back(At(s));
    for (const auto& c : track_->coins)
        if (c && c->activeInHierarchy())
            targets.coins.push_back(At(c));

    // Empty, with ammo waiting ahead of the magnet and no gate about to be walked through:
    // back to the magnet.
    const Core::MagnetController* magnet = game.magnet.get();
    bool handBack = false;
    if (player->ammoLevelsList.empty() && magnet && magnet->gameObject().activeInHierarchy()) {
        // The window is measured from the magnet, not the character: with the magnet at z 50, only
        // loose pieces between 50 and 90 count, and the first one found settles it.
        const float magnetZ = magnet->transform().position().z;
        bool ammoAhead = false;
        for (const auto& a : track_->ammo)
            if (a && a->gameObject().activeInHierarchy() && !a->isMagnified && !a->isJumped) {
                const float z = a->transform().position().z;
                if (z > magnetZ && z < magnetZ + kHandBackLookAhead) {
                    ammoAhead = true;
                    break;
                }
            }
        // Looks from half a unit behind the character to 4 ahead, so a gate about to be reached is
        // passed before control goes back.
        handBack = ammoAhead && !AnyAhead(targets.gates, position.z - 0.5f, position.z + 4.f);
    }
    // The magnet lies past the right limit, opposite to the side SteerMagnet pushes towards to
    // reach the gun.
    const float targetX = handBack
                              ? lane.maxX + kPastLimit
                              : ChooseGunX(position.x, position.z, game.GetRange(), targets, lane);
    if (Tracing() && Time::frameCount() % 10 == 0)
        std::fprintf(stderr, "G t=%.2f z=%.1f x=%.2f target=%.2f held=%zu back=%d range=%.1f\n",
                     Time::time(), position.z, position.x, targetX, player->ammoLevelsList.size(),
                     handBack, game.GetRange());
    finger_.Slide(input, (AsPlayerWould(targetX) - position.x) * ScreenPixelsPerUnit(PlayerController::kPixelsPerUnit));
}

// Runs once the stored level has changed. A level started with 100 that spent 30 and ends at 150
// reports 50 earned and 30 spent, because the spending is already out of the total.
void Bot::Report() {
    result_.completed = true;
    result_.totalMoney = StoredMoney();
    result_.moneyEarned = result_.totalMoney - moneyAtStart_;
    result_.moneySpent = spent_;
    phase_ = Phase::Reported;
    // The result is copied and the state settled before the event is raised, so a listener that
    // calls back into the bot finds it finished with this level. The cleared result_ has level 0,
    // which also rules out a second report.
    const BotLevelResult done = result_;
    result_ = BotLevelResult{};
    onLevelDone.Raise(done);
}

void Bot::FinishLevel(InputSystem& input) {
    // Waits 60 frames before the first tap. The phase stays Completed after a tap; AfterLateUpdate
    // reports when it sees the stored level change.
    if (frames_ < kLookFrames * 2) return;
    LevelCompletedPanel* panel = PanelManager::GetPanel<LevelCompletedPanel>();
    const Button* next = panel ? panel->nextLevelButton.get() : nullptr;
    const std::optional<Vec2> p =
        next && next->interactable() ? TapPoint(next->gameObject()) : std::nullopt;
    if (!p) {
        // A button that is missing, not interactable or covered gets time to come up; after 600
        // frames the level counts as failed.
        if (frames_ > kLookFrames * 20) Fail("the next-level button cannot be reached with a tap");
        return;
    }
    finger_.Tap(input, *p);
}

// Ends the level from whichever phase calls it. moneyEarned and totalMoney are not filled in here,
// unlike in Report.
void Bot::Fail(const std::string& why) {
    result_.completed = false;
    result_.failure = why;
    result_.seconds = Time::time() - startTime_;
    result_.fired = mode_ ? mode_->fired() : stats_.fired();
    result_.hits = mode_ ? mode_->hits() : stats_.hits();
    result_.moneySpent = spent_;
    TakeUpgradeLevels();
    // A failure before the start press has no level noted yet, so the stored one is used.
    if (result_.level == 0) result_.level = StoredLevel();
    phase_ = Phase::Reported;
    const BotLevelResult done = result_;
    result_ = BotLevelResult{};
    onLevelDone.Raise(done);
}

}  // namespace rm::app
