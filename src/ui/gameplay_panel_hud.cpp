// GamePlayPanel: pictures of coins and XP flying from the world to their counters, the XP bar,
// and the stacking money counter that bursts into coins a moment after the last collection.

#include <cstdlib>
#include <string>

#include "flow/game_controller.h"
#include "foundation/number_format.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "platform/tween/ui_tweens.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/gameplay_panel.h"
#include "ui/xp_bar.h"

namespace {
// Depth is dropped to 0 to keep the pictures on the flat screen plane. Without a main camera the
// world x and y are used as they are.
rm::Vec3 ScreenPoint(const rm::Vec3& world) {
    rm::Camera* camera = rm::Camera::main();
    const rm::Vec3 p = camera ? camera->WorldToScreenPoint(world) : world;
    return {p.x, p.y, 0};
}
// A missing object gives the origin, so a flight still has an end point and its completion still
// cleans up.
rm::Vec3 PositionOf(const rm::Ref<rm::GameObject>& object) {
    return object ? object->transform().position() : rm::Vec3(0, 0, 0);
}
void DestroyWhenDone(rm::Tween tween, rm::GameObject* copy) {
    // Held through a Ref because the copy can be destroyed, for example with its parent panel,
    // before the tween ends.
    rm::Ref<rm::GameObject> picture = copy;
    tween.OnComplete([picture] {
        if (rm::GameObject* p = picture.get()) rm::Destroy(p);
    });
}
// The number after the counter's leading character; a text of another form counts as 0.
float CounterValue(const std::string& text) {
    // One character cannot hold both the sign and a digit. For "+12" parsing starts after the "+"
    // and gives 12.
    if (text.size() < 2) return 0;
    const char* begin = text.c_str() + 1;
    char* end = nullptr;
    const float value = std::strtof(begin, &end);
    // An unmoved end pointer means strtof found no number at all.
    return end == begin ? 0.f : value;
}
}  // namespace

// Makes a copy of the picture under this panel. The scale is set after the parent, so it is
// relative to the panel. The caller has to destroy the copy, which the flights below do on
// arrival.
rm::GameObject* GamePlayPanel::PlacePicture(const rm::GameObject& picture, const rm::Vec3& screenPoint, float scale) {
    rm::GameObject* copy = rm::Instantiate(picture, screenPoint, rm::Quat(1, 0, 0, 0));
    copy->transform().SetParent(&transform(), true);
    copy->transform().SetLocalScale({scale, scale, scale});
    return copy;
}

void GamePlayPanel::SlideCollectableImageOnScreen(const rm::Vec3& collectablePosition,
                                                  const rm::Ref<rm::GameObject>& collectableImagePrefab, float time) {
    if (!collectableImagePrefab) return;
    rm::GameObject* copy = PlacePicture(*collectableImagePrefab, ScreenPoint(collectablePosition), 1);
    DestroyWhenDone(rm::tween::Move(copy->transform(), PositionOf(slidePoint), time), copy);
}

void GamePlayPanel::SlideXPImageOnScreen(const rm::Vec3& collectPosition,
                                         const rm::Ref<rm::GameObject>& collectableImagePrefab, float bulletMovementTime) {
    // Stops a tween still running on the bar's fill before the next XP picture sets out; this
    // happens even when no picture is given.
    if (rm::GameObject* bar = secondSlider.get())
        if (rm::GameObject* fill = bar->GetChild(0))
            if (auto* image = fill->GetComponent<rm::Image>()) rm::Tween::Kill(*image);
    // Without a picture there is no flight and so no XP, because IncrementXP is called from the
    // arrival callback.
    if (!collectableImagePrefab) return;
    rm::GameObject* copy = PlacePicture(*collectableImagePrefab, ScreenPoint(collectPosition), 1);
    rm::Ref<rm::GameObject> picture = copy;
    rm::tween::Move(copy->transform(), PositionOf(secondSlider), bulletMovementTime).OnComplete([picture] {
        // Comes before the picture check, so the XP does not depend on the picture still existing.
        if (GameController* controller = GameController::instance.get()) controller->IncrementXP();
        if (rm::GameObject* p = picture.get()) rm::Destroy(p);
    });
}

void GamePlayPanel::SetXPSlider(float fillAmount) {
    MoveXPBar(secondSlider.get(), fillAmount);
}

