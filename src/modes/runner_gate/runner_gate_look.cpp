#include "modes/runner_gate/runner_gate_look.h"

#include "platform/audio/sound_bank.h"
#include "platform/audio/synth_score.h"
#include "platform/render/mesh_stitch.h"
#include "platform/render/model_library.h"

namespace {

using rm::Color;
using rm::MeshData;
using rm::MeshDetail;
using rm::Vec3;

int Segments(MeshDetail d) { return d == MeshDetail::High ? 4 : 2; }

// In the unit box: the body below, a lid a little wider on top, a lock on the front (-z).
MeshData PrizeChest(MeshDetail d) {
    MeshData m;
    const int s = Segments(d);
    rm::stitch::RoundedBox(m, {0, -0.15f, 0}, {0.94f, 0.7f, 0.9f}, 0.06f, s, Color::Hex(0xb86b25));
    rm::stitch::RoundedBox(m, {0, 0.33f, 0}, {1.f, 0.3f, 0.96f}, 0.12f, s, Color::Hex(0xffc933));
    rm::stitch::RoundedBox(m, {0, 0.12f, -0.46f}, {0.16f, 0.24f, 0.06f}, 0.03f, s, Color::Hex(0x6d4c2f));
    return m;
}

// In the unit box: a slab with a pale cap, front face left plain for the health number.
MeshData Barrier(MeshDetail d) {
    MeshData m;
    const int s = Segments(d);
    rm::stitch::RoundedBox(m, {0, -0.06f, 0}, {1.f, 0.88f, 1.f}, 0.1f, s);
    rm::stitch::RoundedBox(m, {0, 0.44f, 0}, {0.9f, 0.12f, 0.9f}, 0.05f, s, Color::Hex(0xe8ebf2));
    return m;
}

enum Salt : uint32_t { kCrash = 101, kGate };

rm::AudioClip Crash(uint32_t seed) {
    rm::SynthScore s(0.45f, seed, kCrash);
    s.Tone(rm::SynthWave::Sine, 0, 0.4f, 120, 38, 0.95f, 0.002f);
    s.Tone(rm::SynthWave::Triangle, 0, 0.12f, 300, 90, 0.35f, 0.001f);
    s.Noise(0, 0.25f, 0.8f, 0.001f, 2500, 300);
    s.LowPass(4000);
    return s.Finish("crash");
}

rm::AudioClip Gate(uint32_t seed) {
    rm::SynthScore s(0.32f, seed, kGate);
    const float notes[] = {660, 880, 1320};
    for (int i = 0; i < 3; ++i)
        s.Tone(rm::SynthWave::Triangle, 0.06f * static_cast<float>(i), 0.14f, notes[i], notes[i], 0.5f, 0.003f);
    s.Tone(rm::SynthWave::Sine, 0.12f, 0.2f, 2640, 2640, 0.12f, 0.003f);
    s.LowPass(9000);
    return s.Finish("gate");
}

}  // namespace

void RegisterRunnerGateLook() {
    static bool registered = false;  // a second time would only drop the kept meshes
    if (registered) return;
    registered = true;
    rm::ModelLibrary& models = rm::ModelLibrary::Shared();
    models.Add("PrizeChest", PrizeChest);
    models.Add("Barrier", Barrier);
    rm::SoundBank::AddRecipe("crash", Crash);
    rm::SoundBank::AddRecipe("gate", Gate);
}
