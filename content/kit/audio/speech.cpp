#include "content/kit/audio/speech.h"

#include <espeak-ng/espeak_ng.h>

#include <cstdlib>
#include <thread>

#include "content/kit/base/require.h"

namespace kit {
namespace {

constexpr float kFullScale = 32768;
constexpr double kLoudness = 0.2;
constexpr double kRumble = 90;  // hertz

int collect(short* samples, int count, espeak_EVENT* events) {
    auto& sound = *static_cast<Sound*>(events->user_data);
    for (int i = 0; i < count; ++i) sound.samples.push_back(samples[i] / kFullScale);
    return 0;
}

std::thread::id startSynthesizer() {
    espeak_ng_InitializePath(nullptr);
    require(espeak_ng_Initialize(nullptr) == ENS_OK &&
                espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) == ENS_OK &&
                espeak_ng_GetSampleRate() == kSampleRate,
            "speech", "cannot start eSpeak NG");
    espeak_SetSynthCallback(collect);
    return std::this_thread::get_id();
}

}  // namespace

Sound speak(const std::string& text, const Speaker& speaker) {
    static const std::thread::id owner = startSynthesizer();
    require(std::this_thread::get_id() == owner, text, "all speech must come from one thread");
    require(espeak_SetVoiceByName(speaker.voice.c_str()) == EE_OK, speaker.voice, "no such voice");
    espeak_SetParameter(espeakRATE, speaker.wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, speaker.pitch, 0);
    espeak_SetParameter(espeakRANGE, speaker.liveliness, 0);
    std::srand(1);  // breath is made with rand()

    Sound sound;
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakPHONEMES, nullptr,
                 &sound);
    require(sound.peak() > 0, text, "nothing was spoken");
    // Twice, since holding the peaks down costs some of the loudness.
    return sound.highPass(kRumble).trimmed().levelled(kLoudness).levelled(kLoudness);
}

}  // namespace kit
