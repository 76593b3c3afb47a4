// The raw material of sound effects. A laser is tone(Wave::Saw, {1800, 120}, 0.25).decaying(0.08).
#pragma once

#include <cstdint>
#include <string_view>

#include "content/kit/audio/sound.h"

namespace kit {

enum class Wave { Sine, Triangle, Square, Saw };

struct Vibrato {
    double frequency = 0;
    double semitones = 0;
};

Sound silence(double seconds);
Sound tone(Wave wave, const Curve& frequency, double seconds, Vibrato vibrato = {});
Sound noise(double seconds, std::uint64_t seed = 0);
Sound crackle(double seconds, const Curve& clicksPerSecond, std::uint64_t seed = 0);

// A sine bent by another at `ratio` times its frequency. A whole ratio is brassy, 1.4 a bell, 3.5
// a clang; a depth that falls, as {5, 0}, sounds struck.
Sound fmTone(const Curve& frequency, double seconds, double ratio, const Curve& depth);

double frequencyOf(std::string_view note);  // "a4" is 440

}  // namespace kit
