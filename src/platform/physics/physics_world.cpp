#include "platform/physics/physics_world.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/ray_shapes.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_contacts.h"

namespace rm {

namespace {

// Broad-phase groups: two solid colliders never make a contact that counts, so Bullet is told
// not to pair them at all.
constexpr int kTriggerGroup = 1;
constexpr int kSolidGroup = 2;

btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
    switch (s.kind) {
    case ColliderShape::Kind::Box: return std::make_unique<btBoxShape>(ToBt(s.halfExtents));
    case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(s.radius);
    case ColliderShape::Kind::Capsule: {
        const float height = 2 * s.halfSegment;
        if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(s.radius, height);
        if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, height);
        return std::make_unique<btCapsuleShape>(s.radius, height);
    }
    }
    return nullptr;
}

// The object's world placement with its lossy scale, composed the way Transform composes it.
struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    bool operator==(const Pose&) const = default;
};

Pose WorldPose(const Transform& t) {
    Pose p{t.localPosition(), t.localRotation(), t.localScale()};
    for (const Transform* up = t.parent(); up; up = up->parent()) {
        const Quat r = up->localRotation();
        const Vec3 s = up->localScale();
        p.position = r * (s * p.position) + up->localPosition();
        p.rotation = r * p.rotation;
        p.scale *= s;
    }
    return p;
}

// Our AABBs are brought up to date as colliders move; Bullet's own pass over every object
// would only repeat that.
class CollisionWorld final : public btCollisionWorld {
public:
    using btCollisionWorld::btCollisionWorld;
    void updateAabbs() override {}
};

}  // namespace

struct PhysicsWorld::Impl {
    struct Entry {
        // What the dirty check of every step reads comes first, on one cache line.
        // The collider's own transform. Raw, and kept exact: a collider leaves (Release) before
        // its object and transform can go.
        const Transform* transform = nullptr;
        uint64_t stamp = 0;      // the transform's change stamp when its pose was last read
        uint64_t lastMoved = 0;  // the step it last moved in
        bool inWorld = false;
        int watch = -1;  // its place in `watching` while in the world
        Ref<Collider> collider;
        uint64_t order = 0;  // when the collider first joined; orders contacts and ties
        std::unique_ptr<btCollisionObject> object;
        std::unique_ptr<btCollisionShape> shape;
        Pose pose;
        Vec3 center{0, 0, 0};  // the collider's centre as of its last reshape
        PlacedShape placed;
        bool trigger = false;
        bool queued = false;
        bool reshaped = false;  // centre, size or kind changed since the last step
        bool awake = false;
        // The attached body, looked up once per step and only for colliders in a contact.
        uint64_t bodyStep = 0;
        Ref<Rigidbody> body;
    };

    Impl() : dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration) {
        world.setForceUpdateAllAabbs(false);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    CollisionWorld world;

    std::vector<Entry> entries;
    // The entries in the world, in slot order, with a copy of what the dirty check of every
    // step reads: a pass over these few bytes each instead of over the whole entries.
    struct Watched {
        const Transform* transform;
        uint64_t stamp;
        uint64_t lastMoved;
        int slot;
    };
    std::vector<Watched> watching;
    void StartWatching(int slot);
    void StopWatching(int slot);
    void Mirror(const Entry& e) {
        if (e.watch < 0) return;
        watching[static_cast<std::size_t>(e.watch)].stamp = e.stamp;
        watching[static_cast<std::size_t>(e.watch)].lastMoved = e.lastMoved;
    }
    std::vector<int> freeSlots;
    std::size_t inWorldCount = 0;  // entries in the collision world
    std::vector<int> queue;        // slots whose membership is sampled at the next step
    std::vector<int> awake;        // slots moved since the last narrow phase
    std::vector<Ref<Rigidbody>> bodies;
    TriggerContacts contacts;
    uint64_t nextOrder = 1;
    uint64_t stepIndex = 0;
    std::size_t moved = 0;
    // Bullet keeps resting colliders in one tree and moving ones in another, and inserts into
    // them greedily. Many arrivals in track order (a level loading, a crowd starting to run or
    // coming to rest) make a lopsided tree that its incremental upkeep takes hundreds of steps
    // to mend, and every moving collider pays for its depth. So after such a burst both trees
    // are rebuilt, at once and again when the arrivals have settled into their tree.
    std::size_t arrivals = 0;  // joins, starts and stops of this step
    uint64_t rebuildAt = 0;

    // Bullet's own rebuild splits top-down only down to 128 leaves and pairs the rest bottom-up,
    // a search of every pair for every join: most of a step that rebuilds a level's tree. Split
    // top-down all the way to a handful of leaves instead.
    static constexpr int kBottomUpLeaves = 8;
    void Rebuild() {
        for (btDbvt& tree : broadphase.m_sets) tree.optimizeTopDown(kBottomUpLeaves);
    }

    bool Valid(int slot) const { return slot >= 0 && slot < static_cast<int>(entries.size()); }
    /// The collider in SLOT if it is still the one that joined with ORDER.
    Collider* Side(int slot, uint64_t order) const {
        return Valid(slot) && entries[slot].order == order ? entries[slot].collider.get() : nullptr;
    }
    bool StillSimulated(int slot, uint64_t order) const {
        return Side(slot, order) && entries[slot].inWorld;
    }

    void Integrate(float dt, const Vec3& gravity);
    void ApplyMembership();
    void Join(int slot);
    void Leave(int slot);
    bool Sync(int slot, bool force);
    void Wake(int slot);
    void FindContacts(std::vector<ContactKey>& out);
    Rigidbody* BodyOf(int slot);
    void Notify(GameObject& target, int otherSlot, uint64_t otherOrder, ContactKind kind);
    std::vector<Ref<Behaviour>> spareReceivers;
    struct NearestHit;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Colliders and bodies that outlive the world (a world dropped before its scene) forget it.
    for (auto& e : impl_->entries) {
        if (Collider* c = e.collider.get()) c->slot_ = -1;
        if (e.inWorld) impl_->world.removeCollisionObject(e.object.get());
    }
    for (auto& b : impl_->bodies)
        if (Rigidbody* r = b.get()) r->listed_ = false;
}

