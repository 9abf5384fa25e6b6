#pragma once
// Transform: an object's placement. Local position, rotation and scale relative to the parent;
// world values are composed through the parent chain on demand, and each is kept until the
// change stamp moves (a change of this transform, of a parent, or a new parent), so reading a
// placement again costs a comparison. A kept value is the one composing would give, bit for bit.

#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/core/component.h"
#include "platform/math/math.h"

namespace rm {

enum class Space { World, Self };

class Transform : public Component {
    RM_COMPONENT(Transform)
public:
    Transform() = default;
    Transform(const Transform& other)
        : Component(other), localPosition_(other.localPosition_), localRotation_(other.localRotation_),
          localScale_(other.localScale_) {}

    // Local placement.
    Vec3 localPosition() const { return localPosition_; }
    // Setting a placement to the one it has, bit for bit, changes nothing: no stamp moves, so
    // nothing below it composes its world placement again.
    void SetLocalPosition(const Vec3& p) {
        if (SameBits(p, localPosition_)) return;
        localPosition_ = p;
        MarkChanged();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q) { SetLocalRotationExactly(glm::normalize(q)); }
    /// Local Euler angles in degrees, each in [0, 360).
    Vec3 localEulerAngles() const { return math::QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotationExactly(math::EulerToQuat(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) {
        if (SameBits(s, localScale_)) return;
        localScale_ = s;
        MarkChanged();
    }

    // World placement.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return math::QuatToEuler(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(math::EulerToQuat(degrees)); }
    /// The world scale, ignoring the skew a rotated, non-uniformly scaled parent would add.
    Vec3 lossyScale() const;
    /// Both at once: one change of placement for the subtree to hear of, not two.
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    void SetForward(const Vec3& f) { SetRotation(math::LookRotation(f)); }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(const Vec3& world) const { return Vec3(worldToLocalMatrix() * Vec4(world, 1)); }
    /// Rotates a direction from local to world space (scale not applied).
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }
    /// Rotates and scales a vector from local to world space.
    Vec3 TransformVector(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 0)); }

    void Translate(const Vec3& delta, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void LookAt(const Vec3& worldTarget, const Vec3& up = {0, 1, 0});

    // Hierarchy (owned by the GameObjects; these forward to them).
    /// The parent's transform, or null at a root. Valid until the parent is destroyed.
    Transform* parent() const;
    /// Moves this object under PARENT (null: to the scene root). With worldPositionStays the
    /// world position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform* GetChild(std::size_t index) const;
    /// The descendant at PATH ("GunHolder/Gun1"), or null.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& other) const;

    /// Changes whenever this transform's world placement may have changed: a change of its own
    /// or of a parent, or a new parent. Caches of world poses (physics) compare it instead of
    /// composing the parent chain again. Every transform starts with a stamp of its own.
    uint64_t changeStamp() const {
        if (stampUnseen_) NoteRead();  // a seen stamp has only seen parents: nothing to walk
        return changeStamp_;
    }

private:
    friend class Instantiator;
    friend class GameObject;
    void MarkChanged();
    template <class V>
    static bool SameBits(const V& a, const V& b) { return std::memcmp(&a, &b, sizeof(V)) == 0; }
    void SetLocalRotationExactly(const Quat& q) {
        if (SameBits(q, localRotation_)) return;
        localRotation_ = q;
        MarkChanged();
    }
    void SetLocalPlacement(const Vec3& p, const Quat& q) {
        if (SameBits(p, localPosition_) && SameBits(q, localRotation_)) return;
        localPosition_ = p;
        localRotation_ = q;
        MarkChanged();
    }
    /// A stamp nobody has seen, whatever this one was: for a tree linked under a new parent
    /// without SetParent (the parent's own stamp then says nothing about it).
    void Restamp() {
        changeStamp_ = NextStamp();
        stampUnseen_ = true;
    }
    void NoteRead() const;
    static uint64_t NextStamp() { return ++stampCounter_; }
    inline static uint64_t stampCounter_ = 0;
    uint64_t changeStamp_ = NextStamp();
    // True while changeStamp_ is one nobody has seen (read directly or through world_). Such a
    // stamp already differs from every cached one, so marking again need not move it nor walk
    // the subtree. Kept so that an unseen transform has only unseen descendants.
    mutable bool stampUnseen_ = true;
    mutable uint64_t worldStamp_ = 0;  // the stamp world_ was composed at; 0: never
    mutable const Transform* worldParent_ = nullptr;
    mutable Mat4 world_{1.f};
    // The same for the world position and rotation (of a transform with a parent; a root's are
    // its local ones) and the inverse of world_.
    mutable uint64_t positionStamp_ = 0;
    mutable const Transform* positionParent_ = nullptr;
    mutable Vec3 position_{0, 0, 0};
    mutable uint64_t rotationStamp_ = 0;
    mutable const Transform* rotationParent_ = nullptr;
    mutable Quat rotation_{1, 0, 0, 0};
    mutable uint64_t inverseStamp_ = 0;
    mutable const Transform* inverseParent_ = nullptr;
    mutable Mat4 inverse_{1.f};
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace rm
