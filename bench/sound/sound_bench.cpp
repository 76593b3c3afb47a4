// What sound costs the host. Each iteration is one second of the pod's time, so 20 ms is 2%.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "snd.h"
#include "tests/support/sound/sound_rig.h"

namespace {

constexpr int kVoicesPerCard = 32;

// 32 voices on each card and both CDs.
void mixOneSecond(benchmark::State& state, bool listening) {
    test::SoundRig rig;
    rig.configure(rig.kSoundSection);
    rig.write("c:\\loop.wav", test::wavOf({}));
    if (SND_Open(SND_VERSION) != 0) return state.SkipWithError("the sound cards did not open");
    for (const int seat : {0, 1}) {
        rig.insertDisc(seat, {test::wavOf({.seconds = 2, .rate = 44100, .bits = 16, .rightHertz = 660})});
        for (int voice = 0; voice < kVoicesPerCard; ++voice) {
            SND_LoadSound("loop.wav", voice, TRUE, seat + 1);
            SND_StartPitchedSound(voice % SND_CHANNELS, voice, 100, voice - kVoicesPerCard / 2, seat + 1);
        }
    }

    std::vector<pc::Claim> listeners;
    for (const auto output : {cabinet::AudioOutput::Headset1, cabinet::AudioOutput::Headset2}) {
        if (listening) listeners.push_back(rig.path.listen(output, [](auto pcm) { benchmark::DoNotOptimize(pcm[0]); }));
    }
    for (auto _ : state) {
        for (auto& drive : rig.cds) drive.play(0, 150);
        rig.wait(1);
    }
    // What was still sounding at the end, so that a figure without them is not mistaken for one with.
    state.counters["voices"] = static_cast<double>(rig.cards[0].voicesPlaying() + rig.cards[1].voicesPlaying());
    state.counters["drives"] = static_cast<double>(std::ranges::count_if(rig.cds, &boards::CdDrive::playing));
    SND_Close();
}

BENCHMARK_CAPTURE(mixOneSecond, bothHeadsets, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mixOneSecond, nobodyListening, false)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
