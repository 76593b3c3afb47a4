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
    while (const auto file = in.word()) {
        if (fault = TRACK_load_assembly(*file, hooks); !fault.empty()) return fault;
    }
    if (last_ride_stage < 0) return faultIn(stageList, "No stages");
    tutorial_stage = last_ride_stage;
    last_ride_stage -= 1;
    return {};
}

}  // namespace korva
