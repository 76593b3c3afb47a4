#include "content/kit/audio/score.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "content/kit/audio/notation.h"
#include "content/kit/base/require.h"

namespace kit {
namespace {

using namespace notation;
using Voice = Score::Voice;
using Section = std::map<std::string, Part>;  // by player

constexpr std::size_t kChannels = 16;
constexpr int kHighestKey = 127;
const std::string kChords = "chords";

const std::map<std::string, int Voice::*> kSettings = {{"volume", &Voice::volume},
                                                       {"pan", &Voice::pan},
                                                       {"reverb", &Voice::reverb},
                                                       {"chorus", &Voice::chorus},
                                                       {"octave", &Voice::octave}};

std::string nextWord(std::istream& line) {
    std::string word;
    line >> word;
    return word;
}

class ScoreReader {
public:
    ScoreReader() { score_.voices.push_back({.channel = Score::kDrumChannel, .reverb = 25}); }

    void read(const std::string& text) {
        std::istringstream line(text.substr(0, text.find(';')));
        const std::string keyword = nextWord(line);
        if (keyword == "tempo") {
            tempo_ = numberOf(nextWord(line));
        } else if (keyword == "beats") {
            beats_ = numberOf(nextWord(line));
        } else if (keyword == "drums") {
            readSettings(score_.voices.front(), line);
        } else if (keyword == "voice") {
            readVoice(line);
        } else if (keyword == "section") {
            readSection(line);
        } else if (keyword == "play") {
            for (std::string word; line >> word;) readPlayed(word);
        } else if (!keyword.empty()) {
            readBars(keyword, line);
        }
    }

    const Score& score() const { return score_; }

private:
    const Voice* findVoice(const std::string& name) const {
        const auto voice = std::ranges::find(score_.voices, name, &Voice::name);
        return voice == score_.voices.end() ? nullptr : &*voice;
    }

    const Section& section(const std::string& name) const {
        require(sections_.contains(name), name, "no such section");
        return sections_.at(name);
    }

    static void readSettings(Voice& voice, std::istream& line) {
        voice.program = numberOf(nextWord(line));
        for (std::string word; line >> word;) {
            const auto equals = word.find('=');
            const auto setting = kSettings.find(word.substr(0, equals));
            require(setting != kSettings.end(), word, "no such setting");
            voice.*setting->second = numberOf(word.substr(equals + 1));
        }
    }

    void readVoice(std::istream& line) {
        const int index = static_cast<int>(score_.voices.size()) - 1;
        Voice voice{nextWord(line), index < Score::kDrumChannel ? index : index + 1};
        require(!findVoice(voice.name) && drumKey(voice.name) == 0, voice.name, "the name is taken");
        readSettings(voice, line);
        score_.voices.push_back(voice);
        requireAtMost(score_.voices.size(), kChannels, voice.name, "voices with the drums");
    }

    void readSection(std::istream& line) {
        const std::string name = nextWord(line);
        require(!sections_.contains(name), name, "the name is taken");
        const Section inherited = nextWord(line) == "from" ? section(nextWord(line)) : Section();
        current_ = &(sections_[name] = inherited);
        written_.clear();
    }

    void readBars(const std::string& player, std::istream& line) {
        const bool isDrum = drumKey(player) != 0;
        require(isDrum || player == kChords || findVoice(player), player, "no such voice or drum");
        require(current_ != nullptr, player, "bars belong in a section");
        Part& part = (*current_)[player];
        if (written_.insert(player).second) part = {};
        std::string bars;
        std::getline(line, bars);
        appendBars(part, bars, isDrum ? StepKind::Characters : StepKind::Words);
    }

    // "verse", "verse*2", "verse+3*2"
    void readPlayed(const std::string& word) {
        const auto numberAfter = [&](char sign, int otherwise) {
            const auto place = word.find(sign);
            if (place == word.npos) return otherwise;
            return numberOf(word.substr(place + 1, word.find_first_of("*+-", place + 1) - place - 1));
        };
        for (int times = numberAfter('*', 1); times > 0; --times) {
            play(section(word.substr(0, word.find_first_of("*+-"))), numberAfter('+', 0) - numberAfter('-', 0));
        }
    }

    void play(const Section& section, int transposition) {
        require(tempo_ > 0 && beats_ > 0, "tempo", "it must be above 0");
        const double barSeconds = 60.0 * beats_ / tempo_;
        int bars = 0;
        for (const auto& [player, part] : section) bars = std::max(bars, part.bars);
        const auto chords = soundingSteps(section.contains(kChords) ? section.at(kChords) : Part(), bars);
        for (const auto& [player, part] : section) {
            if (player == kChords) continue;
            const Voice* voice = findVoice(player);
            const auto steps = soundingSteps(part, bars);
            for (Score::Note note : voice ? voiceNotes(*voice, steps, chords) : drumNotes(drumKey(player), steps)) {
                note.start = score_.seconds + note.start * barSeconds;
                note.length *= barSeconds;
                if (voice) note.key += transposition;
                require(note.key >= 0 && note.key <= kHighestKey, player, "a note is out of range");
                score_.notes.push_back(note);
            }
        }
        score_.seconds += bars * barSeconds;
    }

    Score score_;
    int tempo_ = 120, beats_ = 4;
    std::map<std::string, Section> sections_;
    Section* current_ = nullptr;
    std::set<std::string> written_;  // the players that have had a line in the current section
};

}  // namespace

Score parseScore(std::string_view name, std::string_view text) {
    ScoreReader reader;
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            reader.read(line);
        } catch (const ContentError& error) {
            fail(std::string(name) + ":" + std::to_string(number), error.what());
        }
    }
    require(!reader.score().notes.empty(), name, "it plays nothing");
    return reader.score();
}

}  // namespace kit
