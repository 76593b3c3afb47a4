// The four ways in which a data file is damaged for the tests that start a game on it, the sets of them after which a
// game may still start, and the run of the four against a game.
#pragma once

#include <cctype>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>

#include "tests/support/run.h"
#include "tests/support/scratch_folder.h"

namespace test {

// What a table of data files is written in: `using namespace test::damage_table;`.
inline namespace damage_table {

enum Damage { Missing, Empty, CutShort, Garbled };
inline constexpr const char* kDamageNames[] = {"missing", "empty", "cut short", "garbled"};
inline constexpr std::initializer_list<Damage> kEveryDamage = {Missing, Empty, CutShort, Garbled};

constexpr unsigned after(std::initializer_list<Damage> damages) {
    unsigned mask = 0;
    for (const Damage damage : damages) mask |= 1u << damage;
    return mask;
}
inline constexpr unsigned kNever = 0, kAlways = after(kEveryDamage);

// A data file in a game's directory.
struct DataFile {
    const char* path;
    unsigned survived;                    // the damages after which the game plays on; any other must end it
    const char* missingReason = nullptr;  // when the ending of a missing file doesn't name it
};

}  // namespace damage_table

// The bytes the file is left with; a missing file is for the caller to remove. A garbled one has about one byte in
// eight replaced, the same ones every time.
inline std::string damaged(const std::string& bytes, Damage damage) {
    switch (damage) {
        case Missing:
        case Empty: return "";
        case CutShort: return bytes.substr(0, bytes.size() / 2);
        case Garbled: break;
    }
    std::mt19937 random(7);
    std::string garbled = bytes;
    for (char& byte : garbled)
        if (random() % 8 == 0) byte = static_cast<char>(random());
    return garbled;
}

// The folder's file at `path` left damaged from its `original` bytes, or removed.
inline void damage(const ScratchFolder& folder, const std::string& path, const std::string& original, Damage damage) {
    if (damage == Missing) {
        std::filesystem::remove(folder.path(path));
    } else {
        folder.write(path, damaged(original, damage));
    }
}

// A test's name for the case of a file: its path with every character but letters and digits made '_'.
inline std::string caseNameOf(std::string path) {
    for (char& c : path)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return path;
}

// How a game is started on a damaged file, and the signs of how it took it.
struct DamagedFileRun {
    std::function<Outcome()> play;  // on the folder as it stands
    std::function<void(const Outcome&)> expectPlayedOn;
    std::function<void(const Outcome&, Damage)> expectEnded;
};

// The game played once for each damage to the folder's file at `path`, which is mended after each.
void expectEndedOrSurvived(const ScratchFolder& folder, const std::string& path, unsigned survived,
                           const DamagedFileRun& run);

}  // namespace test
