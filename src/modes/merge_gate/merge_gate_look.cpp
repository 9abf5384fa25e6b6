/*
 * Builds the mode's three meshes and two sounds in code and registers the builders by name with
 * the shared model library and the sound bank. Each mesh builder takes the wanted detail and
 * returns a new mesh; each sound builder takes a seed and returns a finished clip.
 */
#include "modes/merge_gate/merge_gate_look.h"

#include "platform/audio/sound_bank.h"
#include "platform/audio/synth_score.h"
#include "platform/render/mesh_stitch.h"
#include "platform/render/model_library.h"

namespace {

using rm::MeshData;
using rm::MeshDetail;

// High detail doubles the segments of the rounded edges; any other detail gets 2.
int Segments(MeshDetail d) { return d == MeshDetail::High ? 4 : 2; }

// In the unit box: posts at both ends of z, a beam joining their tops.
MeshData GateArch(MeshDetail d) {
    MeshData m;
    const int s = Segments(d);
    // Each box is given by centre, size and edge radius. The posts reach from y -0.5 to 0.3, and
    // their outer faces lie at z -0.5 and 0.5.
    rm::stitch::RoundedBox(m, {0, -0.1f, -0.42f}, {0.22f, 0.8f, 0.16f}, 0.05f, s);
    rm::stitch::RoundedBox(m, {0, -0.1f, 0.42f}, {0.22f, 0.8f, 0.16f}, 0.05f, s);
    // The beam spans y 0.26 to 0.5, so it sinks 0.04 into the posts and no gap shows at the joint.
    rm::stitch::RoundedBox(m, {0, 0.38f, 0}, {0.26f, 0.24f, 1.f}, 0.06f, s);
    return m;
}

MeshData GateLabel(MeshDetail d) {
    MeshData m;
    rm::stitch::RoundedBox(m, {0, 0, 0}, {1.f, 1.f, 1.f}, 0.2f, Segments(d));
    return m;
}

// A flat pad 3 wide, 2 deep and 0.1 high, its top at y = 0.
MeshData TrackPad(MeshDetail d) {
    MeshData m;
    // The centre lies half the height below zero, which puts the top at y = 0.
    rm::stitch::RoundedBox(m, {0, -0.05f, 0}, {3.f, 0.1f, 2.f}, 0.05f, Segments(d));
    return m;
}

// kDrop becomes 202, so the two sounds never share a salt.
enum Salt : uint32_t { kLift = 201, kDrop };

rm::AudioClip Lift(uint32_t seed) {
    rm::SynthScore s(0.16f, seed, kLift);
    s.Tone(rm::SynthWave::Triangle, 0, 0.12f, 520, 780, 0.45f, 0.002f);
    // A faint steady tone at 1560, an octave above the 780 where the first tone ends. It starts
    // 0.03 s in and ends at 0.13 s, within the clip's 0.16 s.
    s.Tone(rm::SynthWave::Sine, 0.03f, 0.1f, 1560, 1560, 0.1f, 0.002f);
    s.LowPass(8000);
    return s.Finish("gateLift");
}

rm::AudioClip Drop(uint32_t seed) {
    rm::SynthScore s(0.2f, seed, kDrop);
    // The pitch falls from 300 to 170, the reverse of the lift's rise, and a short burst of noise
    // marks the impact.
    s.Tone(rm::SynthWave::Sine, 0, 0.16f, 300, 170, 0.7f, 0.001f);
    s.Noise(0, 0.05f, 0.25f, 0.001f, 3000, 800);
    s.LowPass(5000);
    return s.Finish("gateDrop");
}

}  // namespace

void RegisterMergeGateLook() {
    static bool registered = false;  // a second time would only drop the kept meshes
    if (registered) return;
    registered = true;
    rm::ModelLibrary& models = rm::ModelLibrary::Shared();
    models.Add("GateArch", GateArch);
    models.Add("GateLabel", GateLabel);
    models.Add("TrackPad", TrackPad);
    rm::SoundBank::AddRecipe("gateLift", Lift);
    rm::SoundBank::AddRecipe("gateDrop", Drop);
}
