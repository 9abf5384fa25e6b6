/*
 * Edits a level as JSON text while a scene built from that same text supplies world positions,
 * parents and names. An edit changes a copy of the document, and Apply takes the copy over only if
 * a whole new scene builds from it without errors. The object list ties both sides together,
 * pairing a JSON pointer with a built object, and is made anew whenever the scene changes. Places
 * are given as distance along the track, offset across it and height, and are turned into
 * parent-local positions before they are written. Undo and redo keep whole texts, and Save
 * compares the disk with the text last opened or saved.
 */
#include "app/editor/level_editor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "platform/content/content_files.h"
#include "platform/content/field_codec.h"
#include "platform/content/scene_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/prefs/store_file.h"
#include "platform/spline/spline.h"

namespace rm::app {

namespace {

/// The pointer of the list an object's pointer is an element of, and its index there.
bool SplitElement(const std::string& pointer, std::string& list, std::size_t& index) {
    // "/objects/3/children/12" splits into the list "/objects/3/children" and index 12.
    const auto slash = pointer.rfind('/');
    if (slash == std::string::npos) return false;
    list = pointer.substr(0, slash);
    const std::string last = pointer.substr(slash + 1);
    // The last token must be all digits, so a pointer to a named member such as
    // "/objects/3/transform" is turned down before stoul sees it.
    if (last.empty() || last.find_first_not_of("0123456789") != std::string::npos) return false;
    index = std::stoul(last);
    return true;
}

/// A string member's value, or "".
std::string StringMember(const ContentText& doc, const JsonSpan& object, std::string_view key) {
    const JsonSpan* member = object.Member(key);
    if (!member || member->kind != JsonSpan::Kind::String) return {};
    // The span covers the raw text with its quotes and escapes, so it is parsed to get the real
    // characters. With exceptions off, a bad string gives a discarded value and ends as "".
    const Json value = Json::parse(doc.text().substr(member->begin, member->end - member->begin), nullptr, false);
    return value.is_string() ? value.get<std::string>() : std::string();
}

/// Kept to a ten-thousandth, so that a place worked out through the track is written as the
/// plain number it is meant to be (105, not 104.99999).
float Tidy(float v) { return std::round(v * 1e4f) / 1e4f; }

// Also used for Euler angles and scales, which are written as three rounded numbers in the same
// way.
WriteJson PositionJson(const Vec3& p) { return WriteJson::array({Tidy(p.x), Tidy(p.y), Tidy(p.z)}); }

// Depth first: an object's own spline wins over those below it, and an earlier child's whole
// subtree is searched before the next child.
const Spline* FirstSpline(const GameObject& object) {
    if (const Spline* s = object.GetComponent<Spline>()) return s;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (const Spline* s = FirstSpline(*object.GetChild(i))) return s;
    return nullptr;
}

// The horizontal unit vector to the side of the track: a tangent of (0, 0, 1) gives (1, 0, 0). A
// tangent that points straight up or down has a cross product near zero, which cannot be
// normalized, so the X axis stands in.
Vec3 AcrossOf(const Vec3& tangent) {
    Vec3 right = glm::cross(Vec3(0, 1, 0), tangent);
    return glm::length(right) < 1e-6f ? Vec3(1, 0, 0) : glm::normalize(right);
}

}  // namespace

// Rounds to the grid first, then lets a nearby lane override the sideways result. A step or lane
// spacing of 0 or less turns that part off, and the height is never changed.
TrackPlace SnapPlace(const TrackPlace& place, const TrackSnap& snap) {
    TrackPlace out = place;
    if (snap.step > 0) {
        out.distance = std::round(place.distance / snap.step) * snap.step;
        out.across = std::round(place.across / snap.step) * snap.step;
    }
    if (snap.laneSpacing > 0) {
        // The lane is measured from the unrounded place, so the grid cannot push an object out of
        // a lane's reach. With step 0.5, lane spacing 1.25 and catch 0.2, an across of 1.3 rounds
        // to 1.5 on the grid, but lies 0.05 from the lane at 1.25 and ends there.
        const float lane = std::round(place.across / snap.laneSpacing) * snap.laneSpacing;
        if (std::fabs(place.across - lane) <= snap.laneCatch) out.across = lane;
    }
    return out;
}

// ---- opening ------------------------------------------------------------------------------

bool LevelEditor::Open(const std::string& file, std::shared_ptr<const ContentLibrary> library, std::string& why) {
    // Nothing of the level now open is touched until the new file has been read, so a failed open
    // leaves it in place.
    std::string text;
    if (!ReadTextFile(file, text)) {
        why = file + ": cannot be read";
        return false;
    }
    OpenText(file, std::move(text), std::move(library));
    return true;
}

void LevelEditor::OpenText(const std::string& file, std::string text, std::shared_ptr<const ContentLibrary> library) {
    file_ = file;
    library_ = std::move(library);
    // Must be copied before the next line moves the text away; Save later compares the file on
    // disk with it.
    savedText_ = text;
    doc_ = ContentText(std::move(text));
    undo_.clear();
    redo_.clear();
    selected_ = -1;
    lastAction_.clear();
    // Cleared here and not in Rebuild, so a reason set by a failed rebuild stays until another
    // text is opened.
    readOnlyReason_.clear();
    if (!doc_.ok()) {
        readOnlyReason_ = file_ + ": not JSON (" + doc_.error() + ")";
        scene_.reset();
        objects_.clear();
        return;
    }
    Rebuild();
}

// Makes the scene from the current document. Unlike Apply, it has no earlier version to fall back
// on: when the build fails, the scene and the list are dropped and the level becomes read-only.
void LevelEditor::Rebuild() {
    auto scene = std::make_unique<Scene>(file_, -1);
    std::vector<ContentError> errors;
    // Any reported error counts as a failure, even if the build itself returned true.
    if (!BuildSceneFromText(*scene, doc_.text(), file_, *library_, errors) || !errors.empty()) {
        readOnlyReason_ = file_ + " does not load:\n" + FormatErrors(errors);
        scene_.reset();
        objects_.clear();
        return;
    }
    scene_ = std::move(scene);
    ListObjects();
}

// The entries hold pointers into the scene and positions in the document, so the list is valid
// only for the pair it was made from and must be made again when either is replaced.
void LevelEditor::ListObjects() {
    objects_.clear();
    const JsonSpan* roots = doc_.spans().root().Member("objects");
    if (!scene_ || !roots || roots->kind != JsonSpan::Kind::Array) return;
    const auto& built = scene_->roots();
    for (std::size_t i = 0; i < roots->items.size() && i < built.size(); ++i)
        ListUnder(roots->items[i], "/objects/" + std::to_string(i), *built[i], 1);
}

// Walks the JSON entries and the built objects in step, matching them by index. DEPTH is 1 for a
// scene root.
void LevelEditor::ListUnder(const JsonSpan& span, const std::string& pointer, GameObject& object, int depth) {
    if (span.kind != JsonSpan::Kind::Object) return;
    if (span.Member("template")) {
        // Only template copies below a root are listed. The walk stops at a copy whatever its
        // depth, so objects that came out of its template are not offered for editing.
        if (depth >= 2) objects_.push_back({pointer, PathOf(object), StringMember(doc_, span, "template"), &object});
        return;
    }
    const JsonSpan* children = span.Member("children");
    if (!children || children->kind != JsonSpan::Kind::Array) return;
    for (std::size_t k = 0; k < children->items.size() && k < object.childCount(); ++k) {
        GameObject& child = *object.GetChild(k);
        const std::string name = StringMember(doc_, children->items[k], "name");
        if (!name.empty() && name != child.name()) continue;  // not the object this entry built
        ListUnder(children->items[k], pointer + "/children/" + std::to_string(k), child, depth + 1);
    }
}

// ---- looking ------------------------------------------------------------------------------

int LevelEditor::Find(const std::string& path) const {
    // If two objects share a path, the first in document order is returned.
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].path == path) return static_cast<int>(i);
    return -1;
}

