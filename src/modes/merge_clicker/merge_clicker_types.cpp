/*
 * Describes the mode's components to the type registry, so that content can name them and set
 * their fields. Only the fields set in the editor are listed; run-time state such as the lists of
 * balls and the free homes stays out.
 */
#include "modes/merge_clicker/merge_clicker_types.h"

#include "foundation/audio_event.h"

#include "modes/merge_clicker/ball_controller.h"
#include "modes/merge_clicker/ball_upgrade_buttons.h"
#include "modes/merge_clicker/clicker_gameplay_panel.h"
#include "modes/merge_clicker/merge_clicker_game_controller.h"
#include "platform/content/type_registry.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/ui/button.h"

void RegisterMergeClickerTypes(rm::TypeRegistry& r) {
    // The names are the words content uses for a level, as in the controller's targetBallLevel.
    r.Enum<BallLevels>("BallLevels", {{"one", BallLevels::one},
                                      {"two", BallLevels::two},
                                      {"three", BallLevels::three},
                                      {"four", BallLevels::four},
                                      {"five", BallLevels::five}});

    r.Component<BallController>()
        .Field("ballLevelText", &BallController::ballLevelText)
        .Field("ballMaterials", &BallController::ballMaterials)
        .Field("jumpPower", &BallController::jumpPower, BallController::kJumpPower);

    using G = MergeClickerGameController;
    // The numbers given beside gameSpeed and levelCompleteDelay repeat the initial values in the
    // class, so a change to one must be made to the other.
    r.Component<G>()
        .Base<GameController>()
        .Field("ballPrefab", &G::ballPrefab)
        .Field("addBallVariable", &G::addBallVariable)
        .Field("mergeBallVariable", &G::mergeBallVariable)
        .Field("incomeVariable", &G::incomeVariable)
        .Field("payoutPop", &G::payoutPop)
        .Field("gameSpeed", &G::gameSpeed, 4.f)
        .Field("screenPressedSound", &G::screenPressedSound)
        .Field("landingIncome", &G::landingIncome)
        .Field("targetBallLevel", &G::targetBallLevel)
        .Field("levelCompleteDelay", &G::levelCompleteDelay, 1.f);

    r.Component<ClickerGamePlayPanel>()
        .Base<GamePlayPanel>()
        .Field("screenPressButton", &ClickerGamePlayPanel::screenPressButton)
        .Field("hud", &ClickerGamePlayPanel::hud);

    // Both buttons name UpgradeButtonController as their base, passing over BallUpgradeButton,
    // which is not registered and adds no fields of its own.
    r.Component<AddBallUpgradeButtonController>().Base<UpgradeButtonController>();
    r.Component<MergeBallUpgradeButtonController>().Base<UpgradeButtonController>();
}
