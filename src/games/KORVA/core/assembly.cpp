// An assembly file, read twice: the first pass makes the stage's nodes and gives them their positions and
// priorities, the second hangs them on one another.
#include <algorithm>

#include "games/KORVA/core/track_reading.h"
#include "misc_file.h"

namespace korva {
namespace {

using namespace node_word;

// The words that end a TRACKPARTS list: the line is read again as usual.
bool endsPartsList(std::string_view word) {
    return beginsWith(word, "TRACK_") || beginsWith(word, kCameras) || beginsWith(word, kScenery) ||
           beginsWith(word, kCcps);
}

// True when the line whose first word this is should be skipped; the TRACKPARTS line itself is.
bool skippedByPartsList(std::string_view word, bool& skipping) {
    if (beginsWith(word, "TRACKPARTS")) return skipping = true;
    if (skipping && endsPartsList(word)) skipping = false;
    return skipping;
}

void cutTrailingA(std::string& name) {
    if (!name.empty() && (name.back() == 'a' || name.back() == 'A')) name.pop_back();
}

LoadFault checkedName(std::string_view file, std::string_view name, std::size_t size) {
    if (name.size() > size) return faultIn(file, "Name %s is longer than %d characters", name, int(size));
    return {};
}

// The node that continues the load-order chain: the group node before it starts one.
WORLDNODE*& chainEnd() {
    static WORLDNODE* last = nullptr;
    return last;
}

WORLDNODE& chainedNode(std::string_view name, INT32 flags, INT32 index) {
    WORLDNODE& node = newNode();
    node.name = name;
    node.section = nextSectionNumber() | flags;
    node.obj.index = index;
    node.obj.model.id = -1;
    node.obj.model.mat = MAT_IDENTITY;
    if (chainEnd()) chainEnd()->load_next = &node;
    chainEnd() = &node;
    return node;
}

LoadFault newWorld(std::string_view file, std::string_view name) {
    if (auto fault = checkedName(file, name, kPlacementNameSize); !fault.empty()) return fault;
    if (last_ride_stage < 0 || world_stages[last_ride_stage]) return faultIn(file, "Invalid Assembly file definition");
    WORLDREC& stage = newStage();
    stage.name = name;
    stage.section = nextSectionNumber() | section_bit::kPlain;
    stage.obj.index = -1;
    stage.obj.model.mat = MAT_IDENTITY;
    world_stages[last_ride_stage] = &stage;
    chainEnd() = nullptr;
    return {};
}

LoadFault newGroup(std::string_view file, std::string_view name) {
    if (beginsWith(name, kGems)) return faultIn(file, "Gems no longer implemented");
    WORLDREC& stage = loadingStage();
    chainEnd() = nullptr;
    WORLDNODE& node = chainedNode(name, section_bit::kGroup, -1);
    if (beginsWith(name, kCcps)) {
        node.section |= section_bit::kCcpsGroup;
        stage.ccps = &node;
    } else if (beginsWith(name, kCameras)) {
        node.section |= section_bit::kCamerasGroup;
        stage.cameras = &node;
        camera_group_count += 1;
    } else if (beginsWith(name, kScenery)) {
        node.section |= section_bit::kSceneryGroup;
        stage.scenery = &node;
    } else {
        const auto underscore = name.find('_');
        if (underscore == std::string_view::npos) return faultIn(file, "Track group %s has no number", name);
        pc::Scanner number(name.substr(underscore + 1));
        const int n = number.integer().value_or(0);
        if (n < 1 || n > kTrackGroups) return faultIn(file, "Track %d not allowed", n);
        stage.track[n - 1] = &node;
    }
    return {};
}

// The track model's handle, loading it the first time that it is named.
LoadFault trackModel(std::string_view file, const std::string& name, const TrackHooks& hooks, INT32& handle) {
    for (const TRACKMODEL& model : track_list) {
        if (model.name == name) return handle = model.handle, LoadFault{};
    }
    if (auto fault = checkedName(file, name, kTrackNameSize); !fault.empty()) return fault;
    if (track_list.size() >= kMaxTrackModels) return faultIn(file, "Max track segments exceeded");
    if (hooks.loadingLine) hooks.loadingLine(pc::format("Loading Track : %s", name));
    const std::string path = FILE_ConstructName(name.c_str());
    handle = hooks.loadModel ? hooks.loadModel(path.c_str()) : -1;
    if (handle < 0)
        return faultIn(file, "Error loading model %s %s", path, hooks.errorText ? hooks.errorText(handle) : "");
    track_list.push_back({name, handle});
    return {};
}

LoadFault newObjectNode(TrackWords& in, std::string_view file, std::string name, const TrackHooks& hooks) {
    cutTrailingA(name);
    const auto word = in.word();
    if (!word) return "-1";
    if (auto fault = checkedName(file, name, kNodeNameSize); !fault.empty()) return fault;
    if (word->size() < 2) return faultIn(file, "Model name %s of %s is too short", *word, name);
    const std::string model(word->substr(1, word->size() - 2));  // without its quotes
    INT32 handle = -1;
    if (!beginsWith(name, kCamera) && !beginsWith(name, kCcp)) {
        if (auto fault = trackModel(file, model, hooks, handle); !fault.empty()) return fault;
    }
    INT32 flags = 0;
    if (beginsWith(name, kJump) || beginsWith(name, kLand)) flags = section_bit::kJump;
    if (beginsWith(name, kCube)) flags = section_bit::kCube;
    WORLDNODE& node = chainedNode(name, flags, 0);
    node.obj.model.id = handle;
    TRACK_add_name(node, model);
    return {};
}

LoadFault newDeclaration(std::string_view file, std::string_view name) {
    if (auto fault = checkedName(file, name, kPlacementNameSize); !fault.empty()) return fault;
    WORLDREC& stage = loadingStage();
    if (beginsWith(name, kEnemyAdd) || beginsWith(name, kEnemyRemove)) {
        stage.enemy_declarations.emplace_back(name);
    } else if (beginsWith(name, kCameraAdd)) {
        stage.camera_declarations.emplace_back(name);
    } else {
        stage.scenery_declarations.emplace_back(name);
    }
    return {};
}

bool isGroupWord(std::string_view word) {
    return beginsWith(word, kTrack) || beginsWith(word, kScenery) || beginsWith(word, kCcps) ||
           beginsWith(word, kCameras) || beginsWith(word, kGems);
}

bool isDeclaration(std::string_view word) {
    return beginsWith(word, kEnemyAdd) || beginsWith(word, kEnemyRemove) || beginsWith(word, kCameraAdd) ||
           beginsWith(word, kSceneAdd) || beginsWith(word, kSceneRemove);
}

// An ASSEMBLY line of the first pass.
LoadFault TRACK_load_world(TrackWords& in, std::string_view file, bool& skipping, const TrackHooks& hooks) {
    const auto word = in.word();
    if (!word) return "-1";
    if (skippedByPartsList(*word, skipping)) return in.skipLine(), LoadFault{};
    const std::string_view name = *word;
    if (beginsWith(name, kWorld)) return newWorld(file, name);
    if (last_ride_stage < 0 || !world_stages[last_ride_stage]) return faultIn(file, "%s comes before the WORLD", name);
    if (isGroupWord(name)) return newGroup(file, name);
    if (contains(name, ":") || beginsWith(name, kCamera)) return newObjectNode(in, file, std::string(name), hooks);
    if (isDeclaration(name)) return newDeclaration(file, name);
    if (auto fault = checkedName(file, name, kNodeNameSize); !fault.empty()) return fault;
    chainedNode(name, section_bit::kPlain, -1);
    return {};
}

bool ignoredByPosition(std::string_view name) {
    return beginsWith(name, kEnemyAdd) || beginsWith(name, kEnemyRemove) || beginsWith(name, "GEMADD") ||
           beginsWith(name, "GEMREM") || beginsWith(name, kCameraAdd) || beginsWith(name, kSceneAdd) ||
           beginsWith(name, kSceneRemove);
}

LoadFault TRACK_load_position(TrackWords& in, std::string_view file, bool& skipping) {
    const auto name = in.word();
    std::array<std::optional<double>, 8> values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool isWord = i == 0 || i == 4;
        values[i] = isWord ? (in.word() ? std::optional(0.0) : std::nullopt) : in.number();
    }
    if (!name || std::ranges::any_of(values, [](const auto& v) { return !v; })) return "-1";
    if (skippedByPartsList(*name, skipping)) return {};
    const QRCVEC position{float(*values[1]), float(*values[2]), float(*values[3])};
    const std::array<FLOAT32, 3> angles{float(*values[5]), float(*values[6]), -float(*values[7])};
    if (beginsWith(*name, kWorld)) {
        WORLDREC& stage = loadingStage();
        stage.position = position;
        stage.angles = angles;
        rotationOf(angles, stage.obj.model.mat);
        return {};
    }
    if (ignoredByPosition(*name)) return {};
    WORLDNODE* node = WORLD_find_node(*name);
    if (!node) return faultIn(file, "Part %s not previously loaded", *name);
    node->position = position;
    node->angles = angles;
    node->placed = 0;
    return {};
}

LoadFault TRACK_load_priority(TrackWords& in, std::string_view file) {
    const auto name = in.word();
    const auto value = in.integer();
    if (!name || !value) return "-1";
    if (beginsWith(*name, kSceneAdd) || beginsWith(*name, kEnemyAdd) || beginsWith(*name, kEnemyRemove) ||
        beginsWith(*name, kCameraAdd))
        return {};
    WORLDNODE* node = WORLD_find_node(*name);
    if (!node) return faultIn(file, "????Part %s not previously loaded", *name);
    node->priority = static_cast<INT16>(*value);
    return {};
}

LoadFault stageLine(TrackWords& in, std::string_view file, int pass) {
    if (pass == 1) return in.skipLine(), LoadFault{};
    const auto world = in.word();
    if (!world || !beginsWith(*world, kWorld)) return faultIn(file, "Invalid Assembly file definition");
    last_ride_stage += 1;
    if (last_ride_stage >= kMaxStages) return faultIn(file, "Maximum number of stages exceeded");
    return {};
}

// The fault of a handler's line, by the keyword that began it.
LoadFault lineFault(LoadFault fault, std::string_view file, std::string_view message) {
    if (fault == "-1") return faultIn(file, "%s", message);
    return fault;
}

struct SkipFlags {
    bool assembly = false, position = false, add = false;
};

LoadFault readLine(TrackWords& in, std::string_view word, std::string_view file, int pass, SkipFlags& skip,
                   const TrackHooks& hooks) {
    using namespace keyword;
    if (beginsWith(word, kThis)) return stageLine(in, file, pass);
    const bool handled = beginsWith(word, kAssembly) || beginsWith(word, kPosition) || beginsWith(word, kAdd) ||
                         beginsWith(word, kPriority);
    if (!handled) {
        if (beginsWith(word, "ANIMATION") || beginsWith(word, "APPLY") || beginsWith(word, "COLLISION")) in.skipLine();
        return {};
    }
    const bool firstPass = pass == 0;
    if (beginsWith(word, kAdd)) {
        if (firstPass) return in.skipLine(), LoadFault{};
        return lineFault(addRemScene(in, file, skip.add), file, "Add Error");
    }
    if (!firstPass) return in.skipLine(), LoadFault{};
    if (last_ride_stage < 0) return faultIn(file, "Invalid Assembly file definition");
    if (beginsWith(word, kAssembly))
        return lineFault(TRACK_load_world(in, file, skip.assembly, hooks), file, "Assembly Error");
    if (beginsWith(word, kPosition))
        return lineFault(TRACK_load_position(in, file, skip.position), file, "Position Error");
    return lineFault(TRACK_load_priority(in, file), file, "Priority Error");
}

}  // namespace

