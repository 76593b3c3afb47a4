// The four ways in which a data file is damaged for the tests that start a game on it, and the sets of them after
// which a game may still start.
#pragma once

#include <cctype>
#include <initializer_list>
#include <random>
#include <string>

namespace test {

enum Damage { Missing, Empty, CutShort, Garbled };
inline constexpr const char* kDamageNames[] = {"missing", "empty", "cut short", "garbled"};
inline constexpr std::initializer_list<Damage> kEveryDamage = {Missing, Empty, CutShort, Garbled};

constexpr unsigned after(std::initializer_list<Damage> damages) {
    unsigned mask = 0;
    for (const Damage damage : damages) mask |= 1u << damage;
    return mask;
}
inline constexpr unsigned kNever = 0, kAlways = after(kEveryDamage);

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

// A test's name for a damaged file: its path, with _ for every character other than a letter or a digit.
inline std::string nameOfFile(std::string path) {
    for (char& c : path)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return path;
}

}  // namespace test