const PlacedObject* LevelEditor::selection() const {
    return selected_ >= 0 && selected_ < static_cast<int>(objects_.size()) ? &objects_[selected_] : nullptr;
}

// An index outside the list becomes -1, so the result of a failed Find can be passed straight in
// and clears the selection.
void LevelEditor::Select(int index) {
    selected_ = index >= 0 && index < static_cast<int>(objects_.size()) ? index : -1;
}

std::vector<std::string> LevelEditor::Palette() const {
    // The set drops repeated names and leaves the rest in alphabetical order.
    std::set<std::string> names;
    for (const PlacedObject& o : objects_)
        if (!o.templateName.empty()) names.insert(o.templateName);
    return {names.begin(), names.end()};
}

// A root named "Track" is preferred, but only for a spline on that root itself. Otherwise the
// first spline found anywhere in the scene serves, and null means that places are plain world
// coordinates.
const Spline* LevelEditor::track() const {
    if (!scene_) return nullptr;
    for (const auto& root : scene_->roots())
        if (root->name() == "Track")
            if (const Spline* s = root->GetComponent<Spline>()) return s;
    for (const auto& root : scene_->roots())
        if (const Spline* s = FirstSpline(*root)) return s;
    return nullptr;
}

// The inverse of WorldAt: finds the closest point of the track, then measures the offset from it.
// Without a usable track, z is the distance, x the across and y the height.
TrackPlace LevelEditor::PlaceAt(const Vec3& world) const {
    const Spline* spline = track();
    if (!spline || spline->Length() <= 0) return {world.z, world.x, world.y};
    const float length = spline->Length();
    // Squared distance seen from above. Height is left out so that raising or lowering an object
    // does not shift it along the track.
    auto flatDistance = [&](float d) {
        const Vec3 p = spline->PointAtDistance(d);
        return (p.x - world.x) * (p.x - world.x) + (p.z - world.z) * (p.z - world.z);
    };
    float best = 0, bestGap = flatDistance(0);
    // Coarse samples every 0.5 pick the right stretch, which the narrowing below could miss on a
    // track that bends back near itself. The extra 0.25 lets the last sample be clamped onto the
    // end: a length of 10.3 is sampled at 10.3, while one of 10.2 stops at 10 and leaves the end
    // to the narrowing.
    for (float d = 0.5f; d <= length + 0.25f; d += 0.5f) {
        const float gap = flatDistance(std::min(d, length));
        if (gap < bestGap) best = std::min(d, length), bestGap = gap;
    }
    // Closer between the neighbouring samples.
    float lo = std::max(0.f, best - 0.5f), hi = std::min(length, best + 0.5f);
    // Each round drops a third of the range. After 30 rounds a range of 1 is about 0.000005 wide,
    // so the middle is close enough.
    for (int i = 0; i < 30; ++i) {
        const float a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (flatDistance(a) < flatDistance(b)) hi = b;
        else lo = a;
    }
    const float d = (lo + hi) / 2;
    const Spline::Placement at = spline->PlacementAtDistance(d);
    const Vec3 gap = world - at.position;
    return {d, glm::dot(gap, AcrossOf(at.tangent)), gap.y};
}

