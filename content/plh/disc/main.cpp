// PELICAN HEIST's compact disc, the same in both display units' drives: the music of every mode, the host's lesson,
// and what the announcer says as levels start and end.
#include <cmath>
#include <map>

#include "content/kit/audio/music.h"
#include "content/kit/audio/sound_file.h"
#include "content/kit/base/parallel.h"
#include "content/plh/disc/tracks.h"
#include "games/PLH/defs/files.h"
#include "games/PLH/defs/sounds.h"

namespace disc {
namespace {

using namespace kit;

constexpr int kFirstAudioTrack = 2;    // after the descriptor
constexpr double kHighestPeak = 0.88;  // -1.1 dB of full scale
constexpr double kWordsLoudness = 0.2;
constexpr double kDucked = 0.4;
constexpr double kEndsEarly = 0.05;  // seconds before the track's length, by which its sound has died away
constexpr double kLongestFade = 2.5;
constexpr double kStretch = 30;  // seconds of music that one core plays

// The game plays a track from its start to the whole second after its length.
double lengthOf(const Track& track) { return plh::kTrackLength[track.number]; }
double playedFor(const Track& track) { return std::trunc(lengthOf(track)) + 1; }

// The piece, gone round as often as the longest track of it needs.
Stereo musicOf(const Output& out, const Piece& piece, double seconds) {
    const std::string file = "scores/" + piece.score + ".txt";
    const Score score = parseScore(file, out.readSource(file));
    const Stereo once = performInStretches(score, kStretch).levelled(piece.loudness);
    if (!piece.loops || once.seconds() >= seconds) return once;
    // Each time round, the last notes ring on into the first bars of the next.
    const int times = static_cast<int>(std::ceil(seconds / score.seconds));
    return {once.left.repeated(times, score.seconds), once.right.repeated(times, score.seconds)};
}

std::map<std::string, Stereo> allMusic(const Output& out, const std::vector<Track>& tracks) {
    const std::vector<Piece> all = pieces();
    std::map<std::string, double> needed;
    for (const Track& track : tracks) needed[track.score] = std::max(needed[track.score], track.from + lengthOf(track));
    std::vector<Stereo> music(all.size());
    inParallel(all.size(), [&](std::size_t i) { music[i] = musicOf(out, all[i], needed[all[i].score]); });
    std::map<std::string, Stereo> byScore;
    for (std::size_t i = 0; i < all.size(); ++i) byScore[all[i].score] = std::move(music[i]);
    return byScore;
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

Sound cut(const Sound& sound, double from, double seconds) {
    constexpr double kClickFree = 0.02;
    const auto first =
        sound.samples.begin() + static_cast<std::ptrdiff_t>(std::min(samplesIn(from), sound.samples.size()));
    return Sound{{first, sound.samples.end()}}.faded(from > 0 ? kClickFree : 0, 0).lasting(seconds);
}

// The music up to the track's length, fading out at its end unless it has ended by itself, and then silence to the
// end of the play.
Stereo musicFor(const Stereo& piece, const Track& track) {
    const double length = lengthOf(track) - kEndsEarly;
    Stereo sound(cut(piece.left, track.from, length), cut(piece.right, track.from, length));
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
    const double peak = std::max(sound.left.peak(), sound.right.peak());
    if (peak <= kHighestPeak) return sound;
    return {sound.left * (kHighestPeak / peak), sound.right * (kHighestPeak / peak)};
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