// The counter is the money: what it shows is credited exactly once, by its burst or, when the
// panel goes away first, at once.
void GamePlayPanel::StackCollectableOnUI(const rm::Ref<rm::GameObject>& collectableImagePrefab, float amount,
                                         float time, bool SaveCollectable) {
    rm::Text* counterText = collectableCounterText.get();
    if (!counterText) return;
    // The running sum is read back from the label: "+10" and an amount of 5 make 15. That is why
    // TakeCounterSum must reset the text as well as counterSum_.
    const float sum = CounterValue(counterText->text()) + amount;
    counterSum_ = sum;
    // The latest collection decides for the whole sum, earlier amounts included.
    counterSaves_ = SaveCollectable;
    // Marks this collection as the newest. If two arrive quickly with stamps 1 and 2, the first
    // punch ends, finds 2 and returns, and the second alone starts the wait.
    const unsigned stamp = ++counterStamp_;
    if (rm::GameObject* counter = collectableCounter.get()) counter->SetActive(true);
    counterText->SetText("+" + NumberFormat::Default(sum));
    rm::Ref<GamePlayPanel> self = this;
    rm::Ref<rm::GameObject> picture = collectableImagePrefab;
    rm::tween::PunchScale(counterText->transform(), {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1)
        .OnComplete([self, picture, time, stamp] {
            GamePlayPanel* panel = self.get();
            // A later collection restarts the wait itself; a credited counter waits no more.
            if (!panel || panel->counterStamp_ != stamp || !panel->gameObject().activeInHierarchy()) return;
            // A wait begun by an earlier collection is replaced, so a single routine is left to
            // burst the sum and the delay counts from the newest punch.
            if (panel->counterRoutine_) panel->StopRoutine(panel->counterRoutine_);
            panel->counterRoutine_ = panel->StartRoutine(panel->CounterRoutine(picture, time));
        });
}

float GamePlayPanel::TakeCounterSum() {
    const float sum = counterSum_;
    counterSum_ = 0;
    // Makes punches still running stale, so their callbacks do not start a wait for a sum that has
    // been taken.
    ++counterStamp_;
    if (rm::GameObject* counter = collectableCounter.get()) counter->SetActive(false);
    if (rm::Text* text = collectableCounterText.get()) text->SetText("+0");
    return sum;
}

namespace {
void CreditCounter(const rm::Ref<FloatVariable>& session, float sum, bool save) {
    if (save) {
        if (session) session->Value = 0;
        GameController::StoreMoney(sum);
    } else if (session) {
        session->Value += sum;
    }
}
}  // namespace

void GamePlayPanel::CreditInterruptedCounter() {
    // The wait is stopped before the sum is taken, so the routine cannot wake later and burst an
    // empty counter.
    if (counterRoutine_) StopRoutine(counterRoutine_);
    counterRoutine_ = {};
    // Also the case after a burst has taken the sum: its delayed credit is already on the way, and
    // crediting here would count the money twice.
    if (counterSum_ == 0) return;
    const bool save = counterSaves_;
    CreditCounter(sessionCurrency, TakeCounterSum(), save);
}

rm::Routine GamePlayPanel::CounterRoutine(rm::Ref<rm::GameObject> picture, float time) {
    co_await rm::WaitForSeconds(time);
    // Past its one wait the routine runs straight to its end, so the handle is cleared and later
    // collections do not try to stop it.
    counterRoutine_ = {};
    // The burst takes whatever the counter shows now, a collection still in its punch included.
    const bool save = counterSaves_;
    const float sum = TakeCounterSum();

    // Coins land on the group's second child if there is one, otherwise on the group itself.
    rm::GameObject* landing = collectable ? collectable->GetChild(1) : nullptr;
    const rm::Vec3 target = landing ? landing->transform().position() : PositionOf(collectable);
    // Without a counter image the coins start at the target and just spread out and return.
    const rm::Vec3 start = collectableCounterImage ? collectableCounterImage->transform().position() : target;
    if (picture) {
        for (int i = 0; i < 6; ++i) {
            rm::GameObject* coin = PlacePicture(*picture, start, 0.9f);
            const rm::Vec3 spread(static_cast<float>(rm::Random::Range(-75, 76)),
                                  static_cast<float>(rm::Random::Range(-75, 76)), 0);
            rm::Ref<rm::GameObject> ref = coin;
            // Two legs per coin: 0.75 s outward to a random offset, then 0.25 s to the target.
            // Both ignore the time scale, so a paused game does not leave coins hanging.
            rm::tween::Move(coin->transform(), start + spread, 0.75f).SetIgnoreTimeScale().OnComplete([ref, target] {
                rm::GameObject* c = ref.get();
                if (!c) return;
                DestroyWhenDone(rm::tween::Move(c->transform(), target, 0.25f).SetIgnoreTimeScale(), c);
            });
        }
    }
    // From here the sum is credited whatever happens: it runs in real time, on no object.
    rm::Ref<FloatVariable> session = sessionCurrency;
    // The delay equals the outward leg, so the credit comes as the coins turn towards the counter,
    // about 0.25 s before they land. The values are captured by copy because the counter has been
    // reset and may already be collecting a new sum.
    rm::tween::DelayedCall(0.75f, [session, sum, save] { CreditCounter(session, sum, save); }, true);
}
