// GameController: the caught ammo between magnet and gun, the feedback of each shot, damage
// numbers, and money and XP on their way to the counters and the store.

#include <algorithm>
#include <cmath>

#include "flow/game_controller.h"
#include "foundation/audio_event.h"
#include "foundation/data.h"
#include "foundation/number_format.h"
#include "foundation/quorl.h"
#include "foundation/quorl_extensions.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "platform/tween/value_tweens.h"
#include "player/magnet_controller.h"
#include "player/negative_magnet_controller.h"
#include "player/player_controller.h"
#include "shootables/high_score_controller.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

using rm::PlayerPrefs;

// New pieces go to the back, so the front of the list is the oldest catch.
void GameController::AddCollectedAmmoList(rm::GameObject& ammo) {
    QuorlSDK::Quorl::VibrateSoft();
    QuorlExtensions::QX_PlaySound(magnetPullSound);
    collectedAmmoList.push_back(&ammo);
    if (Core::MagnetController* m = magnet.get()) m->UpdateCapacityText(static_cast<int>(collectedAmmoList.size()));
}

// Hands over one piece per frame, then trims the list and gives control to the gun. If ten are
// held and the gun reports full after six, six leave and four stay.
rm::Routine GameController::MoveBulletsToPlayer() {
    std::size_t moved = 0;
    // An index and a fresh size are used because the list can change while the routine waits
    // between frames.
    for (std::size_t i = 0; i < collectedAmmoList.size(); ++i) {
        PlayerController* p = player.get();
        if (!p || p->IsGunFull()) continue;  // what does not fit stays on the magnet
        ++moved;
        // A piece that no longer exists still counts as moved, so its entry is cleared too.
        if (rm::GameObject* piece = collectedAmmoList[i].get()) p->MoveAmmoToHolder(*piece, bulletMovementTime);
        co_await rm::NextFrame();
    }
    // The minimum keeps the erase inside the list if it became shorter during the waits.
    collectedAmmoList.erase(collectedAmmoList.begin(),
                            collectedAmmoList.begin() + static_cast<std::ptrdiff_t>(std::min(moved, collectedAmmoList.size())));
    // StartGunControl leaves this call to the routine when ammo is held, so it must run even if
    // nothing fitted.
    if (PlayerController* p = player.get()) p->StartControl();
    if (Core::MagnetController* m = magnet.get()) m->UpdateCapacityText(static_cast<int>(collectedAmmoList.size()));
}

void GameController::MoveBulletToNegativeMagnet(NegativeMagnetController& negativeMagnet) {
    if (collectedAmmoList.empty()) return;
    // Copied before the erase, which would invalidate a reference into the list.
    rm::Ref<rm::GameObject> piece = collectedAmmoList.front();
    collectedAmmoList.erase(collectedAmmoList.begin());
    if (Core::MagnetController* m = magnet.get()) m->UpdateCapacityText(static_cast<int>(collectedAmmoList.size()));
    if (rm::GameObject* p = piece.get()) negativeMagnet.PullBullet(*p);
}

// Feedback only: the sound and the animation, with no bullet made here.
void GameController::Shoot() {
    QuorlExtensions::QX_PlaySound(gunShoot);
    if (PlayerController* p = player.get()) p->PlayShootAnim();
}

void GameController::ShowDamageText(const rm::Vec3& position, float power, bool playSound,
                                    const std::string& additionalText) {
    if (playSound) QuorlExtensions::QX_PlaySound(targetHit);
    if (!damageText) return;
    rm::GameObject* copy = rm::Instantiate(*damageText, position, rm::Quat(1, 0, 0, 0));
    if (auto* text = copy->GetComponentInChildren<rm::TextMesh3D>())
        text->SetText(" + " + NumberFormat::Default(power) + " " + additionalText);
    // Turns the number to the gun camera's angles, so that it can be read from there.
    if (rm::VirtualCamera* cam = gunCam.get())
        rm::tween::LocalRotate(copy->transform(), cam->transform().localEulerAngles(), 0.1f);
    rm::Ref<rm::GameObject> number = copy;
    // The move is relative: the number rises 2.5 units from where it appeared. The callback holds
    // a reference it can test, in case the copy is gone by then.
    rm::tween::MoveY(copy->transform(), 2.5f, 0.7f).SetRelative().OnComplete([number] {
        if (rm::GameObject* n = number.get()) rm::Destroy(n);
    });
}