void TRACK_add_name(WORLDNODE& node, std::string_view model) {
    const auto record = std::ranges::find_if(aim_records, [&](const AIMFILEREC& r) { return sameName(r.name, model); });
    node.aim.fill(nullptr);
    if (record == aim_records.end()) return;
    for (int path = 0; path < kAimPaths; ++path) {
        AIMPOINT* previous = nullptr;
        for (int i = 0; i <= kMaxAimPoints && record->first[path][i][0] != -1; ++i) {
            AIMPOINT& point = newAimPoint();
            point.first = record->first[path][i];
            point.second = record->second[path][i];
            point.previous = previous;
            (previous ? previous->next : node.aim[path]) = &point;
            previous = &point;
        }
    }
}

LoadFault TRACK_load_assembly(std::string_view file, const TrackHooks& hooks) {
    LoadFault fault;
    const auto text = readTrackFile(file, fault);
    if (!text) return fault;
    const int stageBefore = last_ride_stage;
    for (int pass = 0; pass < 2; ++pass) {
        SkipFlags skip;
        TrackWords in(*text);
        while (const auto word = in.word()) {
            if (fault = readLine(in, *word, file, pass, skip, hooks); !fault.empty()) return fault;
        }
    }
    if (last_ride_stage == stageBefore) return faultIn(file, "Invalid Assembly file definition");
    if (!world_stages[last_ride_stage]) return faultIn(file, "No WORLD in the assembly");
    WORLDREC& stage = loadingStage();
    stage.enemy_declarations.clear();
    stage.camera_declarations.clear();
    stage.scenery_declarations.clear();
    return {};
}

}  // namespace korva
