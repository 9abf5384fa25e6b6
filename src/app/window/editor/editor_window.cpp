/*
 * Runs the level editor as one loop: SDL events go to the session, the level is drawn with the
 * overlay on top, and then any play request the session raised is carried out. The session turns
 * presses, motion and keys into calls on the LevelEditor, which holds the edited text and its undo
 * steps, and itself keeps only the state of the view, the inspector's typing and the gesture under
 * way. A drag shows its result on the object at once but reaches the LevelEditor on release.
 * Screenshots and play are flags the loop takes and clears, since they need the renderer, library
 * and options the session does not hold.
 */
#include "app/window/editor/editor_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "app/common/content_setup.h"
#include "app/editor/level_editor.h"
#include "app/window/editor/editor_camera.h"
#include "app/window/editor/editor_overlay.h"
#include "app/window/editor/editor_play.h"
#include "app/window/editor/object_picking.h"
#include "app/window/gl/gl_renderer.h"
#include "app/window/scene_view.h"
#include "app/window/screenshot.h"
#include "app/window/sdl_window.h"
#include "platform/content/content_writer.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/spline/spline.h"

namespace rm::app {

// The callbacks keep a reference to O, so it must outlive the parse. Each returns an empty string
// to accept its value, or the reason for refusing it.
void AddEditorFlags(CommandLine& cl, EditorOptions& o) {
    cl.AddOptionalValue("--edit", "SCENE",
                        "edit scene file SCENE (default: the build's first level) in the level editor",
                        [&o](const std::string& v) {
                            o.enabled = true;
                            // Stays empty when --edit comes without a scene; RunEditorWindow then
                            // picks the level through FirstLevel.
                            o.scene = v;
                            return std::string();
                        });
    cl.AddValue("--select", "PATH", "with --edit: select the object at PATH (\"Gates/Gate3\") and look at it",
                [&o](const std::string& v) {
                    // Refused here because an empty select later means that no selection was asked
                    // for.
                    if (v.empty()) return std::string("expected an object's path");
                    o.select = v;
                    return std::string();
                });
}

namespace {

/// Units of track the runner starts before the selected object when playing from here.
constexpr float kLeadIn = 12;

/// The editing session in the window: the model, the camera, the look and the gesture under way.
class EditorSession {
public:
    EditorSession(LevelEditor& editor, int width, int height) : editor_(editor), width_(width), height_(height) {}

    // The size is in drawable pixels, the unit that rays and overlay hits are worked out in, so
    // Handle scales pointer positions to match.
    void Resize(int width, int height) { width_ = width, height_ = height; }
    void Handle(const SDL_Event& e, float scale);
    void Fill(DrawList& list);
    bool quit() const { return quit_; }
    /// True once after F12: the frame drawn next is to be written to the screenshot file.
    bool TakeShotRequest() { return std::exchange(shotRequested_, false); }
    /// True once after E or P, with the distance to play from (negative: the level's start).
    bool TakePlayRequest(float& from) {
        // Written even when no request is pending, so the caller must go by the returned flag, not
        // by the distance.
        from = playFrom_;
        return std::exchange(playRequested_, false);
    }
    void LookAt(int index);
    void Say(std::string text, bool error = false) {
        // An empty text clears the status without leaving a line in the log.
        if (!text.empty()) Log::Info(std::string("editor: ") + (error ? "refused: " : "") + text);
        look_.status = std::move(text);
        look_.statusIsError = error;
    }
    EditorCamera camera;

private:
    void Press(float x, float y, int button, bool shift);
    void Motion(float x, float y, float dx, float dy, bool shift);
    void Release(float x, float y, bool shift);
    void Key(const SDL_KeyboardEvent& k);
    void ClickOverlay(const OverlayHit& hit, float x);
    void ApplyTyped();
    void Select(int index);
    // The common end of an edit: shows the editor's own account of it, or the refusal, and passes
    // OK on so that Release can put a dragged object back.
    bool Done(bool ok, const std::string& why) {
        if (ok) Say(editor_.lastAction());
        else Say(why, true);
        return ok;
    }
    ScreenRay Ray(float x, float y) const { return RayThrough(camera.View(), width_, height_, x, y); }
    // The place along the track where the pointer's ray meets the given height. It means something
    // only when HIT comes back true, so callers must test that first.
    TrackPlace PlaceUnder(float x, float y, float height, bool& hit) const {
        Vec3 at;
        hit = HitLevel(Ray(x, y), height, at);
        return editor_.PlaceAt(at);
    }