Vec3 LevelEditor::WorldAt(const TrackPlace& place) const {
    const Spline* spline = track();
    if (!spline || spline->Length() <= 0) return {place.across, place.height, place.distance};
    const Spline::Placement at = spline->PlacementAtDistance(place.distance);
    return at.position + AcrossOf(at.tangent) * place.across + Vec3(0, place.height, 0);
}

TrackPlace LevelEditor::PlaceOf(int index) const {
    if (index < 0 || index >= static_cast<int>(objects_.size())) return {};
    return PlaceAt(objects_[index].object->transform().position());
}

// The file stores positions relative to the parent, so the world point is taken through the
// parent's inverse transform. A negative INDEX means no neighbour, and the world point is used as
// it is.
bool LevelEditor::LocalPositionOf(int index, TrackPlace place, Vec3& local) const {
    const Vec3 world = WorldAt(place);
    const GameObject* parent = index >= 0 ? objects_[index].object->parent() : nullptr;
    local = parent ? parent->transform().InverseTransformPoint(world) : world;
    return true;
}

// ---- editing ------------------------------------------------------------------------------

bool LevelEditor::Apply(ContentText edited, const std::string& action, std::string& why) {
    // Both checks come before any member is changed, so a refused edit leaves the text, scene and
    // history as they were.
    if (!edited.ok()) {
        why = "the edit broke the file's JSON: " + edited.error();
        return false;
    }
    auto scene = std::make_unique<Scene>(file_, -1);
    std::vector<ContentError> errors;
    if (!BuildSceneFromText(*scene, edited.text(), file_, *library_, errors) || !errors.empty()) {
        why = FormatErrors(errors);
        return false;
    }
    const PlacedObject* was = selection();
    // Stores the text from before the edit, so it must run before doc_ is replaced. A new edit
    // also ends the redo chain, whose texts followed from the old version.
    undo_.push_back({doc_.text(), action, was ? was->path : std::string()});
    redo_.clear();
    doc_ = std::move(edited);
    scene_ = std::move(scene);
    ListObjects();
    Select(was ? Find(was->path) : -1);
    lastAction_ = action;
    return true;
}

