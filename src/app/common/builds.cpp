#include "app/common/builds.h"

#include "app/common/demo_build.h"

namespace rm::app {

std::vector<std::string> BuildNames() { return {"demo"}; }

std::optional<BuildList> MakeBuild(const std::string& name) {
    if (name == "demo") return DemoBuild();
    return std::nullopt;
}

}  // namespace rm::app
