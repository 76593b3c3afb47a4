// PELICAN HEIST's eight levels: each one's records, the cells seen from every cell and, above the start room,
// the routes to the targets, all worked out from the plans and checked before they are written.
#include <string>

#include "content/kit/output/output.h"
#include "content/plh/levels/design/analysis.h"
#include "content/plh/levels/design/checker.h"
#include "content/plh/levels/design/plan.h"
#include "content/plh/levels/preview.h"

namespace heist {
namespace {

std::string onDisk(int level, LevelFile file) {
    std::string name = levelFileName(level, file);
    for (char& c : name)
        if (c == '\\') c = '/';
    return name;
}

void saveLevel(kit::Output& out, const LevelPlan& plan) {
    const std::vector<LevelRecord> records = recordsOf(plan);
    const std::vector<std::uint8_t> level = levelFileOf(records);
    const ViewLists views = viewListsOf(terrainOf(records));
    const std::vector<std::uint8_t> sight = viewFileOf(views);
    const RouteBytes routes = routesOf(records);
    const std::span<const std::uint8_t> routeFile =
        plan.level > 0 ? std::span<const std::uint8_t>(routes) : std::span<const std::uint8_t>();
    const std::vector<std::string> faults = checkLevel(plan.level, level, sight, routeFile);
    if (!faults.empty()) kit::fail(faults.front(), std::to_string(faults.size()) + " faults in all");
    out.write(onDisk(plan.level, LevelFile::Objects), level);
    out.write(onDisk(plan.level, LevelFile::Views), sight);
    if (plan.level > 0) out.write(onDisk(plan.level, LevelFile::Routes), routes);
    previewLevel(out, plan, records);
}

}  // namespace
}  // namespace heist

int main(int argc, char** argv) {
    return kit::generate(argc, argv, {.directory = "PLH"}, [](kit::Output& out) {
        for (const heist::LevelPlan& plan : heist::levelPlans()) heist::saveLevel(out, plan);
    });
}