std::string LevelEditor::UniqueNameBeside(const std::string& listPointer, const std::string& base) const {
    std::set<std::string> taken;
    if (const JsonSpan* list = doc_.spans().Find(PointerTokens(listPointer)))
        for (const JsonSpan& entry : list->items) taken.insert(StringMember(doc_, entry, "name"));
    // A copy's name defaults to its template's when the entry gives none.
    for (const JsonSpan* list = doc_.spans().Find(PointerTokens(listPointer)); list; list = nullptr)
        for (const JsonSpan& entry : list->items)
            if (!entry.Member("name")) taken.insert(StringMember(doc_, entry, "template"));
    // The next number after the highest its stem has beside it: Gate3 and Gate4 give Gate5.
    std::string stem = base;
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
    // A name made only of digits would leave an empty stem that matches every name, so the whole
    // name is kept as the stem.
    if (stem.empty()) stem = base;
    long highest = 0;
    for (const std::string& name : taken) {
        // Only names longer than the stem count: a plain "Gate" adds no number, and the first copy
        // beside it is Gate1.
        if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) continue;
        const std::string digits = name.substr(stem.size());
        // At most nine digits are read, which fits a 32-bit long. Longer numbers are ignored here.
        if (digits.size() < 10 && digits.find_first_not_of("0123456789") == std::string::npos)
            highest = std::max(highest, std::stol(digits));
    }
    // Usually ends at once; the check covers names whose numbers were too long to be counted
    // above.
    for (long n = highest + 1;; ++n) {
        std::string name = stem + std::to_string(n);
        if (!taken.count(name)) return name;
    }
}

bool LevelEditor::Move(int index, TrackPlace to, bool snapIt, std::string& why) {
    // The comma expression first stores the reason in WHY and then yields false; the other edits
    // use the same form.
    if (readOnly()) return why = readOnlyReason_, false;
    if (index < 0 || index >= static_cast<int>(objects_.size())) return why = "nothing selected", false;
    if (snapIt) to = SnapPlace(to, snap);
    Vec3 local;
    LocalPositionOf(index, to, local);
    // Edits work on a copy, so a failure in Set or in Apply needs no undoing.
    ContentText edited = doc_;
    if (!edited.Set(objects_[index].pointer + "/transform/position", PositionJson(local), &why)) return false;
    return Apply(std::move(edited), "moved " + objects_[index].path, why);
}

