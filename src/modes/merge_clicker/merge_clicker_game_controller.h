#pragma once
// MergeClickerGameController: the game controller of a merge-clicker level. It keeps a row of up
// to ten jumping balls: it creates bought balls on the free home positions, merges the two oldest
// balls of the lowest level that has a pair into one ball of the next level, and speeds every
// ball up for two seconds after each tap on the screen. Each landing of a ball pays money that
// grows with its level; the first ball of the level's target level completes the level.

#include <array>
#include <stack>
#include <vector>

#include "flow/game_controller.h"
#include "modes/merge_clicker/ball_controller.h"
#include "platform/core/routine.h"

class MergeClickerGameController : public Singleton<MergeClickerGameController, GameController> {
    RM_COMPONENT(MergeClickerGameController)
public:
    /// Raised after a ball is created and after a merge completes.
    inline static rm::Event<> OnUpgradeButtonPressedCompleted;

    static constexpr int kHomeCount = 10;
    static constexpr float kMoveTime = 0.5f;     // a ball's flight to the merge point or home
    static constexpr float kSpeedUpTime = 2.f;  // seconds a tap speeds the balls up
    static const rm::Vec3 kMergePoint;  // (0, 1.5, -3)
    static constexpr float kPopTime = 0.6f;  // seconds a "+N" rises and fades before it goes
    static constexpr float kPopRise = 0.7f;  // how far it rises, world units
    static const rm::Vec3 kPopOffset;        // where a "+N" appears from the ball's centre

    // Editor-set.
    rm::Ref<rm::GameObject> ballPrefab;
    // The two buy buttons' upgrades: their prices start over with each level, as the row does.
    rm::Ref<UpgradeVariable> addBallVariable;
    rm::Ref<UpgradeVariable> mergeBallVariable;
    // The lasting upgrade money buys between levels: its value at the stored level multiplies
    // every landing's income (1 without it).
    rm::Ref<UpgradeVariable> incomeVariable;
    rm::Ref<rm::GameObject> payoutPop;  // a text template: the "+N" over a ball that pays
    float gameSpeed = 4;  // given to each ball's jump as its speed-based duration
    rm::Ref<AudioEvent> screenPressedSound;
    std::vector<float> landingIncome{1, 3, 9, 27, 81};  // money per landing, by ball level
    BallLevels targetBallLevel = BallLevels::three;     // its first ball completes the level
    float levelCompleteDelay = 1.f;                     // seconds from that ball to the panel

    // Run-time.
    std::array<std::vector<rm::Ref<rm::GameObject>>, kBallLevelCount> ballsInGame;
    std::stack<rm::Vec3> availablePositions;

    void Awake() override;

    void CreateBall(BallLevels ballLevel, float xPos, float yPos, float zPos);
    void MergeBalls();
    bool CanAddBall() const;
    bool CanMerge() const;
    void OnScreenPressed();

    /// BALL has landed once: its income, while the level is in play.
    void BallLanded(const BallController& ball);
    /// Money one landing of a ball of LEVEL pays (the list's last entry past its end), times the
    /// income factor.
    float LandingIncome(BallLevels level) const;
    /// The stored income upgrade's value: what every landing's income is multiplied by.
    float IncomeFactor() const;
    /// The level MergeBalls would merge now, or -1 when no level below five holds a pair.
    int MergeLevel() const;
    /// "+N" texts popped over paying balls this level.
    int payoutPops() const { return payoutPops_; }
    /// Every ball of the row, level by level, oldest first.
    std::vector<BallController*> Balls() const;
    bool targetReached() const { return targetReached_; }
    /// Taps on the screen this level.
    int screenPresses() const { return screenPresses_; }

private:
    rm::Routine SpeedUp();
    void FinishMerge(int level, rm::Ref<rm::GameObject> first, rm::Ref<rm::GameObject> second, rm::Vec3 firstHome,
                     rm::Vec3 secondHome);
    rm::RoutineHandle speedUp_;
    bool speedUpRunning_ = false;
    bool targetReached_ = false;
    int screenPresses_ = 0;
    int payoutPops_ = 0;
    void PopPayout(const BallController& ball, float income);
};