// The raise for the scene cycle is applied once, at the top, so both display ways work with the
// final amount.
void GameController::Collect(rm::GameObject& collectable, float Amount, bool SaveCollectable, bool destroyCollectable) {
    Amount = LevelPay(Amount);
    if (moneyCollectSelection == MoneyCollectSelection::onGameObject) {
        if (GamePlayPanel* panel = PanelManager::GetPanel<GamePlayPanel>())
            panel->SlideCollectableImageOnScreen(collectable.transform().position(), collectableImagePrefab, 0.5f);
        // Not tied to this controller: a coin caught just before the scene changes still counts.
        rm::Ref<FloatVariable> session = sessionCurrency;
        rm::tween::DelayedCall(0.5f, [session, Amount, SaveCollectable] {
            if (SaveCollectable) {
                if (session) session->Value = 0;
                StoreMoney(Amount);
            } else if (session) {
                session->Value += Amount;
            }
        }, true);
    } else if (GamePlayPanel* panel = PanelManager::GetPanel<GamePlayPanel>()) {
        // The panel receives the amount and the save flag; this branch books nothing itself.
        panel->StackCollectableOnUI(collectableImagePrefab, Amount, 1, SaveCollectable);
    }
    if (destroyCollectable) {
        // Gone at once for the player; the object itself goes at the end of the frame, since
        // coins are collected from inside the frame's walks.
        rm::Tween::Kill(collectable.transform());
        collectable.SetActive(false);
        rm::Destroy(&collectable);
    }
    // In the onGameObject way this comes half a second before the money is booked, so listeners
    // still see the old sum.
    OnCollectableCollected.Raise();
}

// The amount is stored as given, without the raise that Collect applies.
void GameController::SetCollectable(float Amount) { StoreMoney(Amount); }

// Two build scenes are not counted as levels. With 7 scenes, levels 1 to 5 give 0, 6 to 10 give 1
// and 11 gives 2.
int GameController::LevelCycle() {
    const int scenes = rm::SceneManager::sceneCountInBuildSettings() - 2;
    if (scenes < 1) return 0;
    return (Data::StoredLevel(Data::Level) - 1) / scenes;
}

// With a raise of 0.5 in cycle 1, a price of 25 becomes 37.5 and is rounded to 38. Without a raise
// the price comes back unrounded.
float GameController::LevelPrice(float price) const {
    const FloatVariable* raise = priceRaise.get();
    if (!raise || price <= 0) return price;
    // Whole coins, as prices show.
    return std::round(price * (1.f + raise->Value * static_cast<float>(LevelCycle())));
}

// Unlike LevelPrice, the result keeps its fraction: 25 becomes 37.5.
float GameController::LevelPay(float amount) const {
    const FloatVariable* raise = payRaise.get();
    if (!raise || amount <= 0) return amount;
    return amount * (1.f + raise->Value * static_cast<float>(LevelCycle()));
}

void GameController::StoreMoney(float amount) {
    PlayerPrefs::SetFloat(Data::TotalCurrency, PlayerPrefs::GetFloat(Data::TotalCurrency, 0) + amount);
    PlayerPrefs::Save();
    // Raised after the write, so a listener that reads the key finds the new total.
    OnTotalMoneyChanged.Raise();
}

void GameController::CollectLevelEndMoney(int amount, const rm::Vec3& position) {
    // Rounded to whole coins after the raise: 5 at 1.5 times is 7.5, paid as 8.
    amount = static_cast<int>(std::lround(LevelPay(static_cast<float>(amount))));
    if (GamePlayPanel* panel = PanelManager::GetPanel<GamePlayPanel>()) panel->SlideCollectableImageOnScreen(position, collectableImagePrefab, 1);
    // Captures only the amount, so the payment does not depend on this controller still existing.
    rm::tween::DelayedCall(1.f, [amount] { StoreMoney(static_cast<float>(amount)); }, true);
}

// The marker is placed before completion starts; without one the level still completes.
void GameController::SetLevelEndObject(const rm::Vec3& endGameObjectPosition) {
    if (rm::GameObject* marker = highScore.get())
        if (auto* controller = marker->GetComponent<HighScoreController>()) controller->SetHighScore(endGameObjectPosition);
    LevelCompleted();
}

// Moves the picture only; no XP is added here.
void GameController::MoveXPImage(const rm::Vec3& position) {
    if (GamePlayPanel* panel = PanelManager::GetPanel<GamePlayPanel>()) panel->SlideXPImageOnScreen(position, xpImagePrefab, 0.2f);
}
