#include "content/korva/world/run_files.h"

#include <cctype>
#include <cmath>
#include <set>

#include "games/KORVA/defs/world.h"
#include "pc/format.h"

namespace world {
namespace {

// A number as the files give it: whole units, and no "-0".
std::string number(double value) {
    const long rounded = std::lround(value);
    return std::to_string(rounded);
}

std::string angle(double degreesValue) { return pc::format("%.6f", radians(degreesValue)); }

std::string position(std::string_view name, Vec3 at, double heading) {
    return pc::format("POSITION %s AT %s %s %s ANGLES %s 0 0\n", name, number(at.x), number(at.y), number(at.z),
                      angle(heading));
}

std::string placementNumber(int n) { return pc::format("%03d", n); }

struct Names {
    std::string node, placement;
};

// "SCENE_TORCH01::004" and "SCENEADD_TORCH01_004".
Names namesOf(std::string_view prefix, std::string_view addWord, const Standing& standing, int n) {
    return {pc::format("%s_%s::%s", prefix, standing.word, placementNumber(n)),
            pc::format("%s_%s_%s", addWord, standing.word, placementNumber(n))};
}

// The plain node whose ADD line starts a branch: SPLIT_R_L_xCAVEB_007 leads right to CAVEB::007, which is entered
// from its left.
std::string splitWord(char leads, char entered, const std::string& section) {
    std::string target = section;
    target.replace(target.find("::"), 2, "_");
    return pc::format("SPLIT_%c_%c_x%s", leads, entered, target);
}

struct Branch {
    std::string word;
    const Section* from;
};

std::vector<Branch> branchesOf(const Stage& stage) {
    std::vector<Branch> branches;
    if (!stage.twoTracks) return branches;
    for (std::size_t i = 0; i + 1 < stage.tracks[0].size(); ++i) {
        if (stage.tracks[0][i].piece.shape != Shape::Split) continue;
        branches.push_back({splitWord('R', 'L', stage.tracks[1][i + 1].name), &stage.tracks[0][i]});
        branches.push_back({splitWord('L', 'R', stage.tracks[0][i + 1].name), &stage.tracks[1][i]});
    }
    return branches;
}

std::string assemblyLines(const Stage& stage, const std::vector<Branch>& branches) {
    std::string text = pc::format("THIS %s\nASSEMBLY %s\n", stage.world, stage.world);
    for (int side = 0; side < (stage.twoTracks ? 2 : 1); ++side) {
        text += pc::format("ASSEMBLY TRACK_%d\n", side + 1);
        for (const Section& section : stage.tracks[side])
            text += pc::format("ASSEMBLY %s \"%s\"\n", section.name, section.model);
        if (side == 0)
            for (const Branch& branch : branches) text += pc::format("ASSEMBLY %s\n", branch.word);
    }
    text += "ASSEMBLY CCPS\n";
    for (std::size_t i = 0; i < stage.enemies.size(); ++i) {
        const Names names = namesOf("CCP", "CCPADD", stage.enemies[i], int(i + 1));
        text += pc::format("ASSEMBLY %s \"none\"\nASSEMBLY %s\n", names.node, names.placement);
    }
    text += "ASSEMBLY CAMERAS\n";
    for (const Standing& camera : stage.cameras)
        text += pc::format("ASSEMBLY %s \"none\"\nASSEMBLY ADD_%s\n", camera.word, camera.word);
    text += "ASSEMBLY SCENERY\n";
    for (std::size_t i = 0; i < stage.scenery.size(); ++i) {
        const Names names = namesOf("SCENE", "SCENEADD", stage.scenery[i], int(i + 1));
        text += pc::format("ASSEMBLY %s \"%s\"\nASSEMBLY %s\n", names.node, sceneryModelOf(stage.scenery[i]),
                           names.placement);
    }
    return text;
}

// Each section starts where its parent ends, turned by the parent's bend; the first starts at its group's origin.
std::string positionLines(const Stage& stage) {
    std::string text = position(stage.world, {}, 0);
    for (int side = 0; side < (stage.twoTracks ? 2 : 1); ++side) {
        text += position(pc::format("TRACK_%d", side + 1), {}, 0);
        const Section* parent = nullptr;
        for (const Section& section : stage.tracks[side]) {
            if (!parent) {
                text += position(section.name, section.frame.origin, section.frame.heading);
            } else {
                const LinePoint end = lineAt(parent->piece, side, 1);
                text += position(section.name, end.position, end.heading);
            }
            parent = &section;
        }
    }
    for (std::size_t i = 0; i < stage.enemies.size(); ++i) {
        const Standing& enemy = stage.enemies[i];
        text += position(namesOf("CCP", "CCPADD", enemy, int(i + 1)).node, enemy.position, enemy.heading);
    }
    for (const Standing& camera : stage.cameras) text += position(camera.word, camera.position, camera.heading);
    for (std::size_t i = 0; i < stage.scenery.size(); ++i) {
        const Standing& scene = stage.scenery[i];
        text += position(namesOf("SCENE", "SCENEADD", scene, int(i + 1)).node, scene.position, scene.heading);
    }
    return text;
}

std::string addLines(const Stage& stage, const std::vector<Branch>& branches) {
    std::string text;
    const int sides = stage.twoTracks ? 2 : 1;
    for (int side = 0; side < sides; ++side) text += pc::format("ADD TRACK_%d TO %s\n", side + 1, stage.world);
    for (const std::string_view group : {"CCPS", "CAMERAS", "SCENERY"})
        text += pc::format("ADD %s TO %s\n", group, stage.world);
    for (int side = 0; side < sides; ++side) {
        std::string parent = pc::format("TRACK_%d", side + 1);
        for (const Section& section : stage.tracks[side]) {
            text += pc::format("ADD %s TO %s\n", section.name, parent);
            parent = section.name;
        }
    }
    for (const Branch& branch : branches) text += pc::format("ADD %s TO %s\n", branch.word, branch.from->name);
    for (const Standing& camera : stage.cameras) text += pc::format("ADD %s TO CAMERAS\n", camera.word);
    const auto hang = [&](const std::string& placement, const Standing& standing) {
        text += pc::format("ADD %s TO %s\n", placement, stage.tracks[standing.side][standing.section].name);
    };
    for (std::size_t i = 0; i < stage.enemies.size(); ++i)
        hang(namesOf("CCP", "CCPADD", stage.enemies[i], int(i + 1)).placement, stage.enemies[i]);
    // A camera stands between the tracks and is hung on both, so that it films a rider of either.
    for (const Standing& camera : stage.cameras)
        for (int side = 0; side < sides; ++side)
            text += pc::format("ADD ADD_%s TO %s\n", camera.word, stage.tracks[side][camera.section].name);
    for (std::size_t i = 0; i < stage.scenery.size(); ++i)
        hang(namesOf("SCENE", "SCENEADD", stage.scenery[i], int(i + 1)).placement, stage.scenery[i]);
    return text;
}

std::string pairLine(const AimPair& pair) {
    return pc::format("    %s %s %s   %s %s %s\n", number(pair.first.x), number(pair.first.y), number(pair.first.z),
                      number(pair.second.x), number(pair.second.y), number(pair.second.z));
}

}  // namespace

std::string sceneryModelOf(const Standing& standing) {
    std::string kind;
    for (const char c : standing.word)
        if (std::isalpha(static_cast<unsigned char>(c))) kind += static_cast<char>(std::tolower(c));
    return std::string(korva::kTrackFolder) + kind + ".bin";
}

std::string assemblyText(const Stage& stage) {
    const auto branches = branchesOf(stage);
    return assemblyLines(stage, branches) + positionLines(stage) + addLines(stage, branches);
}

std::string stageListText(const std::vector<Stage>& stages) {
    std::string text;
    for (const Stage& stage : stages) text += stage.file + "\n";
    return text;
}

std::string aimPointText(const std::vector<Stage>& stages) {
    std::string text;
    std::set<std::string> written;
    for (const Stage& stage : stages) {
        for (const auto& track : stage.tracks) {
            for (const Section& section : track) {
                if (!written.insert(section.model).second) continue;
                const int side = &track == &stage.tracks[1] ? 1 : 0;
                const AimPaths paths = aimPathsOf(section.piece, side);
                text += section.model + "\n";
                for (const auto& [word, path] : {std::pair{"MIDDLE", 0}, {"LEFT", 1}, {"RIGHT", 2}}) {
                    text += pc::format("  %s %d\n", word, int(paths[path].size()));
                    for (const AimPair& pair : paths[path]) text += pairLine(pair);
                }
            }
        }
    }
    return text;
}

}  // namespace world
