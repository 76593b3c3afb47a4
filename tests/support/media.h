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

}  // namespace test
