#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <limits>

#include "games/KORVA/core/track_reading.h"
#include "misc_file.h"
#include "pc/file.h"

namespace korva {
namespace {

std::deque<WORLDREC> stages;
std::deque<WORLDNODE> nodes;
std::deque<AIMPOINT> aimPoints;

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// A cart starts a stage on the first section of track group 1 or 2, heading for its first aim point: a ride stage
// needs both groups, the tutorial the first.
LoadFault rideable(const std::vector<std::string>& files) {
    for (int s = 0; s <= tutorial_stage; ++s) {
        const WORLDREC& stage = *world_stages[s];
        for (int group = 0; group < (s == tutorial_stage ? 1 : 2); ++group) {
            const WORLDNODE* first = stage.firstSection(group);
            if (!first || !first->aim[0])
                return faultIn(files[s], "TRACK_%d of %s has no section with aim points to start on", group + 1,
                               stage.name);
        }
    }
    return {};
}

}  // namespace

bool beginsWith(std::string_view word, std::string_view keyword) {
    return word.size() >= keyword.size() && sameName(word.substr(0, keyword.size()), keyword);
}

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return upper(x) == upper(y); });
}

bool contains(std::string_view word, std::string_view part) { return word.find(part) != std::string_view::npos; }

std::optional<std::string> readTrackFile(std::string_view file, LoadFault& fault) {
    auto text = pc::readTextFile(FILE_ConstructName(std::string(file).c_str()));
    if (!text) fault = pc::format("Cannot open file %s", file);
    return text;
}

WORLDREC& newStage() { return stages.emplace_back(); }
WORLDNODE& newNode() { return nodes.emplace_back(); }
AIMPOINT& newAimPoint() { return aimPoints.emplace_back(); }

void forgetWorld() {
    world_stages.fill(nullptr);
    stages.clear();
    nodes.clear();
    aimPoints.clear();
    track_list.clear();
    aim_records.clear();
    camera_group_count = 0;
}

INT32 nextSectionNumber() { return section_counter++; }

INT16 toInt16(double value) {
    const double whole = std::trunc(value);
    return static_cast<INT16>(static_cast<std::int32_t>(std::clamp(whole, -32768.0, 32767.0)));
}

WORLDNODE* WORLD_find_node(std::string_view name) {
    if (last_ride_stage < 0 || !world_stages[last_ride_stage]) return nullptr;
    const WORLDREC& stage = loadingStage();
    const std::array<WORLDNODE*, 7> chains = {stage.track[0], stage.track[1], stage.track[2], stage.track[3],
                                              stage.ccps,     stage.cameras,  stage.scenery};
    for (WORLDNODE* node : chains) {
        for (; node; node = node->load_next)
            if (sameName(node->name, name)) return node;
    }
    return nullptr;
}

LoadFault TRACK_load_all(std::string_view stageList, const TrackHooks& hooks) {
    forgetWorld();
    section_counter = 0;
    last_ride_stage = -1;
    if (auto fault = TRACK_load_aim_points(kAimPointFile, hooks); !fault.empty()) return fault;

    LoadFault fault;
    const auto text = readTrackFile(stageList, fault);
    if (!text) return fault;
    TrackWords in(*text);
    std::vector<std::string> files;  // by stage
    while (const auto file = in.word()) {
        if (fault = TRACK_load_assembly(*file, hooks); !fault.empty()) return fault;
        files.resize(last_ride_stage + 1, std::string(*file));
    }
    if (last_ride_stage < 0) return faultIn(stageList, "No stages");
    tutorial_stage = last_ride_stage;
    last_ride_stage -= 1;
    return rideable(files);
}

}  // namespace korva
