// KORVA's world: the course of the ride and the tutorial, its track and scenery models, and the files that give
// them to the game. The world is checked before it is written, so that the game never meets a broken one.
#include <algorithm>
#include <map>
#include <set>

#include "content/kit/mesh/model_file.h"
#include "content/kit/mesh/render.h"
#include "content/korva/world/check/world_check.h"
#include "content/korva/world/models.h"
#include "content/korva/world/run_files.h"
#include "games/KORVA/defs/world.h"

namespace world {
namespace {

// A DOS path as the build's own folders spell it.
std::string hostPath(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

// The files as the game reads them, by their names on the pod.
korva::WorldFiles runFiles(const std::vector<Stage>& stages) {
    korva::WorldFiles files;
    files[std::string(korva::kTrackListFile)] = stageListText(stages);
    files[std::string(korva::kAimPointFile)] = aimPointText(stages);
    for (const Stage& stage : stages) files[stage.file] = assemblyText(stage);
    const double minutes[] = {1, 1.5, 2, 2.5, 3, 3.5, 4};
    for (std::size_t i = 0; i < korva::kStageTimeFiles.size(); ++i)
        files[std::string(korva::kStageTimeFiles[i])] = stageTimesText(minutes[i]);
    return files;
}

// "track\\deadtree.bin" is a dead tree.
std::string kindOf(const std::string& file) {
    const auto start = file.find('\\') + 1;
    return file.substr(start, file.size() - 4 - start);
}

void saveModels(Output& out, const std::vector<Stage>& stages) {
    std::set<std::string> saved;
    for (const Stage& stage : stages) {
        for (int side = 0; side < 2; ++side) {
            for (const Section& section : stage.tracks[side]) {
                if (saved.insert(section.model).second)
                    saveModel(out, hostPath(section.model), sectionModel(stage.realm, section.piece, side));
            }
        }
        for (const Standing& scene : stage.scenery) {
            const std::string file = sceneryModelOf(scene);
            if (saved.insert(file).second) saveModel(out, hostPath(file), sceneryModel(kindOf(file)));
        }
    }
    saveModel(out, hostPath(std::string(korva::kFirstStageSkyFile)), firstStageSky());
}

Placement placementOf(const Frame& frame) {
    return {{cosine(frame.heading), sine(frame.heading), 0},
            {-sine(frame.heading), cosine(frame.heading), 0},
            kUp,
            frame.origin};
}

// The rider's view from the start of a few sections of each stage: the sections ahead and their scenery.
void previewRide(Output& out, const std::vector<Stage>& stages) {
    std::map<std::string, Mesh> models;
    for (const Stage& stage : stages) {
        for (const std::size_t at : {std::size_t(2), stage.tracks[0].size() / 2}) {
            out.preview("ride", stage.world + " " + std::to_string(at), [&] {
                Mesh scene;
                for (int side = 0; side < 2; ++side) {
                    const auto& track = stage.tracks[side];
                    for (std::size_t i = at; i < std::min(track.size(), at + 8); ++i)
                        scene += sectionModel(stage.realm, track[i].piece, side).placed(placementOf(track[i].frame));
                }
                for (const Standing& scene_ : stage.scenery) {
                    if (scene_.section < int(at) || scene_.section >= int(at) + 8) continue;
                    const std::string file = sceneryModelOf(scene_);
                    scene += sceneryModel(kindOf(file)).placed(placementOf({scene_.position, scene_.heading}));
                }
                const Frame& eye = stage.tracks[0][at].frame;
                const Camera camera{eye.toWorld({0, 0, 1430}), eye.toWorld({0, 10000, 1000}), 70};
                return render(scene, camera, 480, 300);
            });
        }
    }
}

}  // namespace
}  // namespace world

int main(int argc, char** argv) {
    return kit::generate(argc, argv, {.directory = "KORVA", .gamma = 1.8, .boardBudget = 3 << 20},
                         [](kit::Output& out) {
                             const auto stages = world::theCourse();
                             const auto files = world::runFiles(stages);
                             const auto fault = korva::checkWorld(files);
                             kit::require(fault.empty(), "the world", fault);
                             for (const auto& [name, text] : files) out.writeText(world::hostPath(name), text);
                             world::saveModels(out, stages);
                             world::previewRide(out, stages);
                         });
}
