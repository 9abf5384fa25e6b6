#pragma once
// LevelEditor: a level scene as its designer edits it. The document is the scene file's text;
// every edit (move along the track, add from the palette, duplicate, delete, set a field) is made
// by the content writer on that text, then the scene is built again from it with the game's own
// reader. An edit the reader refuses is refused whole, with the reader's reason, and the level
// stays as it was. So what is saved is exactly what was shown, copies of templates stay copies
// (a field set on one is written into its "fields"), and everything not edited keeps its bytes.
//
// Placed objects are the scene's copies of templates below its top level (gates, fields,
// coins...). Their place is read and set along the track: the distance along the level's track
// spline and the offset across it, snapped to 0.5 units and to the track's lanes.

#include <memory>
#include <string>
#include <vector>

#include "platform/content/content_library.h"
#include "platform/content/content_writer.h"
#include "platform/core/scene.h"
#include "platform/math/math.h"

namespace rm {
class Spline;
class Component;
}  // namespace rm

namespace rm::app {

/// One object the designer can select and move.
struct PlacedObject {
    std::string pointer;       // its JSON pointer in the scene file ("/objects/7/children/3")
    std::string path;          // "Gates/Gate3"
    std::string templateName;  // "ShooterGate"
    GameObject* object = nullptr;
};

/// A place relative to the track: along it, across it (+ is to the runner's right) and above it.
struct TrackPlace {
    float distance = 0;
    float across = 0;
    float height = 0;
};

/// Snapping of places on the track.
struct TrackSnap {
    float step = 0.5f;         // distance and offset snap to multiples of this
    float laneSpacing = 2.5f;  // lanes across the track at multiples of this
    float laneCatch = 0.5f;    // an offset this close to a lane goes onto it
};

/// STEP-snapping of a place, and the lane pull across.
TrackPlace SnapPlace(const TrackPlace& place, const TrackSnap& snap);

class LevelEditor {
public:
    /// Opens scene FILE with LIBRARY (the build's assets and templates). A scene that does not
    /// build still opens, read-only, with readOnlyReason() saying why.
    bool Open(const std::string& file, std::shared_ptr<const ContentLibrary> library, std::string& why);
    /// The same from text (tests); saving writes FILE.
    void OpenText(const std::string& file, std::string text, std::shared_ptr<const ContentLibrary> library);

    const std::string& file() const { return file_; }
    const std::string& text() const { return doc_.text(); }
    bool readOnly() const { return !readOnlyReason_.empty(); }
    const std::string& readOnlyReason() const { return readOnlyReason_; }
    /// The scene built from the current text (never live); null when it does not build.
    Scene* scene() const { return scene_.get(); }
    const ContentLibrary& library() const { return *library_; }

    const std::vector<PlacedObject>& objects() const { return objects_; }
    /// The index of the object at PATH, or -1.
    int Find(const std::string& path) const;
    int selected() const { return selected_; }
    const PlacedObject* selection() const;
    void Select(int index);
    /// The templates the palette offers: those the level's placed objects are copies of.
    std::vector<std::string> Palette() const;

    /// The level's track: the Spline of its "Track" object, or its first spline.
    const Spline* track() const;
    TrackPlace PlaceOf(int index) const;
    /// The track place nearest a world point.
    TrackPlace PlaceAt(const Vec3& world) const;
    Vec3 WorldAt(const TrackPlace& place) const;

    // Edits. Each returns false with WHY and changes nothing when refused.
    bool Move(int index, TrackPlace to, bool snap, std::string& why);
    /// Adds a copy of TEMPLATE at PLACE, beside the selection, else the nearest copy of TEMPLATE,
    /// else the nearest placed object.
    bool Add(const std::string& templateName, TrackPlace at, std::string& why);
    /// Turns the object by DEGREES about the up axis (its "rotation" in the file, Euler angles).
    bool Rotate(int index, float degrees, std::string& why);
    /// Scales the object by FACTOR on every axis (its "scale").
    bool Scale(int index, float factor, std::string& why);
    bool Duplicate(int index, std::string& why);
    bool Delete(int index, std::string& why);
    /// Sets FIELD of the first TYPE component of the object to VALUE (JSON text; a bare word
    /// is a string), checked as content is.
    bool SetField(int index, const std::string& type, const std::string& field, const std::string& value,
                  std::string& why);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    bool Undo();
    bool Redo();
    /// What the last edit, undo or redo did ("moved Gates/Gate3").
    const std::string& lastAction() const { return lastAction_; }
    /// True when the text differs from what was opened or last saved.
    bool dirty() const { return doc_.text() != savedText_; }

    enum class SaveResult { Saved, ChangedOnDisk, Failed };
    /// Writes the scene file atomically. When another program changed the file since it was
    /// opened or saved, nothing is written unless OVERWRITE (ChangedOnDisk).
    SaveResult Save(bool overwrite, std::string& why);

    /// Writes every placed object's position back from the built scene (what --resave does to
    /// prove the round trip): a scene read and written unchanged is the same bytes.
    bool RewritePlaces(std::string& why);

    TrackSnap snap;

private:
    /// Builds TEXT; on success it becomes the document, the edit is recorded as ACTION.
    bool Apply(ContentText edited, const std::string& action, std::string& why);
    void Rebuild();
    void ListObjects();
    void ListUnder(const JsonSpan& objectSpan, const std::string& pointer, GameObject& object, int depth);
    std::string UniqueNameBeside(const std::string& arrayPointer, const std::string& base) const;
    bool LocalPositionOf(int index, TrackPlace place, Vec3& local) const;

    struct Version {
        std::string text;
        std::string action;
        std::string selectedPath;
    };
    std::string file_;
    std::shared_ptr<const ContentLibrary> library_;
    ContentText doc_;
    std::string savedText_;  // the file's text when opened or last saved
    std::unique_ptr<Scene> scene_;
    std::string readOnlyReason_;
    std::vector<PlacedObject> objects_;
    int selected_ = -1;
    std::vector<Version> undo_, redo_;
    std::string lastAction_;
};

}  // namespace rm::app
