// The bars of one player's part in a score, and the notes that they come to. See score.h for the notation.
#pragma once

#include <span>

#include "content/kit/audio/score.h"

namespace kit::notation {

// Places and lengths are in bars.
struct Step {
    double start, length;
    std::string word;
};

struct Part {
    std::vector<Step> steps;
    int bars = 0;
};

enum class StepKind { Words, Characters };

void appendBars(Part& part, std::string_view text, StepKind kind);

// The part going round until it fills `bars`, with its held steps joined and its rests left out.
std::vector<Step> soundingSteps(const Part& part, int bars);

// The drum's General MIDI key, or 0 if there is none of that name.
int drumKey(std::string_view name);

std::vector<Score::Note> drumNotes(int key, std::span<const Step> steps);
std::vector<Score::Note> voiceNotes(const Score::Voice& voice, std::span<const Step> steps,
                                    std::span<const Step> chords);

int numberOf(std::string_view word);

}  // namespace kit::notation
