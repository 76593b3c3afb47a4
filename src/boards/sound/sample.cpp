#include "boards/sound/sample.h"

#include <algorithm>
#include <cmath>

#include "boards/audio/pcm.h"
#include "registers/sound_kernel.h"

namespace boards::sound {
namespace {

namespace kernel = reg::sound_kernel;

// A recording that stops short of silence would end in a click.
constexpr double kClosingFadeSeconds = 0.002;

void fadeOut(std::span<float> samples, double rate) {
    const auto length = std::min(samples.size(), static_cast<std::size_t>(rate * kClosingFadeSeconds));
    for (std::size_t i = 0; i < length; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

}  // namespace

Sample::Sample(const SampleHeader& announced, std::span<const std::uint8_t> data)
    : header(announced),
      rate(kernel::kReferenceRate *
           std::exp2(kernel::kReferenceOctave - announced.frequencyBias / kernel::kBiasPerOctave)) {
    const std::size_t width = header.resolution == kernel::Unsigned8 ? 1 : 2;
    const auto sampleAt = [&](std::uint32_t position) {
        return std::min<std::size_t>(position / kernel::kPositionsPerSample, data.size() / width);
    };
    const bool loops = header.type == kernel::Looping && sampleAt(header.loopStart) < sampleAt(header.loopEnd);
    const std::size_t count = sampleAt(loops ? header.loopEnd : header.end);
    const std::size_t loopSamples = loops ? count - sampleAt(header.loopStart) : 0;
    start = std::min(sampleAt(header.start), count) * audio::kOneSample;
    end = count * audio::kOneSample;
    loopLength = loopSamples * audio::kOneSample;

    padded.resize(audio::kSamplesBefore + count + audio::kSamplesAfter);
    const auto samples = std::span(padded).subspan(audio::kSamplesBefore);
    for (std::size_t i = 0; i < count; ++i) samples[i] = audio::decodePcm(data.subspan(i * width, width));
    if (loops) {
        for (std::size_t i = count; i < samples.size(); ++i) samples[i] = samples[i - loopSamples];
        if (loopSamples == count) padded.front() = samples[count - 1];
    } else {
        fadeOut(samples.first(count), rate);
    }
}

}  // namespace boards::sound
