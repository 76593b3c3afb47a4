// The ADD lines of an assembly file: nodes hung under their parents and placed in the world, the track's
// sections chained and split into branches, and the enemy, camera and scenery placements that sections carry.
#include <algorithm>

#include "games/KORVA/core/track_reading.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

using namespace node_word;

enum class AddKind { Enemy, Camera, Scenery, Node, Ignored };

struct AddLine {
    std::string child;
    std::string_view parentName;
    AddKind kind = AddKind::Node;
    WORLDNODE* parent = nullptr;  // null for the stage itself
};

LoadFault classify(std::string_view file, AddLine& line) {
    const std::string_view a = line.child;
    if (beginsWith(a, kEnemyAdd) || beginsWith(a, kEnemyRemove)) {
        line.kind = AddKind::Enemy;
    } else if (beginsWith(a, kCameraAdd)) {
        line.kind = AddKind::Camera;
    } else if (beginsWith(a, "GEMADD") || beginsWith(a, "GEMREM") || beginsWith(a, "GEM")) {
        return faultIn(file, "Gems no longer supported");
    } else if (beginsWith(a, kSceneAdd) || beginsWith(a, kSceneRemove)) {
        line.kind = AddKind::Scenery;
    } else if (!beginsWith(a, kCcps) && !beginsWith(a, kScenery) && (beginsWith(a, "CCP") || beginsWith(a, "SCENE"))) {
        line.kind = AddKind::Ignored;
        return {};
    }
    if (line.kind == AddKind::Node && beginsWith(line.parentName, kWorld)) return {};
    line.parent = WORLD_find_node(line.parentName);
    if (!line.parent) return faultIn(file, "Cannot FIND name %s", line.parentName);
    return {};
}

// Index 1 of the nine rows-of-three elements: what a rotation of rows of four passes as.
games::ConstRows4 rows(const QRCMAT& m) { return m.m; }
games::Rows4 rows(QRCMAT& m) { return m.m; }

WORLDNODE* findInChain(WORLDNODE* group, std::string_view name) {
    for (WORLDNODE* node = group; node; node = node->load_next)
        if (sameName(node->name, name)) return node;
    return nullptr;
}

bool declared(const std::vector<std::string>& declarations, std::string_view name) {
    return std::ranges::any_of(declarations, [&](const std::string& d) { return sameName(d, name); });
}

// "CCPADD_SKEL01_003" names the point "CCP_SKEL01::003": the prefix, the word from its first '_' without its
// last four characters, "::" and its last three.
std::optional<std::string> pointName(std::string_view prefix, std::string_view a) {
    const auto underscore = a.find('_');
    if (underscore == std::string_view::npos || a.size() < underscore + 5) return std::nullopt;
    return std::string(prefix) + std::string(a.substr(underscore, a.size() - 4 - underscore)) +
           "::" + std::string(a.substr(a.size() - 3));
}

std::optional<int> baddyType(std::string_view a) {
    if (a.size() <= 7) return std::nullopt;
    const std::string_view word = a.substr(7);
    for (const auto& [keyword, type] : kBaddyKeywords)
        if (beginsWith(word, keyword)) return type;
    return std::nullopt;
}

std::optional<CameraKind> cameraKind(std::string_view name) {
    if (contains(name, kPanCameraMark)) return CameraKind::Pan;
    for (const auto& [mark, kind] : kCameraMarks)
        if (contains(name, mark)) return kind;
    return std::nullopt;
}

LoadFault addEnemy(std::string_view file, const AddLine& line) {
    const auto name = pointName("CCP", line.child);
    WORLDNODE* point = name ? findInChain(loadingStage().ccps, *name) : nullptr;
    if (!point) return faultIn(file, "Cannot find name1 %s", name.value_or(line.child));
    if (!declared(loadingStage().enemy_declarations, line.child))
        return faultIn(file, "ADD/REMOVE entry not found in world tree %s", line.child);
    const auto type = baddyType(line.child);
    if (!type) return faultIn(file, "No baddy is named by %s", line.child);
    CCPENTRY entry{.name = line.child,
                   .section = point->section,
                   .type = *type,
                   .position = point->position,
                   .priority = point->priority,
                   .angle = point->angles[0],
                   .add = static_cast<INT16>(beginsWith(line.child, kEnemyAdd) ? 1 : 0)};
    line.parent->enemies.insert(line.parent->enemies.begin(), std::move(entry));
    return {};
}

LoadFault addCamera(std::string_view file, const AddLine& line) {
    const auto underscore = line.child.find('_');
    WORLDNODE* camera = findInChain(loadingStage().cameras, std::string_view(line.child).substr(underscore + 1));
    if (!camera) return faultIn(file, "Cannot find name1 %s", line.child);
    if (!declared(loadingStage().camera_declarations, line.child))
        return faultIn(file, "ADD/REMOVE entry not found in world tree %s", line.child);
    const auto kind = cameraKind(line.child);
    if (!kind) return faultIn(file, "Camera %s has no kind", line.child);
    CAMENTRY entry{.name = line.child, .section = camera->section, .kind = *kind, .position = camera->position};
    rotationOf(camera->angles, entry.rotation);
    line.parent->cameras.insert(line.parent->cameras.begin(), std::move(entry));
    return {};
}