PhysicsWorld* PhysicsWorld::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::Require(std::string_view who) {
    PhysicsWorld* world = Find();
    static bool told = false;
    if (!world && !told && Engine::TryCurrent()) {
        told = true;
        Log::Error(std::string(who) +
                   " found no collision world and takes no part in physics; add one with "
                   "engine.AddSystem<PhysicsWorld>() before the scene loads");
    }
    return world;
}

void PhysicsWorld::AfterFixedStep(Engine&) { Step(Time::fixedDeltaTime()); }

std::size_t PhysicsWorld::colliderCount() const { return impl_->inWorldCount; }
std::size_t PhysicsWorld::contactCount() const { return impl_->contacts.count(); }
std::size_t PhysicsWorld::movedLastStep() const { return impl_->moved; }

// --- components joining and leaving ------------------------------------------------------

void PhysicsWorld::Queue(Collider& collider, bool reshaped) {
    Impl& m = *impl_;
    if (collider.slot_ < 0) {
        int slot;
        if (!m.freeSlots.empty()) {
            slot = m.freeSlots.back();
            m.freeSlots.pop_back();
        } else {
            slot = static_cast<int>(m.entries.size());
            m.entries.emplace_back();
        }
        Impl::Entry& e = m.entries[slot];
        e = Impl::Entry{};
        e.collider = &collider;
        e.transform = &collider.transform();
        e.order = m.nextOrder++;
        e.object = std::make_unique<btCollisionObject>();
        e.object->setUserIndex(slot);
        collider.slot_ = slot;
    }
    Impl::Entry& e = m.entries[collider.slot_];
    e.reshaped = e.reshaped || reshaped;
    if (!e.queued) {
        e.queued = true;
        m.queue.push_back(collider.slot_);
    }
}

void PhysicsWorld::Release(Collider& collider) {
    Impl& m = *impl_;
    const int slot = collider.slot_;
    collider.slot_ = -1;
    if (!m.Valid(slot)) return;
    m.Leave(slot);
    // Queued or awake mentions of the slot find an empty entry and pass over it.
    m.entries[slot] = Impl::Entry{};
    m.freeSlots.push_back(slot);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    impl_->bodies.emplace_back(&body);
    body.listed_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    auto& list = impl_->bodies;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Id() == body.Id()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    body.listed_ = false;
}