bool LevelEditor::Add(const std::string& templateName, TrackPlace at, std::string& why) {
    if (readOnly()) return why = readOnlyReason_, false;
    if (!library_->FindTemplate(templateName)) return why = "no template named \"" + templateName + "\"", false;
    // Beside the selection, or else the nearest copy of the same template (a gate goes with the
    // gates), or else the nearest object of any kind.
    int beside = selected_;
    // The second pass runs only if the first found no copy of this template, and neither runs when
    // something is selected.
    for (int pass = 0; beside < 0 && pass < 2; ++pass) {
        float nearest = 0;
        for (int i = 0; i < static_cast<int>(objects_.size()); ++i) {
            if (pass == 0 && objects_[i].templateName != templateName) continue;
            // Nearness counts only along the track: an object at the same distance on the far side
            // has a gap of 0.
            const float gap = std::fabs(PlaceOf(i).distance - at.distance);
            if (beside < 0 || gap < nearest) beside = i, nearest = gap;
        }
    }
    std::string list = "/objects";
    std::size_t index = 0;
    // The new entry goes directly after its neighbour in the same list, and so gets the same
    // parent. With no neighbour it goes to the end of the root list.
    if (beside >= 0) SplitElement(objects_[beside].pointer, list, index), ++index;
    else if (const JsonSpan* roots = doc_.spans().root().Member("objects")) index = roots->items.size();
    at = SnapPlace(at, snap);
    Vec3 local;
    // Uses the neighbour's parent, which will also be the new object's parent.
    LocalPositionOf(beside, at, local);
    const std::string name = UniqueNameBeside(list, templateName);
    WriteJson entry = {{"template", templateName}, {"name", name}, {"transform", {{"position", PositionJson(local)}}}};
    ContentText edited = doc_;
    if (!edited.Insert(list, index, WriteContentValue(entry), &why)) return false;
    // Worked out before Apply, which rebuilds the object list and so makes BESIDE unreliable as an
    // index.
    const std::string parentPath = beside >= 0 && objects_[beside].object->parent()
                                       ? PathOf(*objects_[beside].object->parent()) + "/" : std::string();
    if (!Apply(std::move(edited), "added " + parentPath + name, why)) return false;
    Select(Find(parentPath + name));
    return true;
}

bool LevelEditor::Rotate(int index, float degrees, std::string& why) {
    if (readOnly()) return why = readOnlyReason_, false;
    if (index < 0 || index >= static_cast<int>(objects_.size())) return why = "nothing selected", false;
    Vec3 euler = objects_[index].object->transform().localEulerAngles();
    // Brings the angle into 0 to 360, then the next line into -180 to 180: 170 turned by 20 gives
    // 190 and is written as -170.
    euler.y = std::fmod(euler.y + degrees + 360.f, 360.f);
    if (euler.y > 180.f) euler.y -= 360.f;
    ContentText edited = doc_;
    if (!edited.Set(objects_[index].pointer + "/transform/rotation", PositionJson(euler), &why)) return false;
    return Apply(std::move(edited), "turned " + objects_[index].path + " to " + WriteContentNumber(Tidy(euler.y)) + " degrees", why);
}

bool LevelEditor::Scale(int index, float factor, std::string& why) {
    if (readOnly()) return why = readOnlyReason_, false;
    if (index < 0 || index >= static_cast<int>(objects_.size())) return why = "nothing selected", false;
    // Written as a negation so that a factor that is not a number is refused too.
    if (!(factor > 0)) return why = "a scale must be above 0", false;
    const Vec3 scale = objects_[index].object->transform().localScale() * factor;
    // The limits apply to the resulting scale on each axis, not to the factor: a scale of 60
    // doubled would be 120 and is refused.
    if (scale.x < 0.05f || scale.y < 0.05f || scale.z < 0.05f || scale.x > 100.f || scale.y > 100.f || scale.z > 100.f)
        return why = "the scale stays between 0.05 and 100", false;
    ContentText edited = doc_;
    if (!edited.Set(objects_[index].pointer + "/transform/scale", PositionJson(scale), &why)) return false;
    return Apply(std::move(edited), "scaled " + objects_[index].path + " to " + WriteContentNumber(Tidy(scale.x)), why);
}

