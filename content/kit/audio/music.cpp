#include "content/kit/audio/music.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "content/kit/base/parallel.h"
#include "content/kit/base/require.h"

namespace kit {
namespace {

enum Controller { Volume = 7, Pan = 10, Reverb = 91, Chorus = 93 };

constexpr int kPanCentre = 64;
constexpr int kDrumBank = 128;
constexpr double kSounding = 0.94;  // of a note's length; the gap parts it from the next

struct KeyEvent {
    std::size_t sample;
    int channel, key;
    int velocity;  // 0 lets the key go
};

std::vector<KeyEvent> eventsOf(const Score& score) {
    std::vector<KeyEvent> events;
    for (const Score::Note& note : score.notes) {
        events.push_back({samplesIn(note.start), note.channel, note.key, note.velocity});
        if (note.channel == Score::kDrumChannel) continue;
        events.push_back({samplesIn(note.start + note.length * kSounding), note.channel, note.key, 0});
    }
    std::ranges::stable_sort(events, {}, &KeyEvent::sample);
    return events;
}

class Synthesizer {
public:
    Synthesizer() {
        static std::mutex starting;  // the library's tables and its cache of samples are shared
        const std::scoped_lock lock(starting);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        synth_.reset(new_fluid_synth(settings_.get()));
        soundFont_ = fluid_synth_sfload(synth_.get(), KIT_SOUND_FONT, 1);
        require(soundFont_ != FLUID_FAILED, KIT_SOUND_FONT, "cannot load");
    }

    void setUp(const Score::Voice& voice) {
        const int bank = voice.channel == Score::kDrumChannel ? kDrumBank : 0;
        require(
            fluid_synth_program_select(synth_.get(), voice.channel, soundFont_, bank, voice.program - 1) == FLUID_OK,
            "program " + std::to_string(voice.program), "no such instrument");
        fluid_synth_cc(synth_.get(), voice.channel, Volume, voice.volume);
        fluid_synth_cc(synth_.get(), voice.channel, Pan, kPanCentre + voice.pan);
        fluid_synth_cc(synth_.get(), voice.channel, Reverb, voice.reverb);
        fluid_synth_cc(synth_.get(), voice.channel, Chorus, voice.chorus);
    }

    void play(const KeyEvent& event) { fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity); }

    void renderUpTo(std::size_t end, Stereo& music) {
        const std::size_t start = music.left.samples.size();
        if (end <= start) return;
        music.left.samples.resize(end);
        music.right.samples.resize(end);
        fluid_synth_write_float(synth_.get(), static_cast<int>(end - start), &music.left.samples[start], 0, 1,
                                &music.right.samples[start], 0, 1);
    }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    int soundFont_ = FLUID_FAILED;
};

// As it comes from the synthesizer, its tail faded out.
Stereo sounded(const Score& score, double tail) {
    Synthesizer synthesizer;
    for (const Score::Voice& voice : score.voices) synthesizer.setUp(voice);
    Stereo music;
    for (const KeyEvent& event : eventsOf(score)) {
        synthesizer.renderUpTo(event.sample, music);
        synthesizer.play(event);
    }
    synthesizer.renderUpTo(samplesIn(score.seconds + tail), music);
    return music.lasting(score.seconds + tail, tail / 2);
}

}  // namespace

Stereo perform(const Score& score, double tail) { return sounded(score, tail).levelled(kMusicLoudness); }

Stereo performInStretches(const Score& score, double stretch, double tail) {
    const auto count = static_cast<std::size_t>(std::ceil(score.seconds / stretch));
    std::vector<Score> stretches(std::max<std::size_t>(count, 1), Score{.voices = score.voices});
    for (Score::Note note : score.notes) {
        const auto index = std::min(stretches.size() - 1, static_cast<std::size_t>(note.start / stretch));
        note.start -= static_cast<double>(index) * stretch;
        stretches[index].notes.push_back(note);
        stretches[index].seconds = std::max(stretches[index].seconds, note.start + note.length);
    }
    std::vector<Stereo> played(stretches.size());
    inParallel(stretches.size(), [&](std::size_t i) {
        if (!stretches[i].notes.empty()) played[i] = sounded(stretches[i], tail);
    });
    Stereo music;
    for (std::size_t i = 0; i < played.size(); ++i) {
        music.left.add(played[i].left, static_cast<double>(i) * stretch);
        music.right.add(played[i].right, static_cast<double>(i) * stretch);
    }
    return music.lasting(score.seconds + tail, 0).levelled(kMusicLoudness);
}

}  // namespace kit
