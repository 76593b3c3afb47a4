#include "content/vk7/voices/voices.h"

#include "content/kit/audio/speech.h"
#include "content/kit/base/require.h"

namespace temple {

using namespace kit;

namespace {

constexpr int kFastestWordsPerMinute = 185;
constexpr int kHurry = 5;  // words a minute more at each try
constexpr double kLoudness = 0.22;

// They are left dry: reverberation and a lifted treble both made the words harder to tell apart.
Speaker speakerOf(Voice voice) {
    if (voice == Voice::Guide) return {.voice = "en-us+klatt2", .wordsPerMinute = 155, .pitch = 48, .liveliness = 65};
    return {.voice = "en-us+f5", .wordsPerMinute = 145, .pitch = 48, .liveliness = 60};
}

}  // namespace

Sound say(Voice voice, const std::string& words, double longest) {
    for (Speaker speaker = speakerOf(voice); speaker.wordsPerMinute <= kFastestWordsPerMinute;
         speaker.wordsPerMinute += kHurry) {
        const Sound line = speak(words, speaker).levelled(kLoudness);
        if (line.seconds() <= longest) return line;
    }
    fail(words, "too long for its time");
}

}  // namespace temple
