#include "modes/arcade_idle/idle_camera_controller.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "modes/arcade_idle/arcade_idle_game_controller.h"
#include "modes/arcade_idle/collect_zone_controller.h"
#include "modes/arcade_idle/generate_zone_controller.h"
#include "modes/arcade_idle/max_text_controller.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_search.h"

namespace {

struct View {
    rm::Vec3 forward, up, right;
    float tanV, tanH;
};

View ViewOf(float pitch, float aspect, float fov) {
    const rm::Quat q = rm::math::EulerToQuat({pitch, 0, 0});
    const float tanV = std::tan(glm::radians(fov) * 0.5f);
    return {q * rm::Vec3{0, 0, 1}, q * rm::Vec3{0, 1, 0}, q * rm::Vec3{1, 0, 0}, tanV, tanV * aspect};
}

// The corners' span on screen as viewport fractions: x from lo.x to hi.x, y from lo.y to hi.y.
// False when a corner is behind the camera.
bool Span(const View& v, const rm::Vec3& at, const std::vector<rm::Vec3>& corners, rm::Vec2& lo, rm::Vec2& hi) {
    lo = {1e9f, 1e9f};
    hi = {-1e9f, -1e9f};
    for (const rm::Vec3& p : corners) {
        const rm::Vec3 d = p - at;
        const float z = glm::dot(d, v.forward);
        if (z <= 0.3f) return false;
        const rm::Vec2 s{0.5f + 0.5f * glm::dot(d, v.right) / (z * v.tanH), 0.5f + 0.5f * glm::dot(d, v.up) / (z * v.tanV)};
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return true;
}

std::vector<rm::Vec3> Corners(const rm::Vec3& min, const rm::Vec3& max) {
    std::vector<rm::Vec3> out;
    for (float x : {min.x, max.x})
        for (float y : {min.y, max.y})
            for (float z : {min.z, max.z}) out.push_back({x, y, z});
    return out;
}

}  // namespace

bool IdleCameraController::Frames(const rm::Vec3& at, const std::vector<rm::Vec3>& corners, float aspect, float fov) const {
    rm::Vec2 lo, hi;
    if (!Span(ViewOf(pitch, aspect, fov), at, corners, lo, hi)) return false;
    const float eps = 1e-4f;
    return lo.x >= sideMargin - eps && hi.x <= 1 - sideMargin + eps && lo.y >= bottomMargin - eps &&
           hi.y <= 1 - topMargin + eps;
}

rm::Vec3 IdleCameraController::Framing(const std::vector<rm::Vec3>& corners, float aspect, float fov) const {
    const View v = ViewOf(pitch, aspect, fov);
    rm::Vec3 min = corners.front(), max = corners.front();
    for (const rm::Vec3& p : corners) min = glm::min(min, p), max = glm::max(max, p);
    rm::Vec3 target = (min + max) * 0.5f;
    rm::Vec3 at = target - v.forward * 20.f;
    // Back off until the box fits, then centre its span in the free part of the screen; a few
    // rounds settle both.
    for (int round = 0; round < 4; ++round) {
        float nearD = 0.5f, farD = 500.f;
        for (int i = 0; i < 40; ++i) {
            const float d = 0.5f * (nearD + farD);
            (Frames(target - v.forward * d, corners, aspect, fov) ? farD : nearD) = d;
        }
        at = target - v.forward * farD;
        rm::Vec2 lo, hi;
        if (!Span(v, at, corners, lo, hi)) break;
        const rm::Vec2 mid = (lo + hi) * 0.5f;
        const rm::Vec2 want{0.5f, 0.5f * (bottomMargin + 1 - topMargin)};
        target += v.right * ((mid.x - want.x) * 2 * farD * v.tanH) + v.up * ((mid.y - want.y) * 2 * farD * v.tanV);
    }
    return at;
}

// A zone's ring and what stands on it: the pile or the building with its signs over it.
constexpr float kZoneReach = 1.4f;

void IdleCameraController::Start() {
    kept_.clear();
    const ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get();
    if (!game) return;
    const auto box = [this](const rm::Vec3& min, const rm::Vec3& max) {
        const std::vector<rm::Vec3> corners = Corners(min, max);
        kept_.insert(kept_.end(), corners.begin(), corners.end());
    };
    // The character anywhere on the map, with its stack and its full sign (which floats a little
    // nearer the camera than the character).
    box({game->mapMin.x, 0, game->mapMin.y + MaxTextController::kOffset.z},
        {game->mapMax.x, kMapHeight, game->mapMax.y});
    const rm::Vec3 reach{kZoneReach, 0, kZoneReach};
    for (const CollectZoneController* zone : rm::FindObjectsOfType<CollectZoneController>()) {
        box(zone->transform().position() - reach, zone->transform().position() + reach);
        if (const rm::Transform* pile = zone->createdResorucesParent.get())
            box(pile->position() - reach, pile->position() + reach + rm::Vec3{0, kMapHeight, 0});
    }
    for (const GenerateZoneController* zone : rm::FindObjectsOfType<GenerateZoneController>()) {
        box(zone->transform().position() - reach, zone->transform().position() + reach);
        const float signs = GenerateZoneController::kNeedHeight +
                            GenerateZoneController::kNeedStep * static_cast<float>(zone->neededResources.size());
        if (const rm::Transform* site = zone->creationZoneTarget.get())
            box(site->position() - reach, site->position() + rm::Vec3{kZoneReach, signs, kZoneReach});
    }
}

void IdleCameraController::LateUpdate() {
    if (kept_.empty()) return;  // no map
    const rm::VirtualCamera* lens = GetComponent<rm::VirtualCamera>();
    const float fov = lens ? lens->fieldOfView : 60.f;
    const float aspect = rm::Camera::aspect() > 0 ? rm::Camera::aspect() : 9.f / 16.f;
    // The same inputs, bit for bit, give the same place: it is worked out again only when one
    // of them changed (the screen's shape, the lens, a tuned margin or angle, the kept points).
    const FramingInputs inputs{aspect, fov, pitch, topMargin, bottomMargin, sideMargin};
    const bool same = framed_ && std::memcmp(&inputs, &framedFor_, sizeof inputs) == 0 &&
                      framedPoints_.size() == kept_.size() &&
                      std::memcmp(framedPoints_.data(), kept_.data(), kept_.size() * sizeof(rm::Vec3)) == 0;
    if (!same) {
        framedAt_ = Framing(kept_, aspect, fov);
        framedFor_ = inputs;
        framedPoints_ = kept_;
        framed_ = true;
    }
    transform().SetPositionAndRotation(framedAt_, rm::math::EulerToQuat({pitch, 0, 0}));
}
