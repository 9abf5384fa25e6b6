/*
 * Tells the type registry about the shootable components: first the enum the gates share, then one
 * entry per class, with a field entry for each member that content may set. A field entry pairs a
 * text name with a pointer to the member, and some add a third value or a range. Where a header
 * shown here initialises the member, that third value repeats the initialiser, so the two have to
 * be changed together. Run-time members such as damageTaken or throwedParts get no entry and start
 * from their in-class values.
 */
#include "shootables/shootables_types.h"

#include "platform/content/type_registry.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/ui/image.h"
#include "shootables/double_gate_manager.h"
#include "shootables/end_game_magnet_controller.h"
#include "shootables/end_game_object_controller.h"
#include "shootables/fill_bar_view.h"
#include "shootables/enemy_controller.h"
#include "shootables/gate_buff_type.h"
#include "shootables/high_score_controller.h"
#include "shootables/manipulative_gate_controller.h"
#include "shootables/money_box_controller.h"
#include "shootables/puppet_stickman_controller.h"
#include "shootables/sand_money_box_controller.h"
#include "shootables/shoot_target_controller.h"
#include "shootables/shooter_gate_controller.h"

// The strings are written apart from the C++ names: renaming a member leaves its string alone,
// while editing a string changes the name the registry is given.
void RegisterShootablesTypes(rm::TypeRegistry& r) {
    // This list is kept by hand. The compiler does not report a missing row, so a new enumerator
    // needs one here as well as a name in GateBuffTypeName.
    r.Enum<GateBuffType>("GateBuffType", {{"Speed", GateBuffType::Speed},
                                          {"Capacity", GateBuffType::Capacity},
                                          {"Range", GateBuffType::Range},
                                          {"FireRate", GateBuffType::FireRate}});

    using SG = ShooterGateController;
    // The first two members belong to the base class BuffGate and are reached through SG. The
    // lower bound 4 on numOfIncreasePerLevel keeps that number, a divisor in
    // IncreaseGateAmountPerLevel, away from zero.
    r.Component<SG>()
        .Field("currentGateBuffType", &SG::currentGateBuffType)
        .Field("BuffAmount", &SG::BuffAmount, 0.f).Range(-20, 25)
        .Field("shouldIncreaseAmountPerLevel", &SG::shouldIncreaseAmountPerLevel, false)
        .Field("isMovingGate", &SG::isMovingGate, true)
        .Field("numOfIncreasePerLevel", &SG::numOfIncreasePerLevel, 4).Range(4, 10)
        .Field("increasePerLevelMultiplier", &SG::increasePerLevelMultiplier, 1.f).Range(1, 5)
        .Field("GateText", &SG::GateText)
        .Field("isLockedGate", &SG::isLockedGate, false)
        .Field("shootAmountToUnlock", &SG::shootAmountToUnlock, 5.f)
        .Field("GatePositiveColor", &SG::GatePositiveColor)
        .Field("GateNegativeColor", &SG::GateNegativeColor)
        .Field("gateInnerPart", &SG::gateInnerPart)
        .Field("leftSlider", &SG::leftSlider)
        .Field("rightSlider", &SG::rightSlider)
        .Field("positiveSliderImage", &SG::positiveSliderImage)
        .Field("negativeSliderImage", &SG::negativeSliderImage);
    r.Component<DoubleGateManager>();

    using ST = ShootTargetController;
    // The two health values work as a pair: a target with finite health needs infiniteHealth
    // switched off and targetHealth raised from its default of 0.
    r.Component<ST>()
        .Field("xpPosition", &ST::xpPosition)
        .Field("rotateObject", &ST::rotateObject)
        .Field("slider", &ST::slider)
        .Field("infiniteHealth", &ST::infiniteHealth, true)
        .Field("targetHealth", &ST::targetHealth, 0)
        .Field("isMovingObstacle", &ST::isMovingObstacle, true);

    using EC = EnemyController;
    // Health defaults to 0, so content has to give each figure its own.
    r.Component<EC>()
        .Field("moneyPrefab", &EC::moneyPrefab)
        .Field("lifeSlider", &EC::lifeSlider)
        .Field("moneyDropHeight", &EC::moneyDropHeight, 0.f)
        .Field("enemyHealth", &EC::enemyHealth, 0.f)
        .Field("walkingEnemy", &EC::walkingEnemy, true);

    using PS = PuppetStickmanController;
    r.Component<PS>()
        .Field("groundPositions", &PS::groundPositions)
        .Field("randomParts", &PS::randomParts)
        .Field("pivotPoint", &PS::pivotPoint)
        .Field("partThrowingPosition", &PS::partThrowingPosition);

    using MG = ManipulativeGateController;
    // The order of gateChains matters, because chains are taken from the front.
    r.Component<MG>()
        .Field("gatePower", &MG::gatePower, 0.f)
        .Field("gateChains", &MG::gateChains)
        .Field("chainGroundPositions", &MG::chainGroundPositions)
        .Field("gateBuffType", &MG::gateBuffType)
        .Field("gateBuffAmount", &MG::gateBuffAmount, 0.f)
        .Field("gatePowerText", &MG::gatePowerText)
        .Field("gateBuffText", &MG::gateBuffText)
        .Field("gateBuffAmountText", &MG::gateBuffAmountText)
        .Field("counterObject", &MG::counterObject)
        .Field("gateHead", &MG::gateHead);

    using MB = MoneyBoxController;
    r.Component<MB>()
        .Field("moneyPrefab", &MB::moneyPrefab)
        .Field("moneyBox", &MB::moneyBox)
        .Field("upperPart", &MB::upperPart);

    using SB = SandMoneyBoxController;
    // The order of bodyParts matters, front first. With casePower at its default of 1, a single
    // touch empties the box.
    r.Component<SB>()
        .Field("bodyParts", &SB::bodyParts)
        .Field("casePower", &SB::casePower, 1)
        .Field("moneyParent", &SB::moneyParent)
        .Field("slider", &SB::slider);

    r.Component<EndGameMagnetController>().Field("randomPositions", &EndGameMagnetController::randomPositions);

    using EO = EndGameObjectController;
    r.Component<EO>()
        .Field("objectLevel", &EO::objectLevel, 1)
        .Field("firstLayer", &EO::firstLayer)
        .Field("secondLayer", &EO::secondLayer)
        .Field("thirdLayer", &EO::thirdLayer)
        .Field("fourthLayer", &EO::fourthLayer)
        .Field("fifthLayer", &EO::fifthLayer)
        .Field("bulletAmountText", &EO::bulletAmountText);

    // highScore is public but not offered as a field: the distance is one stored value for all
    // levels, not a setting of one marker.
    r.Component<HighScoreController>();

    // The block's scale at start counts as its full size, so content places it full, not empty.
    r.Component<FillBarView>()
        .Field("source", &FillBarView::source)
        .Field("fill", &FillBarView::fill)
        .Field("vertical", &FillBarView::vertical, false);
}