LoadFault addScenery(std::string_view file, const AddLine& line) {
    const auto name = pointName("SCENE", line.child);
    WORLDNODE* scene = name ? findInChain(loadingStage().scenery, *name) : nullptr;
    if (!scene) return faultIn(file, "Cannot find name1 %s in addRemScene", name.value_or(line.child));
    if (!declared(loadingStage().scenery_declarations, line.child))
        return faultIn(file, "ADD/REMOVE Scenery entry not found in world tree %s", line.child);
    SCENEENTRY entry{.name = line.child,
                     .section = scene->section,
                     .model = scene->obj.model.id,
                     .position = scene->position,
                     .priority = scene->priority,
                     .angles = scene->angles,
                     .add = static_cast<INT16>(beginsWith(line.child, kSceneAdd) ? 1 : 0)};
    line.parent->scenery.insert(line.parent->scenery.begin(), std::move(entry));
    return {};
}

void WORLD_place_aim_points(WORLDNODE& node) {
    const auto turned = [&](std::array<INT16, 3>& point) {
        const QRCVEC v{float(point[0]), float(point[1]), float(point[2])};
        QRCVEC out;
        games::MAT_rotate_vector(rows(node.obj.model.mat), &v, &out);
        point = {toInt16(out.x), toInt16(out.y), toInt16(out.z)};
    };
    for (AIMPOINT* path : node.aim) {
        for (AIMPOINT* p = path; p; p = p->next) {
            turned(p->first);
            turned(p->second);
        }
    }
    for (AIMPOINT*& path : node.aim)
        if (!path) path = node.aim[static_cast<int>(AimPath::Middle)];
}

// Puts X in the world: its position and rotation follow its parent's, the stage's when there is no parent.
void place(WORLDNODE& x, const WORLDNODE* parent) {
    const WORLDREC& stage = loadingStage();
    const QRCVEC& origin = parent ? parent->position : stage.position;
    const QRCMAT& frame = parent ? parent->obj.model.mat : stage.obj.model.mat;
    x.placed = 1;
    QRCMAT own = MAT_IDENTITY;
    rotationOf(x.angles, own);
    games::MAT_transform_point(rows(frame), &x.position, &x.position, &origin);
    games::MAT_mul3(rows(own), rows(frame), rows(x.obj.model.mat));
    if (parent) WORLD_place_aim_points(x);
}

// SPLIT_L_M_xTUNNEL_012 makes TUNNEL::012 the parent's left branch, entered from its middle line.
LoadFault addSplit(std::string_view file, const AddLine& line) {
    const std::string_view a = line.child;
    if (!line.parent) return faultIn(file, "The branch %s has no section to split from", a);
    if (!WORLD_find_node(a)) return faultIn(file, "Cannot FIND name %s", a);
    const auto underscore = a.find('_');
    if (a.size() < 16 || underscore == std::string_view::npos || underscore + 3 >= a.size())
        return faultIn(file, "The branch %s is too short a name", a);
    std::string first(a.substr(11));
    first.replace(first.size() - 4, 1, "::");
    WORLDNODE* x = WORLD_find_node(first);
    if (!x) return faultIn(file, "Cannot FIND name %s", first);
    WORLDNODE& parent = *line.parent;
    const auto path = [](char c) { return c == 'L' ? AimPath::Left : c == 'R' ? AimPath::Right : AimPath::Middle; };
    parent.next[static_cast<int>(path(a[underscore + 1]))] = x;
    parent.section |= section_bit::kSplit;
    const AimPath entered = path(a[underscore + 3]);
    x->previous[static_cast<int>(entered)] = &parent;
    if (entered == AimPath::Middle) place(*x, &parent);
    return {};
}

LoadFault addNode(std::string_view file, const AddLine& line) {
    if (beginsWith(line.child, kSplit)) return addSplit(file, line);
    WORLDNODE* x = WORLD_find_node(line.child);
    if (!x) return faultIn(file, "Cannot FIND name %s", line.child);
    if (x->placed) return {};
    place(*x, line.parent);
    if (line.parent && contains(line.child, ":")) {
        line.parent->next[static_cast<int>(AimPath::Middle)] = x;
        x->previous[static_cast<int>(AimPath::Middle)] = line.parent;
    }
    return {};
}

}  // namespace

void rotationOf(const std::array<FLOAT32, 3>& angles, QRCMAT& m) {
    games::MAT_from_euler4(m.m, angles[0], angles[1], angles[2]);
}

LoadFault addRemScene(TrackWords& in, std::string_view file, bool& skipping) {
    const auto child = in.word();
    const auto word = in.word();
    const auto parent = in.word();
    if (!child || !word || !parent) return "-1";
    if (beginsWith(*child, "TRACKPARTS")) return skipping = true, LoadFault{};
    if (skipping) {
        if (!beginsWith(*child, "TRACK_") && !beginsWith(*child, kCameras) && !beginsWith(*child, kScenery) &&
            !beginsWith(*child, kCcps))
            return {};
        skipping = false;
    }
    AddLine line{.child = std::string(*child), .parentName = *parent};
    if (auto fault = classify(file, line); !fault.empty() || line.kind == AddKind::Ignored) return fault;
    if (!line.child.empty() && (line.child.back() == 'a' || line.child.back() == 'A')) line.child.pop_back();
    switch (line.kind) {
        case AddKind::Enemy: return addEnemy(file, line);
        case AddKind::Camera: return addCamera(file, line);
        case AddKind::Scenery: return addScenery(file, line);
        default: return addNode(file, line);
    }
}

}  // namespace korva
