#pragma once
// IdleCameraController: the arcade-idle map's camera. Each frame it places its object (a virtual
// camera with no targets) so that the walkable map and every zone with its pile, building and
// signs stand inside the screen at the camera's fixed downward tilt, whatever the screen's shape:
// from a tall 9:21 phone to a 16:9 window. It leaves the top and bottom edges free for the
// gameplay panel's counters.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/math.h"

class IdleCameraController : public rm::Behaviour {
    RM_COMPONENT(IdleCameraController)
public:
    /// How tall the things on the map stand (buildings, signs, a full stack): kept in view too.
    static constexpr float kMapHeight = 2.8f;

    // Editor-set.
    float pitch = 52.f;         // degrees the camera looks down
    float topMargin = 0.2f;     // share of the screen's height kept free at the top
    float bottomMargin = 0.08f; // and at the bottom
    float sideMargin = 0.03f;   // and at each side

    void Start() override;
    void LateUpdate() override;

    /// The points kept in view: the map's corners and the corners of everything on it (found on
    /// the first frame).
    const std::vector<rm::Vec3>& kept() const { return kept_; }

    /// Where the camera stands to frame POINTS at ASPECT (width over height) with vertical field
    /// of view FOV degrees.
    rm::Vec3 Framing(const std::vector<rm::Vec3>& points, float aspect, float fov) const;
    /// Every one of the points inside the margins, seen from AT.
    bool Frames(const rm::Vec3& at, const std::vector<rm::Vec3>& corners, float aspect, float fov) const;

private:
    std::vector<rm::Vec3> kept_;
    // The last framing and everything it was worked out from: the search takes a few hundred
    // looks at every kept point, and in most frames nothing it depends on has changed.
    struct FramingInputs {
        float aspect, fov, pitch, topMargin, bottomMargin, sideMargin;
    };
    bool framed_ = false;
    FramingInputs framedFor_{};
    std::vector<rm::Vec3> framedPoints_;
    rm::Vec3 framedAt_{0, 0, 0};
};