bool LevelEditor::Duplicate(int index, std::string& why) {
    if (readOnly()) return why = readOnlyReason_, false;
    if (index < 0 || index >= static_cast<int>(objects_.size())) return why = "nothing selected", false;
    const PlacedObject& o = objects_[index];
    std::string list;
    std::size_t at = 0;
    if (!SplitElement(o.pointer, list, at)) return why = "this object cannot be copied", false;
    // The object's own text becomes a small document, so "/name" below is the name of the copy
    // itself. Everything but the name and the position is carried over.
    ContentText copy(doc_.ValueText(o.pointer));
    const std::string name = UniqueNameBeside(list, o.object->name());
    TrackPlace place = PlaceOf(index);
    // Moves the copy 2 further along the track so that it does not sit inside its source; snapping
    // may then shift it a little.
    place.distance += 2;
    Vec3 local;
    LocalPositionOf(index, SnapPlace(place, snap), local);
    if (!copy.Set("/name", name, &why) || !copy.Set("/transform/position", PositionJson(local), &why)) return false;
    ContentText edited = doc_;
    if (!edited.Insert(list, at + 1, copy.text(), &why)) return false;
    const std::string parentPath = o.object->parent() ? PathOf(*o.object->parent()) + "/" : std::string();
    // Copied out because o refers into the object list, which Apply makes anew.
    const std::string from = o.path;
    if (!Apply(std::move(edited), "duplicated " + from + " as " + name, why)) return false;
    Select(Find(parentPath + name));
    return true;
}

bool LevelEditor::Delete(int index, std::string& why) {
    if (readOnly()) return why = readOnlyReason_, false;
    if (index < 0 || index >= static_cast<int>(objects_.size())) return why = "nothing selected", false;
    const std::string path = objects_[index].path;
    ContentText edited = doc_;
    if (!edited.Remove(objects_[index].pointer, &why)) return false;
    if (!Apply(std::move(edited), "deleted " + path, why)) return false;
    // The indexes after the removed object have moved down by one, so the old index would now mean
    // another object.
    Select(-1);
    return true;
}

bool LevelEditor::SetField(int index, const std::string& type, const std::string& field, const std::string& value,
                           std::string& why) {
    if (readOnly()) return why = readOnlyReason_, false;
    if (index < 0 || index >= static_cast<int>(objects_.size())) return why = "nothing selected", false;
    // Type and field names are checked against the library first, so a misspelt one is refused by
    // name before any text is changed.
    const TypeInfo* info = library_->types().Find(type);
    if (!info || info->category != TypeCategory::Component) return why = "no component type \"" + type + "\"", false;
    if (!library_->types().FindField(*info, field)) return why = type + " has no field \"" + field + "\"", false;
    // Must come before the parse, which would otherwise be the first to meet deeply nested input.
    if (std::string deep = JsonNestingFault(value); !deep.empty()) return why = deep, false;
    Json parsed = Json::parse(value, nullptr, false);
    // 8 stays a number and true a boolean, while Red is not JSON and becomes the string "Red".
    if (parsed.is_discarded()) parsed = value;  // a bare word: the text itself
    // The round trip through text turns a Json value into a WriteJson one.
    const std::string valueText = WriteContentValue(WriteJson::parse(parsed.dump()));

    // Only what changes is written: the one field, in the copy's entry for that component.
    const PlacedObject& o = objects_[index];
    // These spans belong to doc_, which stays unchanged while the edits go into the copy, so they
    // remain usable throughout.
    const JsonSpan* span = doc_.spans().Find(PointerTokens(o.pointer));
    const JsonSpan* fields = span ? span->Member("fields") : nullptr;
    ContentText edited = doc_;
    bool done = false;
    if (fields && fields->kind == JsonSpan::Kind::Array) {
        for (std::size_t k = 0; k < fields->items.size() && !done; ++k) {
            const JsonSpan& entry = fields->items[k];
            // An entry that has an "object" member is passed over even if its type matches. The
            // first entry left of this type takes the value.
            if (StringMember(doc_, entry, "type") != type || entry.Member("object")) continue;
            if (!edited.SetText(o.pointer + "/fields/" + std::to_string(k) + "/" + field, valueText, &why)) return false;
            done = true;
        }
        if (!done) {
            // No entry for this component yet, so one holding just this field is added at the end
            // of the list. Dumping the names through WriteJson quotes and escapes them.
            const std::string entry = "{\"type\": " + WriteJson(type).dump() + ", " + WriteJson(field).dump() + ": " + valueText + "}";
            if (!edited.Insert(o.pointer + "/fields", fields->items.size(), entry, &why)) return false;
        }
    } else {
        // There is no list to add to, so a new one with a single entry is written.
        const std::string entry = "[{\"type\": " + WriteJson(type).dump() + ", " + WriteJson(field).dump() + ": " + valueText + "}]";
        if (!edited.SetText(o.pointer + "/fields", entry, &why)) return false;
    }
    return Apply(std::move(edited), "set " + o.path + " " + type + "." + field + " to " + valueText, why);
}

