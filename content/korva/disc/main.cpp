// KORVA's compact disc, the same in both seats' drives: music for every mode, and the tutorial's spoken instructions.
#include <cmath>
#include <map>

#include "content/kit/audio/disc_music.h"
#include "content/kit/audio/sound_file.h"
#include "content/kit/base/parallel.h"
#include "content/korva/disc/tracks.h"
#include "content/korva/voices/voices.h"
#include "games/KORVA/defs/disc.h"

namespace disc {
namespace {

using namespace kit;

constexpr int kFirstAudioTrack = 2;    // after the descriptor
constexpr double kLongestWords = 3.8;  // seconds: the next instruction may follow 4.5 s after
constexpr double kWordsStart = 0.3;
constexpr double kDucked = 0.5;
constexpr double kWordsLoudness = 0.2;

std::map<std::string, Stereo> allMusic(const Output& out, const std::vector<Track>& tracks) {
    std::map<std::string, double> needed;
    for (const Track& track : tracks) needed[track.score] = std::max(needed[track.score], track.from + track.seconds);
    return performPieces(out, pieces(), needed);
}

// Every track's words, said one after another by the one speech synthesizer.
std::vector<Sound> allWords(const std::vector<Track>& tracks) {
    std::vector<Sound> words(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (!tracks[i].words.empty())
            words[i] = voices::narrate(tracks[i].words, kLongestWords).levelled(kWordsLoudness);
    }
    return words;
}

Stereo trackOf(const std::map<std::string, Stereo>& music, const Track& track, const Sound& words) {
    require(music.contains(track.score), track.score, "no such piece");
    const Stereo& piece = music.at(track.score);
    require(piece.seconds() >= track.from + track.seconds, track.name, "its music ends too soon");
    Stereo sound(startingAt(piece.left, track.from), startingAt(piece.right, track.from));
    if (!words.samples.empty()) sound.voiceOver(words, kWordsStart, kDucked);
    return withPeakHeld(sound);
}

void saveDisc(Output& out) {
    const std::vector<Track> tracks = audioTracks();
    require(tracks.back().number == korva::kMusicTracks, "disc", "the last track is missing");
    const std::vector<Sound> words = allWords(tracks);
    const std::map<std::string, Stereo> music = allMusic(out, tracks);
    std::vector<Stereo> sounds(tracks.size());
    inParallel(tracks.size(), [&](std::size_t i) { sounds[i] = trackOf(music, tracks[i], words[i]); });

    Disc disc(out, "korva");
    disc.addDescriptor(korva::kExperienceCode, {kFirstAudioTrack});
    for (int i = 0; i < std::ssize(tracks); ++i) {
        require(tracks[i].number == i + 1, tracks[i].name, "it is out of order");
        disc.addAudio(tracks[i].name, sounds[i]);
    }
    disc.finish();
}

}  // namespace
}  // namespace disc

int main(int argc, char** argv) { return kit::generate(argc, argv, {.directory = "KORVA"}, disc::saveDisc); }