void PhysicsWorld::Impl::Integrate(float dt, const Vec3& gravity) {
    for (std::size_t i = 0; i < bodies.size();) {
        Rigidbody* r = bodies[i].get();
        if (!r) {
            bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (r->isActiveAndEnabled()) r->Integrate(dt, gravity);
        ++i;
    }
}

void PhysicsWorld::Impl::ApplyMembership() {
    // A level's colliders arrive in track order, and Bullet's greedy inserts in that order build
    // a tree as deep as the track is long. Shuffled (the same way every run), they build a
    // shallow one.
    if (queue.size() >= 64)
        std::sort(queue.begin(), queue.end(), [](int a, int b) {
            return static_cast<uint32_t>(a) * 2654435761u < static_cast<uint32_t>(b) * 2654435761u;
        });
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int slot = queue[i];
        Entry& e = entries[slot];
        if (!e.queued) continue;
        e.queued = false;
        Collider* c = e.collider.get();
        const bool want = c && c->isActiveAndEnabled();
        // A new trigger flag means new broad-phase groups: leave and join again.
        if (want && e.inWorld && e.trigger != c->isTrigger()) Leave(slot);
        if (want && !e.inWorld)
            Join(slot);
        else if (!want && e.inWorld)
            Leave(slot);
        else if (e.inWorld && e.reshaped)
            Sync(slot, true);
        e.reshaped = false;
    }
    queue.clear();
}

void PhysicsWorld::Impl::Join(int slot) {
    Entry& e = entries[slot];
    e.trigger = e.collider->isTrigger();
    Sync(slot, true);
    const int group = e.trigger ? kTriggerGroup : kSolidGroup;
    const int mask = e.trigger ? (kTriggerGroup | kSolidGroup) : kTriggerGroup;
    world.addCollisionObject(e.object.get(), group, mask);
    ++arrivals;
    e.inWorld = true;
    ++inWorldCount;
    StartWatching(slot);
}

void PhysicsWorld::Impl::StartWatching(int slot) {
    Entry& e = entries[slot];
    const auto at = std::lower_bound(watching.begin(), watching.end(), slot,
                                     [](const Watched& w, int s) { return w.slot < s; });
    const auto index = static_cast<std::size_t>(at - watching.begin());
    watching.insert(at, {e.transform, e.stamp, e.lastMoved, slot});
    for (std::size_t i = index; i < watching.size(); ++i)
        entries[static_cast<std::size_t>(watching[i].slot)].watch = static_cast<int>(i);
}

void PhysicsWorld::Impl::StopWatching(int slot) {
    Entry& e = entries[slot];
    if (e.watch < 0) return;
    const auto index = static_cast<std::size_t>(e.watch);
    watching.erase(watching.begin() + e.watch);
    e.watch = -1;
    for (std::size_t i = index; i < watching.size(); ++i)
        entries[static_cast<std::size_t>(watching[i].slot)].watch = static_cast<int>(i);
}

void PhysicsWorld::Impl::Leave(int slot) {
    Entry& e = entries[slot];
    if (!e.inWorld) return;
    world.removeCollisionObject(e.object.get());
    e.inWorld = false;
    --inWorldCount;
    StopWatching(slot);
}

void PhysicsWorld::Impl::Wake(int slot) {
    Entry& e = entries[slot];
    e.object->forceActivationState(ACTIVE_TAG);
    if (!e.awake) {
        e.awake = true;
        awake.push_back(slot);
    }
}

// The dirty check: one composed pose and one comparison for a collider that did not move.
bool PhysicsWorld::Impl::Sync(int slot, bool force) {
    Entry& e = entries[slot];
    // Untouched since the last look (nor any parent): the pose cannot have changed.
    const uint64_t stamp = e.transform->changeStamp();
    if (!force && stamp == e.stamp) {
        if (e.lastMoved + 1 == stepIndex) ++arrivals;  // comes to rest in the fixed tree
        return false;
    }
    e.stamp = stamp;
    const Pose pose = WorldPose(*e.transform);
    const bool reshape = force || pose.scale != e.pose.scale;
    if (!reshape && pose == e.pose) {
        Mirror(e);
        if (e.lastMoved + 1 == stepIndex) ++arrivals;  // comes to rest in the fixed tree
        return false;
    }
    if (e.lastMoved + btDbvtBroadphase::STAGECOUNT < stepIndex) ++arrivals;  // leaves it
    e.lastMoved = stepIndex;
    Mirror(e);
    if (reshape) {
        const Collider& c = *e.collider;
        e.center = c.center();
        const ColliderShape s = c.ScaledShape(pose.scale);
        if (!e.shape || !(s == e.placed.shape)) {
            std::unique_ptr<btCollisionShape> shape = MakeShape(s);
            e.object->setCollisionShape(shape.get());
            e.shape = std::move(shape);
            e.placed.shape = s;
        }
    }
    e.pose = pose;
    e.placed.center = pose.position + pose.rotation * (pose.scale * e.center);
    e.placed.rotation = pose.rotation;
    e.object->setWorldTransform(btTransform(ToBt(pose.rotation), ToBt(e.placed.center)));
    if (e.inWorld) world.updateSingleAabb(e.object.get());
    Wake(slot);
    return true;
}

