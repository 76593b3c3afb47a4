// The names of notes and chords, as MIDI key numbers: "c4" is 60.
#pragma once

#include <string_view>
#include <vector>

namespace kit {

constexpr int kOctave = 12;

// "c4", "f#3", "bb". A note without an octave takes `octave`; one with an octave sets it.
int keyOf(std::string_view note, int& octave);

class Chord {
public:
    explicit Chord(std::string_view name);  // "C", "F#m", "Bbmaj7", "Gsus4"

    // Degree 1 is the root, 3 and 5 the chord's own third and fifth, 8 the octave, 10 the third above.
    int keyOfDegree(int degree, int octave) const;
    // All its notes, inverted so as to lie within the octave.
    std::vector<int> keys(int octave) const;

private:
    struct Kind;

    int root_;  // semitones above C
    const Kind* kind_;
};

}  // namespace kit
