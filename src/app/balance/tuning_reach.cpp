#include "app/balance/tuning_reach.h"

#include <set>
#include <vector>

#include "foundation/upgrade_variable.h"
#include "platform/content/content_files.h"
#include "platform/content/content_library.h"

namespace rm::app {
namespace {

void TemplatesNamed(const Json& j, std::vector<std::string>& out) {
    if (j.is_object())
        if (const auto t = j.find("template"); t != j.end() && t->is_string()) out.push_back(*t);
    if (j.is_array() || j.is_object())
        for (const auto& [key, value] : j.items()) TemplatesNamed(value, out);
}

/// Every JSON document of the build: its scene files and the objects of the templates they use.
std::vector<std::shared_ptr<const Json>> BuildDocuments(const ContentLibrary& library) {
    std::vector<std::shared_ptr<const Json>> docs;
    for (const SceneEntry& entry : library.scenes()) {
        const std::string path = library.ScenePath(entry);
        std::string text;
        if (!ReadTextFile(path, text)) continue;
        std::vector<ContentError> errors;
        if (auto doc = library.ParseSceneFile(path, text, errors)) docs.push_back(doc);
    }
    // The templates the levels use, and those these use in turn: a mode's content holds the
    // main game's templates too, most of which none of its levels makes.
    std::vector<std::string> pending;
    for (const auto& doc : docs) TemplatesNamed(*doc, pending);
    std::set<std::string> seen;
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        if (!seen.insert(name).second) continue;
        if (const auto* source = library.FindTemplateSource(name)) {
            docs.push_back(std::make_shared<const Json>(source->json));
            TemplatesNamed(source->json, pending);
        }
    }
    return docs;
}

struct TemplateUse {
    int copies = 0;        // objects made from the template in a level or another template
    int copiesSetting = 0;  // of them, those that set the field themselves
    int references = 0;    // fields naming the template, for code to make copies at run time
};

void FindUses(const Json& j, const std::string& templateName, const std::string& childPath,
              const std::string& component, const std::string& field, TemplateUse& use) {
    if (j.is_array()) {
        for (const Json& item : j) FindUses(item, templateName, childPath, component, field, use);
        return;
    }
    if (!j.is_object()) return;
    const auto t = j.find("template");
    if (t != j.end() && t->is_string() && t->get_ref<const std::string&>() == templateName) {
        // A bare {"template": NAME} is a reference; an object with a name, a place or fields is a copy.
        if (j.size() == 1) {
            ++use.references;
        } else {
            ++use.copies;
            bool sets = false;
            if (const auto fields = j.find("fields"); fields != j.end() && fields->is_array())
                for (const Json& entry : *fields) {
                    if (!entry.is_object() || entry.value("type", std::string()) != component) continue;
                    if (entry.value("object", std::string()) != childPath) continue;
                    sets = sets || entry.contains(field);
                }
            use.copiesSetting += sets;
        }
    }
    for (const auto& [key, value] : j.items()) FindUses(value, templateName, childPath, component, field, use);
}

/// True when J names NAME anywhere but in the developer page's list (which only shows it).
bool NamesString(const Json& j, const std::string& name) {
    if (j.is_string()) return j.get_ref<const std::string&>() == name;
    if (j.is_array() || j.is_object())
        for (const auto& [key, value] : j.items())
            if (!(j.is_object() && key == "Variables") && NamesString(value, name)) return true;
    return false;
}

}  // namespace

std::string TuningOverrideReach(const ContentLibrary& library, const std::string& assignment) {
    const std::string key = assignment.substr(0, assignment.find('='));
    std::vector<std::string> parts;
    for (std::string::size_type from = 0;;) {
        const auto dot = key.find('.', from);
        parts.push_back(key.substr(from, dot - from));
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    const auto docs = BuildDocuments(library);
    if (parts.size() == 2) {
        const std::string& assetName = parts[0];
        const std::string& field = parts[1];
        bool named = false;
        for (const auto& doc : docs) named = named || NamesString(*doc, assetName);
        if (!named) return "no level or template of this build uses asset " + assetName;
        const auto* upgrade = library.FindAsset<UpgradeVariable>(assetName);
        if (upgrade && !upgrade->upgradePrices.empty() &&
            (field == "InitialPrice" || field == "increasePerLevel" || field == "increaseOfIncrease")) {
            const std::size_t covered = upgrade->upgradePrices.size();
            if (upgrade->UpgradeMaxLevel >= 0 && covered >= static_cast<std::size_t>(upgrade->UpgradeMaxLevel))
                return "the price table upgradePrices of " + assetName + " covers every level up to its maximum, " +
                       std::to_string(upgrade->UpgradeMaxLevel) + ", so " + field + " prices none";
            return "the price table upgradePrices of " + assetName + " covers levels 1 to " + std::to_string(covered) +
                   "; " + field + " prices level " + std::to_string(covered + 1) + " on";
        }
        return "";
    }
    if (parts.size() != 3) return "";
    const auto slash = parts[0].find('/');
    const std::string templateName = parts[0].substr(0, slash);
    const std::string childPath = slash == std::string::npos ? "" : parts[0].substr(slash + 1);
    TemplateUse use;
    for (const auto& doc : docs) FindUses(*doc, templateName, childPath, parts[1], parts[2], use);
    if (use.copies == 0 && use.references == 0)
        return "no level or template of this build copies template " + templateName + ", so nothing takes the value";
    if (use.references == 0 && use.copiesSetting == use.copies)
        return "every copy of template " + templateName + " in this build (" + std::to_string(use.copies) +
               ") sets " + parts[1] + "." + parts[2] + " itself, so none takes the template's value";
    return "";
}

}  // namespace rm::app
