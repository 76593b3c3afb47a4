// Music written as text. Words are parted by blanks, and ";" begins a comment.
//
//     tempo 132                         ; beats a minute; "beats 3" gives a bar three instead of four
//     voice lead 81 pan=-20 reverb=50   ; a name and a General MIDI program, from 1; also volume=, chorus=
//     voice bass 39 octave=2            ; the octave of degrees and chords, and of notes until one is given
//     voice pad  51 volume=70
//     drums 1 volume=110                ; optional. Kits: 1 plain, 17 power, 25 electronic, 26 analogue
//
//     section verse
//     chords Am | F | C G | E7
//     lead   a4 - c5 e | f - - [e d] | e - d! b4 | g# - - .
//     bass   1 1 8 1 5 1 8 5
//     pad    *
//     kick   x...x...x...x.x.
//     snare  .x.X | % | % | ....x...x.ooxxXX
//
//     section quiet from verse          ; the same lines, but for those given here
//     kick   .
//
//     play quiet verse*2 verse+2        ; * repeats; + and - transpose by semitones
//
// A bar, up to "|" or the end of the line, is shared equally among its steps, so there are no
// lengths to count. "%" is the bar before it again. A second line for the same player adds bars. A
// section is as long as its longest part, and shorter parts go round again.
//
// A voice's step is a note (c4 is middle C; f#, bb; the octave holds until changed), a degree of the
// current chord (1, 3, 5, 8, 10), "*" for the whole chord, several of these joined by "+", "-" to
// hold, "." to rest, or steps in brackets, which share one. "!" after it is loud, "?" soft.
// Chords: C Cm C7 Cm7 Cmaj7 C6 Csus2 Csus4 Cdim Caug C5.
//
// A drum's step is one character: "X" loud, "x" plain, "o" soft, "." rest. Drums: kick snare rim
// clap hat openhat pedal crash ride bell lowtom midtom hightom tambourine cowbell shaker conga
// bongo block triangle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct Score {
    static constexpr int kDrumChannel = 9;

    struct Voice {
        std::string name;
        int channel = 0;
        int program = 1;
        int volume = 100, pan = 0, reverb = 40, chorus = 0;  // up to 127; pan from -64 to 63
        int octave = 4;
    };
    struct Note {
        double start, length;  // seconds
        int channel, key, velocity;
    };

    std::vector<Voice> voices;
    std::vector<Note> notes;
    double seconds = 0;
};

// `name` is for error messages.
Score parseScore(std::string_view name, std::string_view text);

}  // namespace kit