    LevelEditor& editor_;
    int width_, height_;
    EditorOverlay overlay_;
    EditorLook look_;
    // One gesture at a time: Press chooses it, Motion follows it and Release ends it. Clicks on
    // the overlay and adding from the palette start none.
    enum class Gesture { None, Orbit, Pan, Drag } gesture_ = Gesture::None;
    // A drag of the selection: where it was taken, and how far from its place the pointer held it.
    TrackPlace dragFrom_, dragGrip_, dragTo_;
    float dragHeight_ = 0;
    bool dragMoved_ = false;
    // Set when a save finds the file changed on disk, so that the next Ctrl+S overwrites it; a
    // successful save clears it again.
    bool confirmOverwrite_ = false;
    bool quit_ = false;
    bool shotRequested_ = false;
    bool playRequested_ = false;
    float playFrom_ = -1;
};

// Aims at the middle of the track beside the object, not at the object itself, and turns the
// camera to face along the track. A negative index leaves the camera alone.
void EditorSession::LookAt(int index) {
    if (index < 0) return;
    const TrackPlace place = editor_.PlaceOf(index);
    camera.target = editor_.WorldAt({place.distance, 0, 0});
    if (const Spline* track = editor_.track()) {
        const Vec3 t = track->TangentAtDistance(place.distance);
        // Yaw is measured from +z towards +x: a tangent of (0, 0, 1) gives 0 degrees and (1, 0, 0)
        // gives 90.
        camera.yaw = glm::degrees(std::atan2(t.x, t.z));
    }
}

// Also ends any typing in the inspector, because editingField is an index into the fields of the
// object selected before. A negative index clears the selection and the status.
void EditorSession::Select(int index) {
    editor_.Select(index);
    look_.editingField = -1;
    SDL_StopTextInput();
    if (const PlacedObject* o = editor_.selection()) {
        const TrackPlace p = editor_.PlaceOf(index);
        // Rounded to hundredths for reading only: 12.3456 becomes 1234.56, then 1235, and shows as
        // 12.35.
        Say("selected " + o->path + " (" + o->templateName + ") at " + WriteContentNumber(std::round(p.distance * 100) / 100) +
            " along, " + WriteContentNumber(std::round(p.across * 100) / 100) + " across");
    } else {
        Say("");
    }
}

// The order of the tests matters: overlay items come first, then the bare panel, then the level
// behind them.
void EditorSession::Press(float x, float y, int button, bool shift) {
    if (const OverlayHit* hit = overlay_.HitAt(x, y, height_); hit && button == SDL_BUTTON_LEFT) {
        ClickOverlay(*hit, x);
        return;
    }
    // A press on an empty part of a panel stops here; otherwise it would pick or deselect objects
    // hidden behind the panel.
    if (overlay_.OnPanel(x, y, width_, height_)) return;
    // Any button but the left one pans, the middle one included.
    if (button != SDL_BUTTON_LEFT) {
        gesture_ = Gesture::Pan;
        return;
    }
    // An armed template takes the click before picking does, so a copy can be added on top of an
    // existing object. A click that misses the level adds nothing, yet still disarms the template
    // unless Shift is held.
    if (!look_.armedTemplate.empty()) {
        bool hit = false;
        TrackPlace at = PlaceUnder(x, y, 0, hit);
        at.height = 0;
        std::string why;
        if (hit) Done(editor_.Add(look_.armedTemplate, at, why), why);
        if (!shift) look_.armedTemplate.clear();  // Shift keeps adding
        return;
    }
    const int picked = PickObject(editor_, Ray(x, y));
    Select(picked);
    // A read-only level still allows selecting, but a press on an object then orbits the camera
    // instead of dragging.
    if (picked < 0 || editor_.readOnly()) {
        gesture_ = Gesture::Orbit;
        return;
    }
    gesture_ = Gesture::Drag;
    dragFrom_ = editor_.PlaceOf(picked);
    // The drag runs on a plane at the object's own height. On the ground plane, a raised object
    // would drift away from the pointer when seen at a slant.
    dragHeight_ = editor_.objects()[picked].object->transform().position().y;
    bool hit = false;
    const TrackPlace under = PlaceUnder(x, y, dragHeight_, hit);
    // Keeps the object from jumping to the pointer: taken at 41.5 while the object stands at 40,
    // the grip is 1.5, so a pointer at 46.5 later puts the object at 45.
    dragGrip_ = hit ? TrackPlace{under.distance - dragFrom_.distance, under.across - dragFrom_.across, 0} : TrackPlace{};
    dragTo_ = dragFrom_;
    dragMoved_ = false;
}

void EditorSession::Motion(float x, float y, float dx, float dy, bool shift) {
    switch (gesture_) {
        case Gesture::Orbit: camera.Orbit(dx, dy); break;
        case Gesture::Pan: camera.Pan(dx, dy); break;
        case Gesture::Drag: {
            bool hit = false;
            const TrackPlace under = PlaceUnder(x, y, dragHeight_, hit);
            // Where the ray misses, as above the horizon, the object stays at the last place
            // found.
            if (!hit) break;
            TrackPlace to{under.distance - dragGrip_.distance, under.across - dragGrip_.across, dragFrom_.height};
            if (!shift) to = SnapPlace(to, editor_.snap);
            dragTo_ = to;
            // Once set, this stays set for the rest of the drag, even if the object returns to its
            // start. The small tolerance keeps a plain click from counting as a move.
            dragMoved_ = dragMoved_ || std::fabs(to.distance - dragFrom_.distance) > 1e-4f ||
                         std::fabs(to.across - dragFrom_.across) > 1e-4f;
            // The level shows the object where it would go; the file changes when it is let go.
            if (const PlacedObject* o = editor_.selection()) o->object->transform().SetPosition(editor_.WorldAt(to));
            break;
        }
        case Gesture::None: break;
    }
}

// Only here does a drag become an edit, so a whole drag is one call to Move however many motion
// events it had. A press without movement leaves the text untouched.
void EditorSession::Release(float, float, bool) {
    if (gesture_ == Gesture::Drag && dragMoved_) {
        std::string why;
        // A refused move puts the object back where the file has it.
        if (!Done(editor_.Move(editor_.selected(), dragTo_, false, why), why))
            if (const PlacedObject* o = editor_.selection()) o->object->transform().SetPosition(editor_.WorldAt(dragFrom_));
    }
    gesture_ = Gesture::None;
}

void EditorSession::ClickOverlay(const OverlayHit& hit, float x) {
    if (hit.kind == OverlayHit::Kind::PaletteEntry) {
        const std::vector<std::string> palette = editor_.Palette();
        const std::string& name = palette[static_cast<std::size_t>(hit.index)];
        // Clicking the armed entry a second time disarms it.
        look_.armedTemplate = look_.armedTemplate == name ? std::string() : name;
        Say(look_.armedTemplate.empty() ? "" : "click on the track to add a " + name + " (Shift: add more)");
        return;
    }
    // The list is rebuilt from the current selection on each click, so the index is checked
    // against it before use.
    const std::vector<InspectorField> fields = InspectorFields(editor_);
    if (hit.index < 0 || hit.index >= static_cast<int>(fields.size())) return;
    const InspectorField& f = fields[static_cast<std::size_t>(hit.index)];
    std::string why;
    if (hit.kind == OverlayHit::Kind::FieldSlider) {
        // A click 50 pixels into a slider 200 wide gives 0.25, which on a range of 0 to 10 is 2.5.
        // The minimum width of 1 avoids dividing by zero.
        const double fraction = std::clamp((x - hit.rect.x) / std::max(hit.rect.width, 1.f), 0.f, 1.f);
        double value = f.min + fraction * (f.max - f.min);
        // Whole numbers for Int, steps of 0.05 otherwise: 2.53 * 20 is 50.6, rounded to 51, which
        // gives 2.55.
        value = f.kind == FieldKind::Int ? std::round(value) : std::round(value * 20) / 20;
        Done(editor_.SetField(editor_.selected(), f.type, f.field, WriteContentNumber(value), why), why);
        return;
    }
    if (f.kind == FieldKind::Bool) {
        // The inspector shows a Bool as "on", while the scene text takes true or false, so the
        // click writes the opposite of what is shown.
        Done(editor_.SetField(editor_.selected(), f.type, f.field, f.value == "on" ? "false" : "true", why), why);
        return;
    }
    if (f.kind == FieldKind::Enum && !f.members.empty()) {
        // Steps to the following member and wraps round: with three members, the one at index 2
        // leads back to 0. A value that matches no member goes to the first.
        std::size_t next = 0;
        for (std::size_t i = 0; i < f.members.size(); ++i)
            if (f.members[i] == f.value) next = (i + 1) % f.members.size();
        Done(editor_.SetField(editor_.selected(), f.type, f.field, WriteJson(f.members[next]).dump(), why), why);
        return;
    }
    // The remaining kinds are typed. From here until editingField is negative again, Key sends
    // each key press to the field.
    look_.editingField = hit.index;
    look_.typed = f.value;
    SDL_StartTextInput();
    Say("type a new " + f.field + ", Enter to set it, Esc to leave it");
}

// Leaves typing mode before the value is tried, so a refused value also closes the field and shows
// its reason in the status.
void EditorSession::ApplyTyped() {
    const std::vector<InspectorField> fields = InspectorFields(editor_);
    const int i = look_.editingField;
    look_.editingField = -1;
    SDL_StopTextInput();
    if (i < 0 || i >= static_cast<int>(fields.size())) return;
    const InspectorField& f = fields[static_cast<std::size_t>(i)];
    // A string is quoted and escaped as JSON. Other kinds go in just as typed, and SetField
    // accepts or refuses them.
    const std::string value = f.kind == FieldKind::String ? WriteJson(look_.typed).dump() : look_.typed;
    std::string why;
    Done(editor_.SetField(editor_.selected(), f.type, f.field, value, why), why);
}

void EditorSession::Key(const SDL_KeyboardEvent& k) {
    const bool ctrl = (k.keysym.mod & KMOD_CTRL) != 0, shift = (k.keysym.mod & KMOD_SHIFT) != 0;
    const SDL_Keycode key = k.keysym.sym;
    // Must come before the shortcuts and return: typing an "e" would otherwise start play, and
    // Backspace would delete the object.
    if (look_.editingField >= 0) {
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) ApplyTyped();
        else if (key == SDLK_ESCAPE) look_.editingField = -1, SDL_StopTextInput(), Say("");
        else if (key == SDLK_BACKSPACE && !look_.typed.empty()) look_.typed.pop_back();
        return;
    }
    std::string why;
    if (ctrl && key == SDLK_z && !shift) {
        if (!editor_.Undo()) Say("nothing to undo");
        else Say(editor_.lastAction());
    } else if ((ctrl && key == SDLK_z && shift) || (ctrl && key == SDLK_y)) {
        if (!editor_.Redo()) Say("nothing to redo");
        else Say(editor_.lastAction());
    } else if (ctrl && key == SDLK_s) {
        // Only Saved clears the confirmation. Failed leaves it as it was, so a confirmed overwrite
        // that fails can be tried again with one key press.
        switch (editor_.Save(confirmOverwrite_, why)) {
            case LevelEditor::SaveResult::Saved: confirmOverwrite_ = false; Say(editor_.lastAction()); break;
            case LevelEditor::SaveResult::ChangedOnDisk: confirmOverwrite_ = true; Say(why, true); break;
            case LevelEditor::SaveResult::Failed: Say(why, true); break;
        }
    } else if (ctrl && key == SDLK_d) {
        Done(editor_.Duplicate(editor_.selected(), why), why);
    } else if (ctrl && key == SDLK_q) {
        quit_ = true;
    } else if (key == SDLK_DELETE || key == SDLK_BACKSPACE) {
        Done(editor_.Delete(editor_.selected(), why), why);
    } else if (key == SDLK_r) {
        Done(editor_.Rotate(editor_.selected(), shift ? -15.f : 15.f, why), why);
    } else if (key == SDLK_EQUALS || key == SDLK_PLUS || key == SDLK_KP_PLUS) {
        Done(editor_.Scale(editor_.selected(), 1.1f, why), why);
    } else if (key == SDLK_MINUS || key == SDLK_KP_MINUS) {
        // The inverse of the step up, so + followed by - comes back to the same scale, apart from
        // rounding.
        Done(editor_.Scale(editor_.selected(), 1.f / 1.1f, why), why);
    } else if (key == SDLK_t) {
        camera.trackView = !camera.trackView;
        // The look keeps its own copy for the overlay, so both must change together.
        look_.trackView = camera.trackView;
        Say(camera.trackView ? "track view" : "free camera");
    } else if (key == SDLK_f) {
        LookAt(editor_.selected());
    } else if (key == SDLK_e || key == SDLK_p) {
        if (editor_.readOnly()) {
            Say("a level that does not load cannot be played: " + editor_.readOnlyReason(), true);
            return;
        }
        playRequested_ = true;
        // E keeps the negative value, the level's start. P with a selection at 50 asks for 50 - 12
        // = 38; one at 5 would give -7, which is raised to 0 so that it stays a distance on the
        // track.
        playFrom_ = -1;
        // From here: a little before the selection, so that it comes into view ahead; without
        // one, where the camera looks.
        if (key == SDLK_p)
            playFrom_ = std::max(0.f, editor_.selection() ? editor_.PlaceOf(editor_.selected()).distance - kLeadIn
                                                          : editor_.PlaceAt(camera.target).distance);
    } else if (key == SDLK_F12) {
        shotRequested_ = true;
    } else if (key == SDLK_ESCAPE) {
        // One press both disarms the palette and drops the selection.
        look_.armedTemplate.clear();
        Select(-1);
    }
}

// SCALE turns SDL's window coordinates into drawable pixels; it is 2 when a window 800 wide has a
// drawable 1600 wide. Wheel steps and keys need no scaling.
void EditorSession::Handle(const SDL_Event& e, float scale) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
            Press(static_cast<float>(e.button.x) * scale, static_cast<float>(e.button.y) * scale, e.button.button,
                  (SDL_GetModState() & KMOD_SHIFT) != 0);
            break;
        case SDL_MOUSEMOTION:
            Motion(static_cast<float>(e.motion.x) * scale, static_cast<float>(e.motion.y) * scale,
                   static_cast<float>(e.motion.xrel) * scale, static_cast<float>(e.motion.yrel) * scale,
                   (SDL_GetModState() & KMOD_SHIFT) != 0);
            break;
        case SDL_MOUSEBUTTONUP:
            Release(static_cast<float>(e.button.x) * scale, static_cast<float>(e.button.y) * scale,
                    (SDL_GetModState() & KMOD_SHIFT) != 0);
            break;
        case SDL_MOUSEWHEEL:
            // In the track view the wheel travels 4 units along z a notch instead of zooming.
            if (camera.trackView) camera.target += Vec3(0, 0, static_cast<float>(e.wheel.y) * 4.f);
            else camera.Zoom(static_cast<float>(e.wheel.y));
            break;
        case SDL_KEYDOWN: Key(e.key); break;
        case SDL_TEXTINPUT:
            // Text arrives apart from key presses, and is dropped unless a field is being edited.
            if (look_.editingField >= 0) look_.typed += e.text.text;
            break;
        default: break;
    }
}

