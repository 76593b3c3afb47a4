#include "tests/support/sound/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pc/bytes.h"

namespace test {
namespace {

constexpr double kRate = 44100;
constexpr double kAudible = 0.005;

}  // namespace

std::string wavOf(const Tone& tone) {
    std::vector<double> pitches = {tone.hertz};
    if (tone.rightHertz > 0) pitches.push_back(tone.rightHertz);
    const auto frames = std::lround(tone.seconds * tone.rate);
    const auto frameBytes = pitches.size() * tone.bits / 8;

    pc::ByteWriter out;
    out.text("RIFF", 4).u32(36 + frames * frameBytes).text("WAVEfmt ", 8).u32(16);
    out.u16(1).u16(pitches.size()).u32(tone.rate).u32(tone.rate * frameBytes).u16(frameBytes).u16(tone.bits);
    out.text("data", 4).u32(frames * frameBytes);
    for (long frame = 0; frame < frames; ++frame) {
        for (const double hertz : pitches) {
            const double value = tone.level * std::cos(2 * std::numbers::pi * hertz * frame / tone.rate);
            tone.bits == 8 ? out.u8(128 + std::lround(value * 127)) : out.u16(std::lround(value * 32767));
        }
    }
    return std::string(pc::charactersOf(out.bytes()));
}

double Trace::peak() const {
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Trace::hertz() const {
    std::vector<std::size_t> rises;
    bool low = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] < -kAudible) low = true;
        if (low && samples[i] > kAudible) {
            rises.push_back(i);
            low = false;
        }
    }
    return rises.size() < 2 ? 0 : (rises.size() - 1) * kRate / (rises.back() - rises.front());
}

double Trace::secondsSounding() const {
    const auto audible = [](double sample) { return std::abs(sample) > kAudible; };
    const auto first = std::ranges::find_if(samples, audible);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), audible).base();
    return first < last ? (last - first) / kRate : 0;
}

double Trace::largestStep() const {
    double step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

}  // namespace test
