// The aim-point file: for each track model, its middle, left and right paths of point pairs.
#include "games/KORVA/core/track_reading.h"

namespace korva {
namespace {

struct PathKeyword {
    std::string_view word;
    AimPath path;
};
constexpr PathKeyword kPathKeywords[] = {
    {"LEFT", AimPath::Left},
    {"MIDDLE", AimPath::Middle},
    {"RIGHT", AimPath::Right},
};

std::optional<AimPath> pathNamed(std::string_view word) {
    for (const auto& [keyword, path] : kPathKeywords)
        if (beginsWith(word, keyword)) return path;
    return std::nullopt;
}

constexpr std::array<INT16, 3> kPathEnd = {-1, -1, -1};

// One path's keyword, count and point lines into the record.
LoadFault readPath(TrackWords& in, std::string_view file, AIMFILEREC& record) {
    const auto keyword = in.word();
    const auto count = in.integer();
    if (!keyword || !count) return pc::format("Invalid aim point file %s", file);
    if (*count > kMaxAimPoints) return faultIn(file, "Max. aim points for %s exceeded", record.name);
    const auto path = pathNamed(*keyword);
    if (!path) return pc::format("Illegal keyword '%s' in file %s", *keyword, file);
    auto& first = record.first[static_cast<int>(*path)];
    auto& second = record.second[static_cast<int>(*path)];
    const int points = std::max(*count, 0);
    for (int i = 0; i < points; ++i) {
        for (auto* point : {&first[i], &second[i]}) {
            for (INT16& value : *point) {
                const auto number = in.number();
                if (!number) return pc::format("Invalid aim point file %s", file);
                value = toInt16(*number);
            }
        }
    }
    first[points] = second[points] = kPathEnd;
    return {};
}

}  // namespace

LoadFault TRACK_load_aim_points(std::string_view file, const TrackHooks& hooks) {
    LoadFault fault;
    const auto text = readTrackFile(file, fault);
    if (!text) return fault;
    TrackWords in(*text);
    while (const auto name = in.word()) {
        if (hooks.loadingLine) hooks.loadingLine(pc::format("Loading Aim Points : %s", *name));
        if (aim_records.size() >= kMaxAimRecords) return faultIn(file, "Maximum aim points exceeded");
        if (name->size() > kTrackNameSize) return faultIn(file, "Track name %s is too long", *name);
        AIMFILEREC& record = aim_records.emplace_back();
        record.name = *name;
        for (auto& path : record.first) path[0] = kPathEnd;
        for (int i = 0; i < kAimPaths; ++i) {
            if (fault = readPath(in, file, record); !fault.empty()) return fault;
        }
    }
    if (hooks.loadingLine) hooks.loadingLine("");
    return {};
}

}  // namespace korva
