// Collision pass and ray casts on a track-like layout: colliders spread along a strip 10 units
// wide, one per 2 units of track, the moving tenth (bullets and runners) sweeping along it.
// BM_BulletRaw is the same world driven through Bullet with no engine layer; BM_CollisionNaive
// tests every pair's bounds, to show what the broad phase saves.

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace rm {
namespace {

constexpr float kStep = 0.02f;

// One collider of the layout, described once so that every variant builds the same world.
struct Piece {
    enum Kind { Gate, Coin, Obstacle, Bullet, Runner } kind;
    Vec3 position;
    float speed;  // units per second along z; 0 for the fixed ones
    int layer;
};

std::vector<Piece> TrackLayout(int n) {
    Random::InitState(42);
    std::vector<Piece> pieces;
    pieces.reserve(n);
    for (int i = 0; i < n; ++i) {
        Piece p;
        p.position = Vec3(Random::Range(-4.5f, 4.5f), 0.5f, 2.f * i + Random::Range(0.f, 2.f));
        p.speed = 0;
        p.layer = 0;
        if (i % 10 == 0) {
            const bool bullet = (i / 10) % 2 == 0;
            p.kind = bullet ? Piece::Bullet : Piece::Runner;
            p.speed = bullet ? 20.f : 8.f;
        } else if (i % 3 == 0) {
            p.kind = Piece::Obstacle;
        } else if (i % 3 == 1) {
            p.kind = Piece::Gate;
            p.layer = 9;
        } else {
            p.kind = Piece::Coin;
            p.layer = 12;
        }
        pieces.push_back(p);
    }
    return pieces;
}

float Wrap(float z, float length) { return z > length ? z - length : z; }

class Counter : public Behaviour {
    RM_COMPONENT(Counter)
public:
    Counter() = default;
    Counter(const Counter&) = default;
    void OnTriggerEnter(Collider&) override { ++heard; }
    void OnTriggerStay(Collider&) override { ++heard; }
    void OnTriggerExit(Collider&) override { ++heard; }
    int64_t heard = 0;
};

// The layout as a scene: fixed pieces grouped under sections of 50, as a level groups them.
struct TrackScene {
    explicit TrackScene(int n) : pieces(TrackLayout(n)), length(2.f * n) {
        Log::SetEcho(false);
        physics = &engine.AddSystem<PhysicsWorld>();
        Transform* section = nullptr;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            const bool moving = p.speed > 0;
            if (!moving && (i % 50 == 1 || !section))
                section = &GameObject::Create("Section")->transform();
            GameObject* o = GameObject::Create("Piece", moving ? nullptr : section);
            o->transform().SetPosition(p.position);
            o->SetLayer(p.layer);
            switch (p.kind) {
            case Piece::Gate: o->AddComponent<BoxCollider>().SetIsTrigger(true); break;
            case Piece::Coin: o->AddComponent<SphereCollider>().SetIsTrigger(true); break;
            case Piece::Obstacle: o->AddComponent<BoxCollider>(); break;
            case Piece::Bullet: {
                auto& c = o->AddComponent<SphereCollider>();
                c.SetRadius(0.2f);
                c.SetIsTrigger(true);
                break;
            }
            case Piece::Runner: o->AddComponent<CapsuleCollider>(); break;
            }
            o->AddComponent<Counter>();
            if (moving) {
                o->AddComponent<Rigidbody>().SetIsKinematic(true);
                movers.emplace_back(&o->transform());
                speeds.push_back(p.speed);
            }
        }
        // Joined, settled, and the collision tree rebuilt once, as after a level load.
        for (int i = 0; i < 4; ++i) engine.Step(kStep);
    }
    ~TrackScene() { Log::SetEcho(true); }

    void Move() {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            Transform& t = *movers[i];
            Vec3 p = t.localPosition();
            p.z = Wrap(p.z + speeds[i] * kStep, length);
            t.SetLocalPosition(p);
        }
    }

    Engine engine;
    PhysicsWorld* physics = nullptr;
    std::vector<Piece> pieces;
    std::vector<Ref<Transform>> movers;
    std::vector<float> speeds;
    float length;
};

