#pragma once
// The field builder: the authoring step of the level-end obstacle field, run on a scene file
// (railmag-headless --build-level-end SCENE). For every object of the scene that carries an
// EndGameManager it clears the field's old blocks, writes the rows, big rows and prize that the
// manager's fields give (level_end_plan.h) as template copies, and places the high-score sign at
// the stored distance with its number. The file keeps its order of keys; it is checked as a
// scene before it replaces the old one.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace rm {
class ContentLibrary;
class TypeRegistry;
}  // namespace rm

using OrderedJson = nlohmann::ordered_json;

struct LevelEndBuild {
    int fields = 0;  // EndGameManager objects built
    int blocks = 0;  // obstacles and prizes written
};

/// Builds every field of SCENE in place. LIBRARY gives the templates' tags (a copy without a
/// tag of its own has its template's); HIGHSCOREZ is the stored distance the sign stands at; LOG
/// receives the builder's log lines. False with ERROR when a field's references are malformed.
bool BuildLevelEnds(OrderedJson& scene, const rm::ContentLibrary& library, float highscoreZ,
                    const std::function<void(const std::string&)>& log, LevelEndBuild& result,
                    std::string& error);

/// The whole tool on the file at PATH, in content folder CONTENT_DIR (with its base): reads,
/// builds, checks the result as a scene of that folder and writes it back atomically. Returns
/// the program's exit code (0, or 1 with a line on stderr).
int RunLevelEndBuilder(const std::string& path, const std::string& contentDir, float highscoreZ,
                       void (*registerTypes)(rm::TypeRegistry&));
