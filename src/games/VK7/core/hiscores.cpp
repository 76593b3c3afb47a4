#include "games/VK7/core/hiscores.h"

#include <algorithm>

#include "games/VK7/core/atoms.h"
#include "games/VK7/defs/files.h"
#include "games/shared/field_reader.h"
#include "pc/console.h"
#include "pc/file.h"

namespace vk7 {
namespace {

struct BuiltInRow {
    std::string_view initials;
    INT32 score[2];  // in each table
};

constexpr BuiltInRow kBuiltInRows[kHiScoreRows] = {
    {"BOX", {10000, 80}}, {"FEN", {9500, 65}}, {"HUL", {9000, 60}}, {"JAR", {8500, 55}}, {"LOW", {8000, 50}},
    {"NIB", {7500, 48}},  {"OPS", {7000, 46}}, {"RAY", {6500, 44}}, {"SUN", {6000, 42}}, {"TOV", {5500, 40}},
    {"VIM", {5000, 30}},  {"WEX", {4500, 25}}, {"YAK", {4000, 20}}, {"ZED", {3500, 15}}, {"CUB", {3000, 10}},
    {"GIL", {2500, 8}},   {"HOB", {2000, 6}},  {"KIP", {1500, 4}},  {"LUX", {1000, 2}},  {"POD", {500, 1}},
};

constexpr HiScoreTable builtInTable(int table) {
    HiScoreTable rows;
    for (int row = 0; row < kHiScoreRows; ++row) {
        std::ranges::transform(kBuiltInRows[row].initials, rows[row].letters.begin(), [](char c) { return c - 'A'; });
        rows[row].score = kBuiltInRows[row].score[table];
    }
    return rows;
}

// The file holds a score's sixteen bits as a signed number, so from 32768 on it looks negative there.
INT16 storedScore(INT32 score) { return std::clamp<INT32>(score, 0, UINT16_MAX); }
INT32 restoredScore(int stored) { return stored < 0 ? static_cast<UINT16>(stored) : std::min(stored, UINT16_MAX); }

}  // namespace

constinit std::array<HiScoreTable, 2> hiScoreTables{builtInTable(0), builtInTable(1)};

void HISCORE_insert(int entry) {
    const HiScore& newcomer = hiScoreEntries[entry];
    if (role() == Role::Slave) sendAtom(HiScoreAtom{.isTableRow = false, .index = entry, .entry = newcomer});

    HiScoreTable& table = hiScoreTables[0];
    auto place = table.end();
    while (place != table.begin() && place[-1].score <= newcomer.score) --place;
    if (place == table.end()) return;
    std::shift_right(place, table.end(), 1);
    *place = newcomer;
    HISCORE_write();
}

void HISCORE_read() {
    const auto text = pc::readTextFile(kHiScoreFile);
    if (!text) return pc::print("ERROR: Cannot open high score table (reading) \n");

    games::FieldReader in(*text);
    for (HiScore& row : hiScoreTables[0]) {
        HiScore stored;
        for (Letter& letter : stored.letters) {
            const int code = in.integer();
            if (games::isIndex(code, kLetterCount)) letter = code;
        }
        stored.score = restoredScore(in.integer());
        if (in.ok()) row = stored;
    }
}

void HISCORE_write() {
    std::string text;
    for (const auto& [letters, score] : hiScoreTables[0]) {
        text += pc::format("%hd %hd %hd %hd\n", letters[0], letters[1], letters[2], storedScore(score));
    }
    if (!pc::saveTextFile(kHiScoreFile, text)) pc::print("ERROR: Cannot open high score table (writing) \n");
}

}  // namespace vk7
