// Sound as a value, and what can be done to it. Every step gives a new sound, so steps chain:
//     noise(0.8).lowPass({4000, 100}).decaying(0.15).driven(3).reverberant(0.6)
// Times are in seconds, frequencies in hertz, and full scale is 1.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace kit {

constexpr int kSampleRate = 22050;

constexpr std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate + 0.5); }

// A constant, or values spread evenly over the length of a sound: {0, 1, 1, 0} swells, holds and dies.
class Curve {
public:
    Curve(double constant) : values_{constant} {}
    Curve(std::initializer_list<double> values) : values_(values) {}

    double at(double progress) const;       // along straight lines
    double pitchAt(double progress) const;  // in equal musical steps; the values must be above 0

private:
    std::vector<double> values_;
};

struct Sound {
    std::vector<float> samples;

    double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
    double peak() const;
    double loudness() const;  // the root mean square of all but the pauses

    // Mixes another sound in, growing if need be.
    Sound& add(const Sound& other, double start = 0, double gain = 1);
    [[nodiscard]] Sound then(const Sound& next, double pause = 0) const;
    [[nodiscard]] Sound repeated(int times, double interval) const;
    [[nodiscard]] Sound lasting(double seconds) const;  // cut, or filled with silence
    [[nodiscard]] Sound trimmed() const;                // without the silence at either end
    [[nodiscard]] Sound reversed() const;
    [[nodiscard]] Sound looped(double overlap) const;  // shorter by the overlap; its end runs into its start
    [[nodiscard]] Sound atSpeed(double factor) const;  // like a tape: 2 is an octave up, and half as long

    [[nodiscard]] Sound shaped(const Curve& gain) const;
    [[nodiscard]] Sound faded(double in, double out) const;
    [[nodiscard]] Sound decaying(double halfLife) const;
    // A tremolo when slow; from 30 Hz up, a growl or a robot. `depth` runs from 0 to 1.
    [[nodiscard]] Sound fluttering(const Curve& frequency, double depth = 1) const;
    [[nodiscard]] Sound normalized(double newPeak = 0.95) const;
    // Brought to this loudness, with peaks held below full scale. 0.2 is loud, 0.1 a background.
    [[nodiscard]] Sound levelled(double newLoudness) const;

    // A resonance above 1 rings at the cutoff.
    [[nodiscard]] Sound lowPass(const Curve& cutoff, double resonance = 0.7) const;
    [[nodiscard]] Sound highPass(const Curve& cutoff, double resonance = 0.7) const;
    [[nodiscard]] Sound bandPass(const Curve& centre, double resonance = 2) const;
    [[nodiscard]] Sound driven(double gain) const;  // overdriven
    [[nodiscard]] Sound echoing(double delay, double feedback) const;
    [[nodiscard]] Sound reverberant(double seconds, double wet = 0.3) const;
};

inline Sound operator+(Sound a, const Sound& b) { return a.add(b); }
inline Sound operator*(const Sound& sound, double gain) { return sound.shaped(gain); }

struct Stereo {
    Sound left, right;

    Stereo() = default;
    Stereo(const Sound& centre) : left(centre), right(centre) {}
    Stereo(Sound left, Sound right) : left(std::move(left)), right(std::move(right)) {}

    double seconds() const { return left.seconds(); }
    [[nodiscard]] Sound mono() const { return (left + right) * 0.5; }
    [[nodiscard]] Stereo lasting(double seconds, double fadeOut = 1) const;
    [[nodiscard]] Stereo levelled(double newLoudness) const;
    // Lays speech over the music, which drops to `duck` of its level meanwhile.
    Stereo& voiceOver(const Sound& speech, double start, double duck = 0.3);
};

// Loudness of a game's samples, as the root mean square of what sounds. Speech is above everything, so that it is
// heard over the music.
namespace loudness {
constexpr double kFaint = 0.05;
constexpr double kModest = 0.08;
constexpr double kStrong = 0.11;
constexpr double kSpeech = 0.2;
}  // namespace loudness

// A sample ready for a headset: rumble no headset plays taken out, trimmed, faded at the ends and brought to a
// loudness, with its peak held under -1.1 dB of full scale.
Sound finishedSample(const Sound& sound, double loudness);

}  // namespace kit
