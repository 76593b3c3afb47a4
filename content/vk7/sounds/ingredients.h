// Small sounds from which several effects are mixed. Each peaks at about full scale.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "content/kit/audio/synth.h"

namespace temple {

kit::Sound thud(double frequency, double halfLife);
kit::Sound clang(double frequency, double halfLife);  // struck brass
kit::Sound chime(std::string_view note, double halfLife);
kit::Sound chimes(std::initializer_list<std::string_view> notes, double interval, double halfLife);
kit::Sound whoosh(const kit::Curve& centre, double seconds, std::uint64_t seed);  // swells and dies
kit::Sound sparkle(double seconds, std::uint64_t seed);

// An effect ready to be saved: without silent ends or clicks, and at its loudness.
kit::Sound finished(const kit::Sound& sound, double loudness);

}  // namespace temple