// The overlay is added last, over the level. With no scene the list must be emptied by hand, as
// the caller reuses it from frame to frame.
void EditorSession::Fill(DrawList& list) {
    const PlacedObject* selected = editor_.selection();
    if (const Scene* scene = editor_.scene())
        GatherSceneObjects(*scene, camera.View(), width_, height_, selected ? selected->object : nullptr, list);
    else
        list.Clear();
    overlay_.Draw(editor_, look_, width_, height_, list);
}

/// The build's first level scene file: the first scene of build.json named "Level ...".
std::string FirstLevel(const ContentLibrary& library, const std::string& dir) {
    // Searching back from position 0 tests for a prefix: "Level 2" matches, "Bonus Level" does
    // not.
    for (const SceneEntry& s : library.scenes())
        if (s.name.rfind("Level", 0) == 0) return dir + "/" + s.file;
    return library.scenes().empty() ? std::string() : dir + "/" + library.scenes().front().file;
}

}  // namespace

// The library is shared between the editor and each play request. Besides the codes the header
// gives, 2 is returned when --select finds no object.
int RunEditorWindow(SdlWindow& window, GlRenderer& renderer, const EditorOptions& options, const std::string& contentDir) {
    auto library = std::make_shared<ContentLibrary>();
    RegisterContentTypes(library->types());
    std::vector<ContentError> errors;
    if (!library->LoadFolder(contentDir, errors)) {
        std::fprintf(stderr, "railmag: the content in %s was refused:\n%s\n", contentDir.c_str(), FormatErrors(errors).c_str());
        return 3;
    }
    const std::string file = options.scene.empty() ? FirstLevel(*library, contentDir) : options.scene;
    LevelEditor editor;
    std::string why;
    if (!editor.Open(file, library, why)) {
        std::fprintf(stderr, "railmag: %s\n", why.c_str());
        return 3;
    }
    Log::Info("editor: editing " + file + (editor.readOnly() ? " read-only: " + editor.readOnlyReason() : std::string()));

    int width = 0, height = 0, windowWidth = 0, windowHeight = 0;
    window.DrawableSize(width, height);
    window.WindowSize(windowWidth, windowHeight);
    EditorSession session(editor, width, height);
    // Starts the view 20 units along the track; --select below replaces this target.
    if (const Spline* track = editor.track()) session.camera.target = track->PointAtDistance(20);
    if (!options.select.empty()) {
        const int index = editor.Find(options.select);
        if (index < 0) {
            std::fprintf(stderr, "railmag: --select %s: the level has no placed object there\n", options.select.c_str());
            return 2;
        }
        editor.Select(index);
        session.LookAt(index);
        // Where the object shows, and where 10 units further along the track does: what a test
        // (or a designer's script) drags between.
        const TrackPlace place = editor.PlaceOf(index);
        Vec2 from, to;
        PixelOf(session.camera.View(), width, height, editor.WorldAt({place.distance, place.across, 0}), from);
        PixelOf(session.camera.View(), width, height, editor.WorldAt({place.distance + 10, place.across, 0}), to);
        // The reverse of the scale used for events: pixels back to window coordinates, which a
        // script's mouse uses. With 1600 pixels over a window of 800, pixel 640 is reported as
        // 320.
        const float scale = width > 0 ? static_cast<float>(windowWidth) / static_cast<float>(width) : 1.f;
        char line[200];
        std::snprintf(line, sizeof line, "editor: %s shows at (%d, %d); 10 units along the track at (%d, %d)",
                      options.select.c_str(), static_cast<int>(from.x * scale), static_cast<int>(from.y * scale),
                      static_cast<int>(to.x * scale), static_cast<int>(to.y * scale));
        Log::Info(line);
    }

    DrawList list;
    int exitCode = 0;
    // Counts from 1, so that a limit of N draws exactly N frames.
    for (long frame = 1; !session.quit(); ++frame) {
        // With a frame limit the loop does not wait at all, so a scripted run ends by itself.
        // Without one, a wait of 250 ms that brings no event still redraws once.
        SDL_Event e;
        // Nothing moves in the editor unless the designer does something: wait for it.
        if (options.frames == 0 && SDL_WaitEventTimeout(&e, 250)) {
            // Read again after each wait, because the event may be a resize or a move to a display
            // of another density.
            window.DrawableSize(width, height);
            window.WindowSize(windowWidth, windowHeight);
            session.Resize(width, height);
            const float scale = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.f;
            session.Handle(e, scale);
            while (SDL_PollEvent(&e)) session.Handle(e, scale);
        } else {
            while (SDL_PollEvent(&e)) session.Handle(e, 1.f);
        }
        session.Fill(list);
        renderer.Render(list, width, height);
        const bool last = options.frames > 0 && frame >= options.frames;
        // Read before the swap, after which the back buffer's contents are undefined. F12 without
        // a screenshot path is taken and dropped.
        if ((last || session.TakeShotRequest()) && !options.screenshot.empty()) {
            const std::string failed = SaveFramebuffer(options.screenshot, width, height);
            if (failed.empty()) Log::Info("window: screenshot written to " + options.screenshot);
            else Log::Error(failed), exitCode = 5;
        }
        window.SwapBuffers();
        if (last) break;
        float from = -1;
        if (session.TakePlayRequest(from)) {
            std::string error;
            // Passes the text as edited, so unsaved changes are played too. Closing the window
            // during play also ends the editor, while the other outcomes return to this loop with
            // a status.
            switch (PlayEditedLevel(window, renderer, {library, file, editor.text(), from}, error)) {
                case PlayEnd::WindowClosed: return exitCode;
                case PlayEnd::LevelRefused: session.Say("the level did not load: " + error, true); break;
                case PlayEnd::BackToEditor: session.Say("back from playing; the edits are as they were"); break;
            }
        }
    }
    if (editor.dirty()) Log::Info("editor: closed with edits that were not saved");
    return exitCode;
}

}  // namespace rm::app
