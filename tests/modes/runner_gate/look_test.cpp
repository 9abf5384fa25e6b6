// The mode's models and sound effects, as content names them: the models described by the
// mode's content and added once it is read, within the unit box and coarser at low detail; the
// sounds registered by the mode's entry point, heard and not clipping.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/common/content_setup.h"
#include "modes/runner_gate/runner_gate_mode.h"
#include "platform/audio/sound_bank.h"
#include "platform/content/type_registry.h"
#include "platform/core/layers.h"
#include "platform/render/model_library.h"
#include "support/source_dir.h"

namespace runner_gate_test {
namespace {

TEST(RunnerGateLook, TheModesContentDescribesItsModelsAndItsEntryPointRegistersItsSounds) {
    rm::TypeRegistry types;
    RegisterRunnerGateMode(types);
    EXPECT_NE(types.Find("NormalGateController"), nullptr);

    std::string error;
    const std::string folder = rm::test::SourceDir() + "/content/modes/runner_gate";
    const auto library = rm::app::LoadContent(folder, error);
    rm::LayerMask::ResetToDefaults();
    ASSERT_TRUE(library) << error;
    rm::ModelLibrary& models = rm::ModelLibrary::Shared();
    for (const char* name : {"PrizeChest", "Barrier"}) {
        SCOPED_TRACE(name);
        const rm::ModelId id = models.Find(name);
        ASSERT_TRUE(id);
        ASSERT_TRUE(models.OriginOf(name)->content);
        EXPECT_EQ(models.OriginOf(name)->place, folder + "/models/" + name + ".json");
        for (rm::MeshDetail d : {rm::MeshDetail::High, rm::MeshDetail::Low}) {
            const rm::MeshData& mesh = models.Get(id, d);
            ASSERT_FALSE(mesh.vertices.empty());
            for (const auto& v : mesh.vertices)
                for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::fabs(v.position[axis]), 0.5f + 1e-4f);
        }
        EXPECT_LT(models.Get(id, rm::MeshDetail::Low).vertices.size(), models.Get(id, rm::MeshDetail::High).vertices.size());
    }
    for (const char* name : {"crash", "gate", "gate:2"}) {
        SCOPED_TRACE(name);
        const auto clip = rm::SoundBank::MakeEffect(name);
        ASSERT_TRUE(clip.has_value());
        float peak = 0;
        for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 0.81f);
    }
}

}  // namespace
}  // namespace runner_gate_test
