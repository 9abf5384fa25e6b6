#include "app/common/state_digest.h"

#include <charconv>
#include <map>
#include <variant>

#include "app/common/fnv_hash.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_state.h"
#include "platform/core/transform.h"
#include "platform/prefs/player_prefs.h"

namespace rm::app {

namespace {

// A key goes on one line of a recording: control bytes are shown as '?'.
std::string KeyText(std::string_view name) {
    std::string text(name);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text;
}

uint64_t HashValue(const PreferenceStore::Value& value) {
    Fnv1a h;
    h.U64(value.index());
    if (const int* i = std::get_if<int>(&value)) h.U64(static_cast<uint32_t>(*i));
    else if (const float* f = std::get_if<float>(&value)) h.F32(*f);
    else h.Text(std::get<std::string>(value));
    return h.value();
}

// What the digest takes of an object: its name, active flag and world transform. A part holds
// the same with the transform relative to its parent: the world transform follows from the parts
// along the path, and a departure names the object that moved differently, not every child it
// carried along.
enum class Space { World, Local };

uint64_t HashObject(const GameObject& object, Space space) {
    Fnv1a h;
    h.Text(object.name());
    h.U64(object.activeSelf() ? 1 : 0);
    const Transform& t = object.transform();
    const bool world = space == Space::World;
    const Vec3 p = world ? t.position() : t.localPosition(), s = world ? t.lossyScale() : t.localScale();
    const Quat q = world ? t.rotation() : t.localRotation();
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) h.F32(v);
    return h.value();
}

// Siblings are told apart by their name and, where names repeat, by their place among those.
void AddObjects(const std::vector<const GameObject*>& objects, const std::string& prefix,
                StateSnapshot& out, Fnv1a& digest) {
    std::map<std::string_view, int> seen;
    for (const GameObject* object : objects) {
        const int n = ++seen[object->name()];
        std::string key = prefix + KeyText(object->name());
        if (n > 1) key += "#" + std::to_string(n);
        digest.Text(key);
        digest.U64(HashObject(*object, Space::World));
        out.parts.push_back({key, HashObject(*object, Space::Local)});
        ++out.objects;
        std::vector<const GameObject*> children;
        children.reserve(object->childCount());
        for (const auto& child : object->children()) children.push_back(child.get());
        AddObjects(children, key + "/", out, digest);
    }
}

}  // namespace

StateSnapshot TakeStateSnapshot(Engine& engine) {
    StateSnapshot out;
    Fnv1a digest;
    for (const auto& [key, value] : PlayerPrefs::Store().AllValues()) {
        out.parts.push_back({"store " + KeyText(key), HashValue(value)});
        digest.Text(out.parts.back().key);
        digest.U64(out.parts.back().hash);
        ++out.storeValues;
    }
    // Kept objects first, then the active scene's, named as one list so a path names one object.
    std::vector<const GameObject*> roots;
    for (const Scene* scene : {engine.scenes().persistent.get(), engine.scenes().active.get()})
        if (scene)
            for (const auto& root : scene->roots()) roots.push_back(root.get());
    AddObjects(roots, "", out, digest);
    out.digest = digest.value();
    return out;
}

std::string DigestLine(const StateSnapshot& state) {
    return "state digest: " + FormatDigest(state.digest) + " (" + std::to_string(state.objects) + " objects, " +
           std::to_string(state.storeValues) + " store values)";
}

std::string FormatDigest(uint64_t digest) {
    char text[17];
    for (int i = 15; i >= 0; --i) {
        text[i] = "0123456789abcdef"[digest & 15];
        digest >>= 4;
    }
    text[16] = '\0';
    return text;
}

std::optional<uint64_t> ParseDigest(std::string_view text) {
    if (text.size() != 16) return std::nullopt;
    uint64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace rm::app