Rigidbody* PhysicsWorld::Impl::BodyOf(int slot) {
    Entry& e = entries[slot];
    if (e.bodyStep != stepIndex) {
        e.bodyStep = stepIndex;
        Rigidbody* r = e.collider ? e.collider->attachedRigidbody() : nullptr;
        // A disabled body is no body: its colliders count as fixed ones.
        e.body = r && r->enabled() ? r : nullptr;
    }
    return e.body.get();
}

void PhysicsWorld::Impl::FindContacts(std::vector<ContactKey>& out) {
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(i);
        bool touching = false;
        for (int p = 0; p < pm->getNumContacts() && !touching; ++p)
            touching = pm->getContactPoint(p).getDistance() <= 0;
        if (!touching) continue;
        int a = pm->getBody0()->getUserIndex();
        int b = pm->getBody1()->getUserIndex();
        if (!Valid(a) || !Valid(b) || !entries[a].inWorld || !entries[b].inWorld) continue;
        if (!entries[a].trigger && !entries[b].trigger) continue;
        Rigidbody* ra = BodyOf(a);
        Rigidbody* rb = BodyOf(b);
        if (!ra && !rb) continue;
        if (ra == rb) continue;  // two colliders of one body
        if (entries[a].order > entries[b].order) std::swap(a, b);
        out.push_back({entries[a].order, entries[b].order, a, b});
    }
}

// Every behaviour of TARGET hears of the other side, enabled or not; an object that a handler
// deactivated or destroyed hears nothing more, and a destroyed other side ends the notice.
void PhysicsWorld::Impl::Notify(GameObject& target, int otherSlot, uint64_t otherOrder,
                                ContactKind kind) {
    if (!target.activeInHierarchy()) return;
    // The list's storage is kept from notice to notice; a notice given inside a handler (none
    // is today) would simply make a list of its own.
    std::vector<Ref<Behaviour>> receivers = std::move(spareReceivers);
    receivers.clear();
    for (const auto& component : target.components())
        if (auto* b = ComponentCast<Behaviour>(component.get())) receivers.emplace_back(b);
    for (const Ref<Behaviour>& ref : receivers) {
        Behaviour* b = ref.get();
        if (!b) continue;
        if (!b->gameObject().activeInHierarchy()) break;
        Collider* other = Side(otherSlot, otherOrder);
        if (!other) break;
        switch (kind) {
        case ContactKind::Enter: b->OnTriggerEnter(*other); break;
        case ContactKind::Stay: b->OnTriggerStay(*other); break;
        case ContactKind::Exit: b->OnTriggerExit(*other); break;
        }
    }
    spareReceivers = std::move(receivers);
}

// --- the step ----------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    Impl& m = *impl_;
    ++m.stepIndex;
    m.Integrate(dt, gravity_);
    m.arrivals = 0;
    m.ApplyMembership();
    m.moved = 0;
    // The dirty check waits on memory, not arithmetic: each transform's stamp is fetched a few
    // entries ahead of its turn.
    // Sync changes no membership, so the list stays where it is.
    const Impl::Watched* watched = m.watching.data();
    const std::size_t count = m.watching.size();
    const uint64_t lastStep = m.stepIndex - 1;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 8 < count) __builtin_prefetch(watched[i + 8].transform);
        const Impl::Watched& w = watched[i];
        // Most colliders did not move: their stamp is the one last read, and that is all Sync
        // would find out, at the price of a call.
        if (w.transform->changeStamp() == w.stamp) {
            if (w.lastMoved == lastStep) ++m.arrivals;  // comes to rest in the fixed tree
            continue;
        }
        if (m.Sync(w.slot, false)) ++m.moved;
    }

    m.world.performDiscreteCollisionDetection();
    for (int slot : m.awake) {
        Impl::Entry& e = m.entries[slot];
        e.awake = false;
        // Pairs of two unmoved colliders keep what Bullet last found for them: nothing changed.
        if (e.object) e.object->forceActivationState(ISLAND_SLEEPING);
    }
    m.awake.clear();
    const bool burst = m.arrivals >= 64 && m.arrivals * 32 >= m.inWorldCount;
    if (burst) m.rebuildAt = m.stepIndex + btDbvtBroadphase::STAGECOUNT + 1;
    if (burst || m.stepIndex == m.rebuildAt) m.Rebuild();
    m.arrivals = 0;

    m.FindContacts(m.contacts.BeginStep());
    const std::vector<ContactEvent>& events = m.contacts.EndStep(
        [&m](int slot, uint64_t order) { return m.StillSimulated(slot, order); });

    // Handlers may add, move, disable or destroy anything, so each notice looks both sides up
    // again and holds no entry across a call.
    for (const ContactEvent& ev : events) {
        for (int turn = 0; turn < 2; ++turn) {
            const int self = turn == 0 ? ev.key.slotA : ev.key.slotB;
            const uint64_t selfOrder = turn == 0 ? ev.key.orderA : ev.key.orderB;
            const int other = turn == 0 ? ev.key.slotB : ev.key.slotA;
            const uint64_t otherOrder = turn == 0 ? ev.key.orderB : ev.key.orderA;
            Collider* c = m.Side(self, selfOrder);
            if (!c || !m.Side(other, otherOrder)) continue;
            // A body on a parent hears its colliders' contacts too.
            Rigidbody* body = m.BodyOf(self);
            Ref<GameObject> bodyOwner;
            if (body && &body->gameObject() != &c->gameObject()) bodyOwner = &body->gameObject();
            m.Notify(c->gameObject(), other, otherOrder, ev.kind);
            if (GameObject* o = bodyOwner.get()) m.Notify(*o, other, otherOrder, ev.kind);
        }
    }
}

