#include "content/kit/audio/notation.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "content/kit/audio/pitch.h"
#include "content/kit/base/require.h"

namespace kit::notation {
namespace {

constexpr int kSoft = 60, kPlain = 96, kLoud = 122;

struct Drum {
    std::string_view name;
    int key;
};
constexpr Drum kDrums[] = {{"kick", 36},  {"rim", 37},   {"snare", 38},  {"clap", 39},       {"lowtom", 41},
                           {"hat", 42},   {"pedal", 44}, {"midtom", 45}, {"openhat", 46},    {"hightom", 48},
                           {"crash", 49}, {"ride", 51},  {"bell", 53},   {"tambourine", 54}, {"cowbell", 56},
                           {"bongo", 60}, {"conga", 64}, {"shaker", 70}, {"block", 76},      {"triangle", 81}};

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

// A group in brackets counts as one word.
std::vector<std::string> wordsOf(std::string_view bar, StepKind kind) {
    std::vector<std::string> words;
    int depth = 0;
    bool inWord = false;
    for (const char character : bar) {
        if (character == ' ' && depth == 0) {
            inWord = false;
            continue;
        }
        if (!inWord) words.emplace_back();
        words.back() += character;
        depth += (character == '[') - (character == ']');
        inWord = kind == StepKind::Words || depth > 0;
    }
    require(depth == 0, bar, "its brackets don't match");
    return words;
}

void share(std::vector<Step>& steps, const std::vector<std::string>& words, StepKind kind, double start,
           double length) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const Step step{start + length * i / words.size(), length / words.size(), word};
        if (word.starts_with('[') && word.ends_with(']')) {
            share(steps, wordsOf(word.substr(1, word.size() - 2), kind), kind, step.start, step.length);
        } else {
            steps.push_back(step);
        }
    }
}

Chord chordAt(double place, std::span<const Step> chords) {
    constexpr double kRounding = 1e-6;
    const auto next = std::ranges::upper_bound(chords, place + kRounding, {}, &Step::start);
    require(next != chords.begin(), "chords", "a degree or a \"*\" needs one");
    return Chord(std::prev(next)->word);
}

}  // namespace

void appendBars(Part& part, std::string_view text, StepKind kind) {
    for (const std::string_view bar : split(text, '|')) {
        const auto words = wordsOf(bar, kind);
        if (words.empty()) continue;
        if (words == std::vector<std::string>{"%"}) {
            require(part.bars > 0, "%", "there is no bar before it");
            for (const Step& step : std::vector(part.steps)) {
                if (step.start >= part.bars - 1) part.steps.push_back({step.start + 1, step.length, step.word});
            }
        } else {
            share(part.steps, words, kind, part.bars, 1);
        }
        ++part.bars;
    }
}

std::vector<Step> soundingSteps(const Part& part, int bars) {
    std::vector<Step> steps;
    for (int firstBar = 0; part.bars > 0 && firstBar < bars; firstBar += part.bars) {
        for (const Step& step : part.steps) {
            if (firstBar + step.start >= bars) break;
            if (step.word != "-") {
                steps.push_back({firstBar + step.start, step.length, step.word});
            } else if (!steps.empty()) {
                steps.back().length += step.length;
            }
        }
    }
    std::erase_if(steps, [](const Step& step) { return step.word == "."; });
    return steps;
}

int drumKey(std::string_view name) {
    const auto drum = std::ranges::find(kDrums, name, &Drum::name);
    return drum == std::end(kDrums) ? 0 : drum->key;
}

std::vector<Score::Note> drumNotes(int key, std::span<const Step> steps) {
    std::vector<Score::Note> notes;
    for (const auto& [start, length, word] : steps) {
        require(word == "o" || word == "x" || word == "X", word, "a drum's steps are X, x, o and .");
        notes.push_back({start, length, Score::kDrumChannel, key, word == "o" ? kSoft : word == "x" ? kPlain : kLoud});
    }
    return notes;
}

std::vector<Score::Note> voiceNotes(const Score::Voice& voice, std::span<const Step> steps,
                                    std::span<const Step> chords) {
    std::vector<Score::Note> notes;
    int octave = voice.octave;
    for (const Step& step : steps) {
        std::string_view word = step.word;
        const int velocity = word.ends_with('!') ? kLoud : word.ends_with('?') ? kSoft : kPlain;
        if (velocity != kPlain) word.remove_suffix(1);
        const auto play = [&](int key) { notes.push_back({step.start, step.length, voice.channel, key, velocity}); };
        for (const std::string_view name : split(word, '+')) {
            if (name == "*") {
                std::ranges::for_each(chordAt(step.start, chords).keys(voice.octave), play);
            } else if (name.find_first_of("0123456789") == 0) {
                play(chordAt(step.start, chords).keyOfDegree(numberOf(name), voice.octave));
            } else {
                play(keyOf(name, octave));
            }
        }
    }
    return notes;
}

int numberOf(std::string_view word) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    require(error == std::errc() && end == word.end(), word, "not a number");
    return number;
}

}  // namespace kit::notation