// Swaps the current text with the newest stored one and rebuilds from it. The text left behind
// goes to the redo list under the same action name, so Redo can name what it repeats.
bool LevelEditor::Undo() {
    if (undo_.empty()) return false;
    const PlacedObject* now = selection();
    // Reads the action from the undo entry, so it has to come before that entry is moved from.
    redo_.push_back({doc_.text(), undo_.back().action, now ? now->path : std::string()});
    Version back = std::move(undo_.back());
    undo_.pop_back();
    doc_ = ContentText(back.text);
    Rebuild();
    // The selection is found by its path because indexes may differ between versions. If the path
    // is gone, nothing is selected.
    Select(Find(back.selectedPath));
    lastAction_ = "undid: " + back.action;
    return true;
}

bool LevelEditor::Redo() {
    if (redo_.empty()) return false;
    const PlacedObject* now = selection();
    // Pushed directly, not through Apply, which would clear the remaining redo steps.
    undo_.push_back({doc_.text(), redo_.back().action, now ? now->path : std::string()});
    Version again = std::move(redo_.back());
    redo_.pop_back();
    doc_ = ContentText(again.text);
    Rebuild();
    Select(Find(again.selectedPath));
    lastAction_ = "redid: " + again.action;
    return true;
}

// Writes positions back from the built scene without the rounding that PositionJson does. Entries
// that give no position of their own are left without one.
bool LevelEditor::RewritePlaces(std::string& why) {
    if (readOnly()) return why = readOnlyReason_, false;
    ContentText edited = doc_;
    for (const PlacedObject& o : objects_) {
        const std::string pointer = o.pointer + "/transform/position";
        if (!edited.Has(pointer)) continue;
        const Vec3 p = o.object->transform().localPosition();
        if (!edited.Set(pointer, WriteJson::array({p.x, p.y, p.z}), &why)) return false;
    }
    // If the text comes out the same, it succeeds without adding an undo step.
    if (edited.text() == doc_.text()) return true;
    return Apply(std::move(edited), "rewrote the places", why);
}

LevelEditor::SaveResult LevelEditor::Save(bool overwrite, std::string& why) {
    if (readOnly()) {
        why = "read-only: " + readOnlyReason_;
        return SaveResult::Failed;
    }
    std::string onDisk, error;
    const store_file::ReadResult read = store_file::ReadWhole(file_, onDisk, error);
    // Compares whole contents, not file times, so a file rewritten with the same text does not
    // count as changed.
    if (read == store_file::ReadResult::Read && onDisk != savedText_ && !overwrite) {
        why = file_ + " was changed by another program since it was opened; save again to overwrite it";
        return SaveResult::ChangedOnDisk;
    }
    // OVERWRITE does not help here: a file that cannot be read properly is never replaced.
    if (read == store_file::ReadResult::Bad || read == store_file::ReadResult::Unreadable) {
        why = error;
        return SaveResult::Failed;
    }
    if (!store_file::WriteAtomically(file_, doc_.text(), error)) {
        why = error;
        return SaveResult::Failed;
    }
    // Updated only after the write succeeded, so the next Save compares with what is now on disk.
    // The undo history is kept across a save.
    savedText_ = doc_.text();
    lastAction_ = "saved " + file_;
    return SaveResult::Saved;
}

}  // namespace rm::app
