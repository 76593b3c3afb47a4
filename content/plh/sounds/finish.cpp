#include "content/plh/sounds/samples.h"

namespace heist {

using namespace kit;

namespace {

constexpr double kRumbleBelow = 35;    // hertz that no headset plays
constexpr double kHighestPeak = 0.88;  // -1.1 dB of full scale

}  // namespace

Sound finished(const Sound& sound, double loudness) {
    Sound ready = sound.highPass(kRumbleBelow).trimmed().faded(0.002, 0.02).levelled(loudness);
    if (ready.peak() > kHighestPeak) ready = ready.normalized(kHighestPeak);
    return ready;
}

}  // namespace heist
