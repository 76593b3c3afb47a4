// VK7's compact disc: music, and instructions spoken over music.
#include "content/kit/audio/music.h"
#include "content/kit/audio/sound_file.h"
#include "content/kit/base/parallel.h"
#include "content/vk7/disc/tracks.h"

namespace temple {
namespace {

using namespace kit;

constexpr int kFirstAudioTrack = 2;  // after the descriptor

Stereo musicOf(const Output& out, const Track& track) {
    const std::string file = "scores/" + track.score + ".txt";
    const Stereo music = perform(parseScore(file, out.readSource(file)));
    require(music.seconds() >= track.seconds, file, "it ends too soon");
    return music.levelled(track.loudness);
}

void narrate(Stereo& music, const Track& track) {
    constexpr double kDucked = 0.5;
    for (auto cue = track.cues.begin(); cue != track.cues.end(); ++cue) {
        const double end = cue + 1 == track.cues.end() ? track.seconds : cue[1].start;
        music.voiceOver(say(track.voice, cue->words, end - cue->start), cue->start, kDucked);
    }
}

void saveDisc(Output& out) {
    const std::vector<Track> tracks = audioTracks();
    require(tracks.back().number == vk7::kDiscTracks, "disc", "the last track is missing");
    std::vector<Stereo> music(tracks.size());
    inParallel(tracks.size(), [&](std::size_t i) { music[i] = musicOf(out, tracks[i]); });

    Disc disc(out, "vk7");
    disc.addDescriptor(std::string(vk7::kDiscCode), {kFirstAudioTrack});
    for (int i = 0; i < std::ssize(tracks); ++i) {
        require(tracks[i].number == kFirstAudioTrack + i, tracks[i].score, "it is out of order");
        narrate(music[i], tracks[i]);
        disc.addAudio(tracks[i].score, music[i]);
    }
    disc.finish();
}

}  // namespace
}  // namespace temple

int main(int argc, char** argv) { return kit::generate(argc, argv, {.directory = "VK7"}, temple::saveDisc); }
