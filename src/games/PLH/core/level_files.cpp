#include "games/PLH/core/level_files.h"

#include <algorithm>
#include <cstring>

#include "games/PLH/core/fatal.h"
#include "games/PLH/defs/level_files.h"
#include "pc/directory.h"
#include "pc/file.h"

namespace plh {
namespace {

// The file's bytes, found first as the game has always looked for them, then opened and read whole.
pc::Bytes readLevelPart(const std::string& name, const char* what, bool lookFirst) {
    if (lookFirst && pc::findFiles(name).empty()) FatalExitNow("Unable to find %s file %s", what, name);
    pc::File file(name, pc::Access::Read);
    if (!file) FatalExitNow("Unable to open %s file %s", what, name);
    pc::Bytes bytes(static_cast<std::size_t>(std::max<std::int64_t>(file.size(), 0)));
    bytes.resize(file.read(bytes));
    return bytes;
}

void checkSize(std::span<const UINT8> bytes, std::size_t wanted, const char* what, const std::string& name) {
    if (bytes.size() < wanted) FatalExitNow("%s file %s is short: %i bytes of %i", what, name, bytes.size(), wanted);
}

// Only the cells of the grid, in their order; a list without its end stops at the entry's size.
void tidyViewList(std::array<INT16, kViewEntries>& list) {
    std::array<INT16, kViewEntries> kept;
    kept.fill(kEndOfView);
    int count = 0;
    for (const INT16 cell : list) {
        if (cell == kEndOfView) break;
        if (cell >= 0 && cell < kGridCells) kept[count++] = cell;
    }
    list = kept;
}

}  // namespace

int ParseLevelFile(std::span<const UINT8> bytes, const std::string& name, LevelBuffer buffer) {
    const std::size_t count = bytes.size() / sizeof(LevelRecord);
    if (count > kMostLevelRecords) FatalExitNow("Increase MAX LEVEL OBJECTS (at least %d)", count);
    if (count > 0) std::memcpy(buffer.data(), bytes.data(), count * sizeof(LevelRecord));  // an empty file has no bytes
    for (std::size_t i = 0; i < count; ++i) {
        const LevelRecord& record = buffer[i];
        if (record.kind == EndOfLevel) return static_cast<int>(i);
        if (!isOnGrid(record.gx, record.gy)) {
            FatalExitNow("Object %i of level file %s is off the grid at %i, %i", i, name, record.gx, record.gy);
        }
    }
    return static_cast<int>(count);
}

void ParseViewFile(std::span<const UINT8> bytes, const std::string& name, GAMEDATA& game) {
    checkSize(bytes, kViewFileBytes, "View", name);
    for (int cell = 0; cell < kGridCells; ++cell) {
        auto& list = game.ViewTable[cell];
        for (int i = 0; i < kViewEntries; ++i) {
            const std::size_t at = (static_cast<std::size_t>(cell) * kViewEntries + i) * 2;
            list[i] = static_cast<INT16>(bytes[at] | bytes[at + 1] << 8);
        }
        tidyViewList(list);
    }
}

int LoadLevelFile(int level, LevelBuffer buffer) {
    const std::string name = levelFileName(level, LevelFile::Objects);
    return ParseLevelFile(readLevelPart(name, "level", true), name, buffer);
}

void LoadViewFile(int level, GAMEDATA& game) {
    const std::string name = levelFileName(level, LevelFile::Views);
    ParseViewFile(readLevelPart(name, "view", true), name, game);
}

void LoadRouteFile(int level, GAMEDATA& game) {
    const std::string name = levelFileName(level, LevelFile::Routes);
    const pc::Bytes bytes = readLevelPart(name, "route", false);
    checkSize(bytes, kRouteBytes, "Route", name);
    std::copy_n(bytes.begin(), kRouteBytes, game.RouteGrid.begin());
}

}  // namespace plh