// Our side: one fixed step of the engine's physics world after the movers' transforms moved.
// It integrates the rigid bodies (kinematic here), finds which transforms changed and brings
// their colliders' bounds up to date, runs Bullet's broad and narrow phase, sorts the contacts
// into trigger enter / stay / exit and calls the behaviours' OnTrigger hooks (one Counter on
// every collider). BM_BulletRaw at the same N is the same world with only Bullet's part.
void BM_CollisionPass(benchmark::State& state) {
    TrackScene track(static_cast<int>(state.range(0)));
    // The movers set off (a burst the world answers by rebuilding its trees), then run steadily.
    for (int i = 0; i < 5; ++i) {
        track.Move();
        track.physics->Step(kStep);
    }
    std::size_t contacts = 0, moved = 0;
    for (auto _ : state) {
        track.Move();
        track.physics->Step(kStep);
        contacts += track.physics->contactCount();
        moved += track.physics->movedLastStep();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["contacts"] = static_cast<double>(contacts) / iterations;
    state.counters["moved"] = static_cast<double>(moved) / iterations;
}
BENCHMARK(BM_CollisionPass)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The same world with nothing moving: what the dirty check costs on its own.
void BM_CollisionPassAtRest(benchmark::State& state) {
    TrackScene track(static_cast<int>(state.range(0)));
    for (auto _ : state) track.physics->Step(kStep);
    state.counters["moved"] = static_cast<double>(track.physics->movedLastStep());
}
BENCHMARK(BM_CollisionPassAtRest)->Arg(5000)->Unit(benchmark::kMicrosecond);

// --- the same world through Bullet alone ----------------------------------------------------

std::unique_ptr<btCollisionShape> ShapeOf(Piece::Kind kind) {
    switch (kind) {
    case Piece::Gate:
    case Piece::Obstacle: return std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
    case Piece::Coin: return std::make_unique<btSphereShape>(0.5f);
    case Piece::Bullet: return std::make_unique<btSphereShape>(0.2f);
    case Piece::Runner: return std::make_unique<btCapsuleShape>(0.5f, 1.f);
    }
    return nullptr;
}

bool IsTrigger(Piece::Kind kind) {
    return kind == Piece::Gate || kind == Piece::Coin || kind == Piece::Bullet;
}

struct RawWorld {
    explicit RawWorld(int n, bool addToWorld = true)
        : pieces(TrackLayout(n)),
          length(2.f * n),
          dispatcher(&config),
          world(&dispatcher, &broadphase, &config) {
        world.setForceUpdateAllAabbs(false);
        for (const Piece& p : pieces) {
            shapes.push_back(ShapeOf(p.kind));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shapes.back().get());
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                             btVector3(p.position.x, p.position.y, p.position.z)));
            o->setUserIndex(static_cast<int>(objects.size()));
            o->forceActivationState(p.speed > 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            const bool trigger = IsTrigger(p.kind);
            if (addToWorld) world.addCollisionObject(o.get(), trigger ? 1 : 2, trigger ? 3 : 1);
            objects.push_back(std::move(o));
        }
    }
    ~RawWorld() {
        for (auto& o : objects)
            if (o->getBroadphaseHandle()) world.removeCollisionObject(o.get());
    }
    void Move() {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            Piece& p = pieces[i];
            if (p.speed == 0) continue;
            p.position.z = Wrap(p.position.z + p.speed * kStep, length);
            objects[i]->getWorldTransform().setOrigin(
                btVector3(p.position.x, p.position.y, p.position.z));
        }
    }
    std::size_t Touching() {
        std::size_t count = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int c = 0; c < m->getNumContacts(); ++c)
                if (m->getContactPoint(c).getDistance() <= 0) {
                    ++count;
                    break;
                }
        }
        return count;
    }

    std::vector<Piece> pieces;
    float length;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
};

// Bullet's side alone: the movers' positions are written straight into their collision objects,
// then one performDiscreteCollisionDetection (bounds of the active objects, broad phase, narrow
// phase) and a walk over the manifolds counting the pairs that touch. No bodies are integrated,
// no transforms checked, no enter / stay / exit bookkeeping and no behaviour is called, so the
// gap to BM_CollisionPass at the same N is what the engine's layer costs.
void BM_BulletRaw(benchmark::State& state) {
    RawWorld raw(static_cast<int>(state.range(0)));
    // Bullet's trees grow lopsided when a level's colliders arrive in track order: once they
    // have settled, and once the movers have moved into the moving set, one rebuild each
    // balances them (the collision world does the same after bursts of arrivals).
    for (int i = 0; i < 3; ++i) raw.world.performDiscreteCollisionDetection();
    raw.broadphase.optimize();
    raw.Move();
    raw.world.performDiscreteCollisionDetection();
    raw.broadphase.optimize();
    std::size_t touching = 0;
    for (auto _ : state) {
        raw.Move();
        raw.world.performDiscreteCollisionDetection();  // updates the movers' bounds (active ones)
        touching += raw.Touching();
    }
    state.counters["touching"] =
        static_cast<double>(touching) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BulletRaw)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Every pair's bounds, every step: the cost the broad phase avoids.
void BM_CollisionNaive(benchmark::State& state) {
    RawWorld raw(static_cast<int>(state.range(0)), false);
    const std::size_t n = raw.objects.size();
    std::vector<btVector3> lo(n), hi(n);
    std::size_t overlapping = 0;
    for (auto _ : state) {
        raw.Move();
        for (std::size_t i = 0; i < n; ++i)
            raw.objects[i]->getCollisionShape()->getAabb(raw.objects[i]->getWorldTransform(), lo[i],
                                                         hi[i]);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j)
                if (TestAabbAgainstAabb2(lo[i], hi[i], lo[j], hi[j])) ++overlapping;
    }
    benchmark::DoNotOptimize(overlapping);
}
BENCHMARK(BM_CollisionNaive)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// 10,000 magnet-style rays per iteration: straight down from random points above the track,
// unlimited, against the gate and money-box layers.
void BM_Raycasts(benchmark::State& state) {
    TrackScene track(5000);
    std::vector<Vec3> origins(10000);
    for (Vec3& o : origins)
        o = Vec3(Random::Range(-5.f, 5.f), 10.f, Random::Range(0.f, track.length));
    const uint32_t mask = (1u << 9) | (1u << 12);
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const Vec3& o : origins) {
            RaycastHit hit;
            hits += Physics::Raycast(o, Vec3(0, -1, 0), hit, kUnlimitedDistance, mask);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(origins.size()));
    state.counters["hit_share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * origins.size());
}
BENCHMARK(BM_Raycasts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rm
