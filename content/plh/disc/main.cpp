// PELICAN HEIST's compact disc, the same in both display units' drives: the music of every mode, the host's lesson,
// and what the announcer says as levels start and end.
#include <cmath>
#include <map>

#include "content/kit/audio/disc_music.h"
#include "content/kit/audio/sound_file.h"
#include "content/kit/base/parallel.h"
#include "content/plh/disc/tracks.h"
#include "games/PLH/defs/files.h"
#include "games/PLH/defs/sounds.h"

namespace disc {
namespace {

using namespace kit;

constexpr int kFirstAudioTrack = 2;  // after the descriptor
constexpr double kWordsLoudness = 0.2;
constexpr double kDucked = 0.4;
constexpr double kEndsEarly = 0.05;  // seconds before the track's length, by which its sound has died away
constexpr double kLongestFade = 2.5;

// The game plays a track from its start to the whole second after its length.
double lengthOf(const Track& track) { return plh::kTrackLength[track.number]; }
double playedFor(const Track& track) { return std::trunc(lengthOf(track)) + 1; }

std::map<std::string, Stereo> allMusic(const Output& out, const std::vector<Track>& tracks) {
    std::map<std::string, double> needed;
    for (const Track& track : tracks) needed[track.score] = std::max(needed[track.score], track.from + lengthOf(track));
    return performPieces(out, pieces(), needed);
}

// Every line of every track, said one after another by the one speech synthesizer. A line must be over before the
// next begins, and before the track's length.
std::vector<std::vector<Sound>> allWords(const std::vector<Track>& tracks) {
    std::vector<std::vector<Sound>> words(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::vector<Line>& lines = tracks[i].lines;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const double until = j + 1 < lines.size() ? lines[j + 1].at : lengthOf(tracks[i]) - kEndsEarly;
            words[i].push_back(voices::say(lines[j].who, lines[j].words, until - lines[j].at).levelled(kWordsLoudness));
        }
    }
    return words;
}

// The music up to the track's length, fading out at its end unless it has ended by itself, and then silence to the
// end of the play.
Stereo musicFor(const Stereo& piece, const Track& track) {
    const double length = lengthOf(track) - kEndsEarly;
    Stereo sound(startingAt(piece.left, track.from).lasting(length),
                 startingAt(piece.right, track.from).lasting(length));
    const double fade = std::min(kLongestFade, length * 0.15);
    return sound.lasting(length, fade).lasting(playedFor(track), 0);
}

Stereo trackOf(const std::map<std::string, Stereo>& music, const Track& track, const std::vector<Sound>& words) {
    require(music.contains(track.score), track.score, "no such piece");
    const Stereo& piece = music.at(track.score);
    require(piece.seconds() >= track.from, track.name, "its music ends before the track begins");
    Stereo sound = musicFor(piece, track);
    for (std::size_t i = 0; i < words.size(); ++i) sound.voiceOver(words[i], track.lines[i].at, kDucked);
    sound = sound.lasting(playedFor(track), 0);
    return withPeakHeld(sound);
}

void saveDisc(Output& out) {
    const std::vector<Track> tracks = audioTracks();
    require(std::ssize(tracks) == plh::kLogicalTracks, "disc", "a logical track is missing");
    const std::vector<std::vector<Sound>> words = allWords(tracks);
    const std::map<std::string, Stereo> music = allMusic(out, tracks);
    std::vector<Stereo> sounds(tracks.size());
    inParallel(tracks.size(), [&](std::size_t i) { sounds[i] = trackOf(music, tracks[i], words[i]); });

    Disc disc(out, "plh");
    disc.addDescriptor(plh::kDiscCode, {kFirstAudioTrack});
    for (int i = 0; i < std::ssize(tracks); ++i) {
        require(tracks[i].number == i, tracks[i].name, "it is out of order");
        disc.addAudio(tracks[i].name, sounds[i]);
    }
    disc.finish();
}

}  // namespace
}  // namespace disc

int main(int argc, char** argv) { return kit::generate(argc, argv, {.directory = "PLH"}, disc::saveDisc); }
