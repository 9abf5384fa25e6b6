#include "modes/merge_clicker/ball_controller.h"

#include "modes/merge_clicker/merge_clicker_game_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/transform_tweens.h"

std::string BallController::LevelName(BallLevels level) {
    static const char* const kNames[kBallLevelCount] = {"one", "two", "three", "four", "five"};
    const int i = static_cast<int>(level);
    return i >= 0 && i < kBallLevelCount ? kNames[i] : std::to_string(i);
}

void BallController::BallCreated(const rm::Vec3& creationPos, BallLevels level) {
    ballLevel = level;
    const auto index = static_cast<std::size_t>(level);
    // A level beyond the end of ballMaterials leaves the material's colour as it is.
    if (rm::MeshRenderer* renderer = GetComponent<rm::MeshRenderer>())
        if (index < ballMaterials.size()) renderer->material().SetColor(ballMaterials[index]);
    if (rm::TextMesh3D* text = ballLevelText.get()) text->SetText(LevelName(level));
    movementStartPos = creationPos;
}

void BallController::StartBallMovement(float speed) {
    StopBallMovement();
    // Speed-based, the jump's way is up and down again: a lower jump keeps the time of a full one
    // (and with it the income a second) by going slower along its shorter way.
    const float way = jumpPower > 0 ? speed * jumpPower / kJumpPower : speed;
    ballMovement = rm::tween::Jump(transform(), movementStartPos, jumpPower, 1, way)
                       .SetSpeedBased()
                       .SetLoops(-1)
                       .SetTimeScale(jumpTimeScale_);
    phase_ = 0;
}

void BallController::StopBallMovement() {
    ballMovement.Kill();
    ballMovement = {};
}

void BallController::IncreaseSpeed() { SetJumpTimeScale(2); }
void BallController::DecreseSpeed() { SetJumpTimeScale(1); }

void BallController::SetJumpTimeScale(float scale) {
    // Stored as well as applied, so a jump started later takes it over.
    jumpTimeScale_ = scale;
    ballMovement.SetTimeScale(scale);
}

void BallController::DestroyBall() {
    StopBallMovement();
    rm::Destroy(&gameObject());
}

// The jump's clock, kept alongside the tween's: a whole jump gone by is a landing.
void BallController::Update() {
    const float duration = ballMovement.Duration();  // 0 before the tween starts and once it ends
    if (duration <= 0) return;
    // With a duration of 0.5, a scale of 2 and a frame of 0.1 s, the phase grows by 0.4 of a jump.
    phase_ += rm::Time::deltaTime() * jumpTimeScale_ / duration;
    // A loop, because one long frame can span several jumps: a phase of 2.3 pays two landings and
    // keeps 0.3.
    while (phase_ >= 1) {
        phase_ -= 1;
        ++landings_;
        if (MergeClickerGameController* game = MergeClickerGameController::instance.get()) game->BallLanded(*this);
    }
}
