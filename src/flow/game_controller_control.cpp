// GameController: the two control modes, the hand-over between them and the level end.

#include "flow/game_controller.h"
#include "foundation/quorl.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/engine.h"
#include "platform/tween/transform_tweens.h"
#include "player/gun_controller.h"
#include "player/magnet_controller.h"
#include "player/player_controller.h"
#include "shootables/end_game_magnet_controller.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"
#include "ui/tutorial_panel_controller.h"

namespace {
// A camera that is not set is skipped. The control modes give their own camera 10 and the other 5,
// and the level end uses 100.
void SetPriority(const rm::Ref<rm::VirtualCamera>& camera, int priority) {
    if (rm::VirtualCamera* c = camera.get()) c->priority = priority;
}
}  // namespace

void GameController::ChangeControl() {
    QuorlSDK::Quorl::VibrateSoft();  // also when the change is refused
    if (levelEndStarted) return;
    // The hand-over is what the steering hint asks for: it and its slow motion end here.
    if (auto* tutorial = PanelManager::GetPanel<TutorialPanelController>()) tutorial->CloseIfShown();
    if (isMagnetControlling) StartGunControl();
    else StartMagnetControl();
}

void GameController::StartGunControl() {
    if (GamePlayPanel* panel = PanelManager::GetPanel<GamePlayPanel>()) panel->ShowSlider();
    if (PlayerController* p = player.get()) p->SetSplineSpeed(splineFollowerGunSpeed);
    SetPriority(magnetCam, 5);
    SetPriority(gunCam, 10);
    isMagnetControlling = false;
    // StartControl is called once on either path: by the routine after the last piece has moved,
    // or right here when nothing was caught.
    if (!collectedAmmoList.empty()) StartRoutine(MoveBulletsToPlayer());  // it hands over when done
    else if (PlayerController* p = player.get()) p->StartControl();
}

// Mirror of StartGunControl, but with no ammo to move: pieces that did not fit the gun are still
// in collectedAmmoList and count towards the magnet's capacity.
void GameController::StartMagnetControl() {
    if (GamePlayPanel* panel = PanelManager::GetPanel<GamePlayPanel>()) panel->CloseSlider();
    if (PlayerController* p = player.get()) p->SetSplineSpeed(splineFollowerSpeed);
    SetPriority(gunCam, 5);
    SetPriority(magnetCam, 10);
    isMagnetControlling = true;
    if (Core::MagnetController* m = magnet.get()) m->StartControl();
}

void GameController::StartLevelEndControl() {
    if (levelEndStarted) return;
    if (GamePlayPanel* panel = PanelManager::GetPanel<GamePlayPanel>()) {
        const float slowest = levelEndMagnetIntervals.empty() ? 0.f : levelEndMagnetIntervals.front();
        panel->ShowLevelEndPowerText(GetLevelEndMagnetInterval(), slowest);
        panel->CloseSlider();
    }
    SetPriority(levelEndCam, 100);
    levelEndStarted = true;

    Core::MagnetController* m = magnet.get();
    PlayerController* p = player.get();
    rm::GameObject* gun = p ? p->currentGun.get() : nullptr;
    GunController* gunController = gun ? gun->GetComponent<GunController>() : nullptr;
    EndGameMagnetController* target = gunController ? gunController->GetMagnet() : nullptr;
    if (m && gun && magnetModel) {
        rm::Transform& magnetTransform = m->transform();
        rm::GameObject* copy = rm::Instantiate(*magnetModel, magnetTransform.position(), rm::Quat(1, 0, 0, 0));
        copy->transform().SetLocalScale(magnetTransform.localScale());
        copy->transform().SetRotation(magnetTransform.rotation());
        copy->transform().SetParent(&gun->transform(), true);
        if (target) {
            const float time = levelEndSlowTime - 0.5f;
            rm::Transform& to = target->transform();
            rm::tween::LocalMove(copy->transform(), to.localPosition(), time);
            rm::tween::LocalRotate(copy->transform(), to.localEulerAngles(), time);
            rm::tween::Scale(copy->transform(), to.localScale(), time);
        }
    }
    if (isMagnetControlling) StartGunControl();  // what the magnet holds still goes into the gun
    if (m) m->gameObject().SetActive(false);
}

void GameController::AdjustLevelStartControls() {
    SetPriority(levelStartCam, 0);
    if (PlayerController* p = player.get()) {
        p->MoveToStartPosition();
        // The magnet takes its track speed on this frame; the character sets off with it, so it
        // neither runs ahead during the start panel nor stands still while the magnet leaves.
        p->SetSplineSpeed(splineFollowerSpeed);
    }
}
