#pragma once
// ContentSceneTest: an engine with a content library loaded from test files, and a way to load
// a scene's JSON text through the scene manager as the build's only scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content_types.h"
#include "platform/content/content_library.h"
#include "platform/content/scene_loader.h"
#include "platform/core/layers.h"
#include "platform/core/scene_manager.h"
#include "support/engine_fixture.h"

namespace rm::test {

class ContentSceneTest : public EngineTest {
protected:
    void TearDown() override { LayerMask::ResetToDefaults(); }

    /// Loads FILES into the library with the test component types; fails the test on errors.
    void LoadLibrary(const std::vector<ContentFile>& files) {
        LayerMask::ResetToDefaults();
        RegisterTestTypes(library->types());
        std::vector<ContentError> errors;
        ASSERT_TRUE(library->Load(files, errors, "content")) << FormatErrors(errors);
    }

    /// Loads scene TEXT as the build's only scene and runs one frame; a refused scene leaves
    /// its errors in SceneManager::lastLoadError().
    void LoadScene(std::string text) {
        auto lib = library;
        SceneManager::SetBuild({{"Level 1", [lib, text](Scene& s, std::string& error) {
                                     std::vector<ContentError> errors;
                                     const bool ok = BuildSceneFromText(
                                         s, text, "content/scenes/level1.json", *lib, errors);
                                     error = FormatErrors(errors);
                                     return ok && errors.empty();
                                 }}});
        SceneManager::LoadScene(0);
        Frame();
    }

    std::shared_ptr<ContentLibrary> library = std::make_shared<ContentLibrary>();
};

}  // namespace rm::test