void PhysicsWorld::SyncTransforms() {
    Impl& m = *impl_;
    m.ApplyMembership();
    for (std::size_t slot = 0; slot < m.entries.size(); ++slot)
        if (m.entries[slot].inWorld) m.Sync(static_cast<int>(slot), false);
}

// --- ray casts ---------------------------------------------------------------------------

struct PhysicsWorld::Impl::NearestHit final : btBroadphaseRayCallback {
    const Impl* m = nullptr;
    Vec3 origin, dir;
    float best = 0;
    uint32_t mask = 0;
    bool triggers = true;
    int slot = -1;
    Vec3 normal{0, 0, 0};

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int s = object->getUserIndex();
        if (!m->Valid(s)) return true;
        const auto& e = m->entries[s];
        const Collider* c = e.collider.get();
        if (!c || !e.inWorld) return true;
        if (e.trigger && !triggers) return true;
        if (!(mask & (1u << (c->gameObject().layer() & 31)))) return true;
        float d;
        Vec3 n;
        if (!RayEnters(e.placed, origin, dir, best, d, n)) return true;
        // Equal distances go to the older collider, so the answer never depends on tree order.
        if (slot >= 0 && d == best && m->entries[slot].order < e.order) return true;
        best = d;
        slot = s;
        normal = n;
        return true;
    }
};

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                           float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction triggers) const {
    Impl& m = *impl_;
    const float len = glm::length(direction);
    if (!(len > 1e-12f) || !(maxDistance > 0) || m.inWorldCount == 0) return false;
    const Vec3 dir = direction / len;

    // An unlimited ray only needs to reach past everything there is.
    btVector3 lo, hi;
    m.broadphase.getBroadphaseAabb(lo, hi);
    const Vec3 mid((lo.x() + hi.x()) * 0.5f, (lo.y() + hi.y()) * 0.5f, (lo.z() + hi.z()) * 0.5f);
    const Vec3 half((hi.x() - lo.x()) * 0.5f, (hi.y() - lo.y()) * 0.5f, (hi.z() - lo.z()) * 0.5f);
    const float reach = glm::length(origin - mid) + glm::length(half) + 1;
    // The broad phase rejects boxes that only touch the end of the ray: reach a little farther.
    const float length = std::min(maxDistance, reach) * 1.0001f + 0.001f;

    Impl::NearestHit cb;
    cb.m = &m;
    cb.origin = origin;
    cb.dir = dir;
    cb.best = maxDistance;
    cb.mask = layerMask;
    cb.triggers = triggers == QueryTriggerInteraction::Collide ||
                  (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
    for (int a = 0; a < 3; ++a) {
        cb.m_rayDirectionInverse[a] = dir[a] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[a];
        cb.m_signs[a] = cb.m_rayDirectionInverse[a] < 0;
    }
    cb.m_lambda_max = length;
    m.broadphase.rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
    if (cb.slot < 0) return false;

    Collider* c = m.entries[cb.slot].collider.get();
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    hit.distance = cb.best;
    hit.point = origin + dir * cb.best;
    hit.normal = cb.normal;
    return true;
}

}  // namespace rm
