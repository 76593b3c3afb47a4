#include "content/kit/audio/pitch.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "content/kit/base/require.h"

namespace kit {
namespace {

constexpr int kDegrees = 7;

int keyOfC(int octave) { return (octave + 1) * kOctave; }

// Takes a letter and its sharp or flat off the front of `name`, and gives the semitones above C.
int takeLetter(std::string_view& name) {
    const auto place = name.empty() ? name.npos : std::string_view("c d ef g a b").find(std::tolower(name[0]));
    require(place != name.npos, name, "not a note");
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(place) + accidental;
}

}  // namespace

struct Chord::Kind {
    std::string_view suffix;
    std::array<int, kDegrees> scale;  // semitones above the root, by degree
    std::string_view degrees;         // those that sound
};

int keyOf(std::string_view note, int& octave) {
    std::string_view rest = note;
    const int semitones = takeLetter(rest);
    require(rest.empty() || (rest.size() == 1 && std::isdigit(rest[0])), note, "not a note");
    if (!rest.empty()) octave = rest[0] - '0';
    return keyOfC(octave) + semitones;
}

Chord::Chord(std::string_view name) {
    static constexpr Kind kKinds[] = {
        {"", {0, 2, 4, 5, 7, 9, 11}, "135"},      {"m", {0, 2, 3, 5, 7, 8, 10}, "135"},
        {"7", {0, 2, 4, 5, 7, 9, 10}, "1357"},    {"m7", {0, 2, 3, 5, 7, 8, 10}, "1357"},
        {"maj7", {0, 2, 4, 5, 7, 9, 11}, "1357"}, {"6", {0, 2, 4, 5, 7, 9, 11}, "1356"},
        {"sus2", {0, 2, 2, 5, 7, 9, 10}, "135"},  {"sus4", {0, 2, 5, 5, 7, 9, 10}, "135"},
        {"dim", {0, 2, 3, 5, 6, 8, 9}, "135"},    {"aug", {0, 2, 4, 6, 8, 9, 10}, "135"},
        {"5", {0, 2, 3, 5, 7, 8, 10}, "15"},
    };
    std::string_view suffix = name;
    root_ = (takeLetter(suffix) + kOctave) % kOctave;
    kind_ = std::ranges::find(kKinds, suffix, &Kind::suffix);
    require(kind_ != std::end(kKinds), name, "not a chord");
}

int Chord::keyOfDegree(int degree, int octave) const {
    require(degree > 0, "degree", "the root is 1");
    return keyOfC(octave + (degree - 1) / kDegrees) + root_ + kind_->scale[(degree - 1) % kDegrees];
}

std::vector<int> Chord::keys(int octave) const {
    std::vector<int> keys;
    for (const char degree : kind_->degrees)
        keys.push_back(keyOfC(octave) + keyOfDegree(degree - '0', octave) % kOctave);
    return keys;
}

}  // namespace kit
