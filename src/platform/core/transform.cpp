#include "platform/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace rm {

namespace {
Mat4 LocalMatrix(const Vec3& p, const Quat& r, const Vec3& s) {
    Mat4 m = glm::mat4_cast(r);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vec4(p, 1);
    return m;
}
const Transform* ParentOf(const Transform& t) {
    const GameObject* p = t.gameObject().parent();
    return p ? &p->transform() : nullptr;
}
}  // namespace

// Kept until the stamp moves: the stamp changes with every change of this transform's or a
// parent's placement, so an equal stamp (under the same parent) means the same matrix. The
// parent is checked too because the scene code links new trees without going through SetParent.
Mat4 Transform::localToWorldMatrix() const {
    const Transform* p = ParentOf(*this);
    if (worldStamp_ == changeStamp_ && worldParent_ == p) return world_;
    const Mat4 local = LocalMatrix(localPosition_, localRotation_, localScale_);
    world_ = p ? p->localToWorldMatrix() * local : local;
    worldStamp_ = changeStamp_;
    NoteRead();
    worldParent_ = p;
    return world_;
}

Mat4 Transform::worldToLocalMatrix() const {
    const Transform* p = ParentOf(*this);
    if (inverseStamp_ == changeStamp_ && inverseParent_ == p) return inverse_;
    inverse_ = glm::inverse(localToWorldMatrix());
    inverseStamp_ = changeStamp_;
    inverseParent_ = p;
    return inverse_;
}

Vec3 Transform::position() const {
    const Transform* p = ParentOf(*this);
    if (!p) return localPosition_;
    if (positionStamp_ == changeStamp_ && positionParent_ == p) return position_;
    position_ = p->TransformPoint(localPosition_);
    positionStamp_ = changeStamp_;
    NoteRead();
    positionParent_ = p;
    return position_;
}

void Transform::SetPosition(const Vec3& world) {
    const Transform* p = ParentOf(*this);
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetPositionAndRotation(const Vec3& world, const Quat& worldRotation) {
    const Transform* p = ParentOf(*this);
    const Vec3 local = p ? p->InverseTransformPoint(world) : world;
    SetLocalPlacement(local, glm::normalize(p ? glm::inverse(p->rotation()) * worldRotation : worldRotation));
}

// A transform whose stamp nobody has seen since it last moved has, by the rule NoteRead keeps,
// only such descendants: all of them already differ from any cache, so the walk stops there.
// That makes a second change in the same frame (follower, then controller, then animation) cost
// nothing below the first transform somebody looked at in between.
void Transform::MarkChanged() {
    if (stampUnseen_) return;
    changeStamp_ = NextStamp();
    stampUnseen_ = true;
    if (!IsAttached()) return;
    for (const auto& child : gameObject().children_) child->transform().MarkChanged();
}

// A read of this stamp (or of world_, which a parent's change also spoils) counts as a read of
// every parent's too: otherwise a parent left unseen would swallow its next change before it
// reached us. Stops at the first seen parent, whose own parents are seen already.
void Transform::NoteRead() const {
    for (const Transform* t = this; t && t->stampUnseen_;) {
        t->stampUnseen_ = false;
        t = t->IsAttached() ? ParentOf(*t) : nullptr;
    }
}

Quat Transform::rotation() const {
    const Transform* parent = ParentOf(*this);
    if (!parent) return localRotation_;
    if (rotationStamp_ == changeStamp_ && rotationParent_ == parent) return rotation_;
    Quat q = localRotation_;
    for (const Transform* p = parent; p; p = ParentOf(*p)) q = p->localRotation_ * q;
    rotation_ = q;
    rotationStamp_ = changeStamp_;
    NoteRead();
    rotationParent_ = parent;
    return q;
}

void Transform::SetRotation(const Quat& world) {
    const Transform* p = ParentOf(*this);
    SetLocalRotationExactly(glm::normalize(p ? glm::inverse(p->rotation()) * world : world));
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = ParentOf(*this); p; p = ParentOf(*p)) s *= p->localScale_;
    return s;
}

void Transform::Translate(const Vec3& delta, Space space) {
    if (space == Space::Self) SetPosition(position() + TransformDirection(delta));
    else SetPosition(position() + delta);
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    const Quat r = math::EulerToQuat(eulerDegrees);
    if (space == Space::Self) SetLocalRotation(localRotation_ * r);
    else SetRotation(r * rotation());
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    const Vec3 d = worldTarget - position();
    if (glm::length(d) > 1e-6f) SetRotation(math::LookRotation(d, up));
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

std::size_t Transform::childCount() const { return gameObject().childCount(); }

Transform* Transform::GetChild(std::size_t index) const {
    GameObject* c = gameObject().GetChild(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject().FindChild(path);
    return c ? &c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject().GetSiblingIndex(); }

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    auto& list = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
    const int from = self.GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == self.parent_) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("SetParent refused: " + self.name() + " cannot become a child of its own descendant " +
                   target->name());
        return;
    }
    Scene* scene = target ? target->scene_ : self.scene_;
    if (!target && !scene) {
        // A template has no scene root to move to; it stays where it is.
        Log::Error("SetParent refused: " + self.name() + " belongs to no scene, so it cannot become a root");
        return;
    }

    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = self.activeInHierarchy() && self.IsLive();

    // Take ownership out of the old parent (or scene root list).
    std::unique_ptr<GameObject> owned;
    auto& from = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == &self) { owned = std::move(*it); from.erase(it); break; }

    const bool willBeActive = self.activeSelf_ && (!target || target->activeInHierarchy()) && scene &&
                              scene->isLive();
    // Leaving activity runs while the tree still looks as it did.
    if (wasActive && !willBeActive) {
        self.parent_ = nullptr;  // detached for the moment; LeaveActive only walks down
        GameObject::HierarchyChanged();
        Engine::Current().world().LeaveActive(self);
    }

    self.parent_ = target;
    self.SetSceneRecursive(scene);
    if (target) target->children_.push_back(std::move(owned));
    else scene->roots_.push_back(std::move(owned));

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3(1);
        localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    MarkChanged();  // a new parent is a new world placement, kept or not
    if (!wasActive && willBeActive) Engine::Current().world().EnterActive(self);
}

}  // namespace rm
