// The test program's font, its sample sounds, and a disc on which the drives and the audio path can be judged by ear.

#include "content/kit/audio/music.h"
#include "content/kit/audio/sound_file.h"
#include "content/kit/audio/speech.h"
#include "content/kit/audio/synth.h"
#include "content/kit/bitmap/bitmap_file.h"
#include "pc/format.h"
#include "pc/machine/font.h"
#include "registers/mscdex.h"

using namespace kit;

namespace {

constexpr double kToneLevel = 0.25;

// The VGA card's own characters, so that the headsets show exactly what the operator's screen does.
Picture fontSheet() {
    constexpr int kColumns = 32, kRows = 4, kWidth = 8, kHeight = 16;
    Picture sheet(kColumns * kWidth, kRows * kHeight, kBlack);
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const int code = y / kHeight * kColumns + x / kWidth;
            if (pc::kFont8x16[code][y % kHeight] & 0x80 >> x % kWidth) sheet.set(x, y, kWhite);
        }
    }
    return sheet;
}

// Wingbeats and a few squeaks. It is played in a loop, and is easy to tell from music and from feedback.
Sound bat() {
    const Sound wingbeat = noise(0.16).bandPass({260, 900, 350}).shaped({0, 1, 0.4, 0}).normalized(0.8);
    const Sound squeak = tone(Wave::Sine, {2600, 3900, 2200}, 0.07, {70, 0.8}).faded(0.008, 0.03);
    return wingbeat.repeated(8, 0.2)
        .add(squeak.repeated(3, 0.1), 0.25, 0.3)
        .add(squeak.atSpeed(0.85).repeated(2, 0.13), 1.0, 0.3)
        .lasting(1.6)
        .levelled(0.18);
}

Sound steady(const Curve& frequency, double seconds) {
    return tone(Wave::Sine, frequency, seconds).faded(0.02, 0.02) * kToneLevel;
}

Sound chime(std::string_view note) {
    return fmTone(frequencyOf(note), 1.2, 2, {2, 0}).decaying(0.2).faded(0, 0.1) * 0.4;
}

void append(Stereo& track, const Stereo& part, double pause = 0.4) {
    track.left = track.left.then(part.left, pause);
    track.right = track.right.then(part.right, pause);
}

Stereo channelCheck() {
    Stereo track = speak("Channel check.");
    const Sound left = speak("Left.").then(chime("c5"));
    const Sound right = speak("Right.").then(chime("e5"));
    const Sound both = speak("Both.").then(chime("g5"));
    for (int round = 0; round < 2; ++round) {
        append(track, {left, silence(left.seconds())});
        append(track, {silence(right.seconds()), right});
        append(track, both);
    }
    return track;
}

Stereo tones() {
    Stereo track = speak("One kilohertz.");
    append(track, steady(1000, 4));
    append(track, speak("Sweep, from forty hertz to ten kilohertz."));
    append(track, steady({40, 10000}, 8));
    return track;
}

// Each line of the data view says where it is, so a wrong seek shows.
Bytes numberedSectors() {
    constexpr int kSectors = 150;
    constexpr std::uint32_t kLineSize = 16;
    std::string text;
    for (int sector = 0; sector < kSectors; ++sector) {
        for (std::uint32_t offset = 0; offset < reg::mscdex::kSectorSize; offset += kLineSize)
            text += pc::format("FRAME %03d +%03X\r\n", sector, offset);
    }
    return {text.begin(), text.end()};
}

void makeDisc(Output& out) {
    Disc disc(out, "qmt");
    disc.addData("frames", numberedSectors());
    disc.addAudio("channels", channelCheck());
    disc.addAudio("tones", tones());
    // The longest track, and so the one that the sound switching test plays.
    disc.addAudio("listening", perform(parseScore("listening", out.readSource("listening.score"))));
    disc.finish();
}

}  // namespace

int main(int argc, char** argv) {
    return generate(argc, argv, {.directory = "QMT"}, [](Output& out) {
        saveBitmap(out, "fonts/qmtfont.vst", fontSheet());
        saveSound(out, "sounds/bat2.wav", bat());
        makeDisc(out);
    });
}
