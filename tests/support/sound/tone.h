// Test tones going in, and measurements of what comes out.
#pragma once

#include <string>
#include <vector>

namespace test {

struct Tone {
    double hertz = 441;
    double seconds = 1;
    int rate = 22050;
    int bits = 8;
    double level = 0.5;
    double rightHertz = 0;  // makes it stereo
};

// A WAV file with a 44-byte header. The tone is a cosine, so a start without a ramp is a click.
std::string wavOf(const Tone& tone);

// One side of a recording at 44.1 kHz, with full scale at 1.
struct Trace {
    double peak() const;
    double hertz() const;            // from the zero crossings
    double secondsSounding() const;  // from the first audible sample to the last
    double largestStep() const;      // between neighbouring samples

    std::vector<double> samples;
};

struct StereoTrace {
    Trace left, right;
};

}  // namespace test
