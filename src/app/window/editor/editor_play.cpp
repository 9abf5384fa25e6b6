/*
 * Plays the level being edited in the editor's own window, using a fresh engine and the text
 * passed in the request. PlayEditedLevel puts that text into the build list, loads it, and steps
 * frames until Escape, a quit request or a load error ends the run. A start distance is applied by
 * StartFrom once the scene has been stepped. Application, SceneManager and the preferences are
 * reached through static calls, so setup and teardown around the loop must stay paired and in
 * order.
 */
#include "app/window/editor/editor_play.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/common/developer_page_switch.h"
#include "app/common/devpage_write_back.h"
#include "app/common/engine_setup.h"
#include "app/common/key_input.h"
#include "app/window/frame_pacer.h"
#include "app/window/window_system.h"
#include "platform/audio/backend/open_audio.h"
#include "platform/content/content_library.h"
#include "platform/content/scene_loader.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/player_prefs.h"
#include "platform/spline/spline_follower.h"

namespace rm::app {

namespace {

// Compares resolved paths, so "levels/../a.json" and "a.json" match. weakly_canonical accepts
// paths that don't exist; any error counts as a different file.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ea, eb;
    const auto ca = std::filesystem::weakly_canonical(a, ea), cb = std::filesystem::weakly_canonical(b, eb);
    return !ea && !eb && ca == cb;
}

void CollectFollowers(GameObject& object, std::vector<SplineFollower*>& out) {
    for (SplineFollower* f : object.GetComponents<SplineFollower>()) out.push_back(f);
    for (const auto& child : object.children()) CollectFollowers(*child, out);
}

/// Moves everything that follows a track on by the same distance, so that the runner (the one
/// on the level's "Track", else the one nearest its start) stands at DISTANCE and the others
/// (the magnet) keep their lead on it.
void StartFrom(Scene& scene, float distance) {
    std::vector<SplineFollower*> followers;
    for (const auto& root : scene.roots()) CollectFollowers(*root, followers);
    // A level without followers has nothing to move and plays from its own start.
    if (followers.empty()) return;
    const SplineFollower* runner = followers.front();
    for (const SplineFollower* f : followers) {
        // A follower on "Track" settles the choice at once; until one turns up, the smallest
        // distance seen so far is kept.
        if (f->spline && f->spline->gameObject().name() == "Track") {
            runner = f;
            break;
        }
        if (f->GetDistance() < runner->GetDistance()) runner = f;
    }
    // With the runner at 5, another follower at 8 and a wanted distance of 100, both move by 95,
    // to 100 and 103.
    const float by = distance - runner->GetDistance();
    for (SplineFollower* f : followers) {
        f->SetDistance(f->GetDistance() + by);
        // Puts the object at its new distance now, without waiting for its next update.
        f->Place();
    }
    Log::Info("editor: playing from " + std::to_string(static_cast<int>(distance)) + " along the track");
}

}  // namespace

PlayEnd PlayEditedLevel(SdlWindow& window, GlRenderer& renderer, const PlayRequest& request, std::string& error) {
    BuildList build = ContentBuildList(request.library);
    int index = -1;
    // The scene's position is also used as an index into the build list, so the search stops at
    // the shorter of the two.
    for (std::size_t i = 0; i < request.library->scenes().size() && i < build.size(); ++i)
        if (SameFile(request.library->ScenePath(request.library->scenes()[i]), request.file)) index = static_cast<int>(i);
    // The builder holds its own copies of the text, the path and the library pointer, so it does
    // not depend on the request staying alive. It plays the edited text, saved or not.
    SceneBuilder fromText = [library = request.library, file = request.file, text = request.text](Scene& scene,
                                                                                                 std::string& why) {
        std::vector<ContentError> errors;
        BuildSceneFromText(scene, text, file, *library, errors);
        // Any error at all refuses the scene, and the joined messages become the reason.
        why = FormatErrors(errors);
        return errors.empty();
    };
    if (index < 0) {
        // A file that isn't among the library's scenes gets an extra entry at the end. A listed
        // one is replaced in place, so the other indexes stay valid.
        build.push_back({"Level (editing)", fromText});
        index = static_cast<int>(build.size()) - 1;
    } else {
        build[static_cast<std::size_t>(index)].build = fromText;
    }

    Application::Reset();
    auto engine = std::make_unique<Engine>();
    auto& view = engine->AddSystem<WindowSystem>(window, renderer);
    InstallEngineSystems(*engine, OpenAudioDevice());
    bool back = false;
    // The callback only sets a flag, so the engine is not torn down in the middle of handling a
    // key; the loop sees it after the step.
    const Subscription escape = view.onKeyInput.Subscribe([&back](const KeyInput& key) {
        if (key.kind == KeyInput::Kind::Key && key.key == UIKey::Cancel) back = true;
    });
    // The designer tunes on the developer page too, and what it saves goes into the asset files.
    ShowDeveloperPageButton();
    WriteDeveloperPageSavesBack(request.library);
    // The list has to be set before the load, because index refers to it.
    SceneManager::SetBuild(std::move(build));
    SceneManager::LoadScene(index);
    Log::Info("editor: playing " + request.file + " (Esc goes back to the editor)");

    FramePacer pacer;
    PlayEnd end = PlayEnd::BackToEditor;
    // A negative distance means the level's own start, so it counts as already placed.
    bool placed = request.fromDistance < 0;
    for (int frame = 0; !back; ++frame) {
        if (Application::isQuitRequested()) {
            // A quit can come from closing the window or from the game itself; only the first is
            // reported as WindowClosed.
            end = view.closeRequested() ? PlayEnd::WindowClosed : PlayEnd::BackToEditor;
            break;
        }
        engine->Step(pacer.NextStep());
        if (!SceneManager::lastLoadError().empty()) {
            // error is filled on this path only; the other endings leave the caller's string
            // alone.
            error = SceneManager::lastLoadError();
            end = PlayEnd::LevelRefused;
            break;
        }
        // Once the level has woken (its objects took their start places), it starts from here.
        if (!placed && frame >= 1) {
            StartFrom(SceneManager::GetActiveScene(), request.fromDistance);
            placed = true;
        }
        pacer.WaitForFrameEnd(60, window.vsync());
    }
    // The engine goes first, while saves are still written back and before the flush, so anything
    // stored during its shutdown is still covered by both.
    engine.reset();
    StopWritingDeveloperPageSavesBack();
    PlayerPrefs::Flush();
    Application::Reset();
    Log::Info("editor: back to editing");
    return end;
}

}  // namespace rm::app
