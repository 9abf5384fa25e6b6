/*
 * Gives content tests a few assets and components with many kinds of member: numbers, text, an
 * enum, vectors, colours, lists, a layer mask and references. RegisterTestTypes ties members to
 * JSON keys in a library's registry, and has to run before that library reads a file naming these
 * types. Files packs path and text pairs into the list the library loads. Once a scene is built,
 * tests read the public members back to see what arrived.
 */
#pragma once
// Small component and asset types that the content tests read into.

#include <array>
#include <string>
#include <vector>

#include "platform/content/content_library.h"
#include "platform/core/behaviour.h"

namespace rm::test {

class Level : public Asset {
    RM_ASSET(Level)
public:
    int id = 0;
    float Value = 0;
};

class Wave : public Asset {
    RM_ASSET(Wave)
public:
    std::vector<int> counts;
    Ref<Level> level;
    Ref<GameObject> spawn;  // a template
};

enum class Mode { Single, Burst, Auto };

class Muzzle : public Component {
    RM_COMPONENT(Muzzle)
public:
    Color flash;
};

/// Notes what it saw in Awake so tests can check that references were ready by then.
class Gun : public Behaviour {
    RM_COMPONENT(Gun)
public:
    int capacity = 3;
    float fireRate = 1;
    bool automatic = false;
    std::string label;
    Mode mode = Mode::Single;
    Vec2 spread{};
    Vec3 offset{};
    Color tint;
    std::vector<float> ranges;
    // Fixed at two elements, so a JSON list of another length is refused: [1, 2, 3] gives
    // "expected a list of 2".
    std::array<int, 2> pair{};
    // Registered through LayerMaskField, so the JSON holds a list of layer names rather than the
    // bits themselves.
    uint32_t hitMask = 0;
    // The JSON path names an object, and the reference is to the Muzzle on it; a path to an object
    // without one is an error.
    Ref<Muzzle> muzzle;
    Ref<Transform> holder;
    Ref<GameObject> target;
    // Same C++ type as target, but the JSON is {"template": name} instead of a path.
    Ref<GameObject> bulletTemplate;
    Ref<Level> level;
    std::vector<Ref<GameObject>> targets;

    int ammo() const { return ammo_; }
    void SetAmmo(int a) { ammo_ = a; }

    bool awoken = false;
    bool muzzleReadyInAwake = false;
    void Awake() override {
        awoken = true;
        // Sampled here and kept, so a reference filled in after Awake still leaves this false.
        muzzleReadyInAwake = static_cast<bool>(muzzle);
    }

private:
    // Reached through the getter and setter pair, which is how the "ammo" key is registered.
    int ammo_ = 0;
};

/// A bullet template's internal link: the trail child.
class Bullet : public Component {
    RM_COMPONENT(Bullet)
public:
    float speed = 10;
    Ref<Transform> trail;
};

class Weapon : public Behaviour {
    RM_COMPONENT(Weapon)
public:
    int damage = 1;
};
class Rifle : public Weapon {
    RM_COMPONENT(Rifle)
public:
    int scope = 2;
};

// The strings are the exact, case-sensitive keys of the JSON: Level reads "Value", not "value".
inline void RegisterTestTypes(TypeRegistry& r) {
    r.Enum<Mode>("Mode", {{"Single", Mode::Single}, {"Burst", Mode::Burst}, {"Auto", Mode::Auto}});
    r.Asset<Level>().Field("Id", &Level::id).Field("Value", &Level::Value);
    r.Asset<Wave>().Field("counts", &Wave::counts).Field("level", &Wave::level).Field("spawn", &Wave::spawn);
    r.Component<Muzzle>().Field("flash", &Muzzle::flash);
    r.Component<Gun>()
        .Field("capacity", &Gun::capacity)
        .Field("fireRate", &Gun::fireRate, 0.5f)
        .Field("automatic", &Gun::automatic)
        .Field("label", &Gun::label)
        .Field("mode", &Gun::mode)
        .Field("spread", &Gun::spread)
        .Field("offset", &Gun::offset)
        .Field("tint", &Gun::tint)
        .Field("ranges", &Gun::ranges)
        .Field("pair", &Gun::pair)
        .LayerMaskField("hitMask", &Gun::hitMask)
        .Field("muzzle", &Gun::muzzle)
        .Field("holder", &Gun::holder)
        .Field("target", &Gun::target)
        .Field("bulletTemplate", &Gun::bulletTemplate)
        .Field("level", &Gun::level)
        .Field("targets", &Gun::targets)
        .Property("ammo", &Gun::ammo, &Gun::SetAmmo);
    r.Component<Bullet>().Field("speed", &Bullet::speed).Field("trail", &Bullet::trail);
    r.Component<Weapon>().Field("damage", &Weapon::damage);
    r.Component<Rifle>().Base<Weapon>().Field("scope", &Rifle::scope);
}

/// Content files in memory: relative path -> text; shown as "content/<path>".
inline std::vector<ContentFile> Files(std::initializer_list<std::pair<std::string, std::string>> list) {
    std::vector<ContentFile> out;
    for (const auto& [path, text] : list) out.push_back({path, "content/" + path, text});
    return out;
}

}  // namespace rm::test
