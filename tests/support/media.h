// Reads back what a script's `shot` and `record` have written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/image.h"

namespace test {

pc::Image readScreenshot(const std::string& hostPath);  // throws if it can't

int coloursIn(const pc::Image& image);                          // 1 for a blank picture
double shareDiffering(const pc::Image& a, const pc::Image& b);  // of the pixels, 0 to 1

struct Recording {
    static constexpr int kRate = 44100;

    explicit Recording(const std::string& hostPath);  // throws if it can't be read

    // Both as a share of full scale, over both channels.
    double loudness(double fromSecond, double toSecond) const;  // root mean square
    double peak() const;
    double seconds() const { return samples.size() / 2.0 / kRate; }

    std::vector<std::int16_t> samples;  // left and right in turn
};

// A disc's music found in a recording by the loudness of each 20 ms, the envelope that mixing and volume keep.
inline constexpr double kEnvelopeBlockSeconds = 0.02;
inline constexpr int kDiscRate = 22050;

// The loudness of each block from `fromSecond` on, of interleaved stereo at `rate`.
std::vector<double> envelope(const std::vector<std::int16_t>& samples, int rate, double fromSecond, int blocks);
double correlation(const std::vector<double>& a, const std::vector<double>& b);
// The first seconds of a track of a built disc ("korva", "track05.wav"): 16-bit stereo behind a header of 44 bytes.
std::vector<std::int16_t> discTrackStart(const std::string& disc, const std::string& file, double seconds);
// How closely `blocks` blocks of the recording from `heardFrom` on follow the track, wherever in its first `lags`
// blocks the drive had got to by then.
double likeness(const Recording& heard, double heardFrom, const std::vector<std::int16_t>& track, int blocks, int lags);

}  // namespace test
