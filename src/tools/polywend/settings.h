// What the command line asks for.
#pragma once

#include <array>
#include <span>
#include <string>

namespace polywend {

enum class OriginMove { None, ToPositiveEnd, ToNegativeEnd };

enum class Merging { None, Triangles, Quadrilaterals };  // /q0 to /q2: the largest faces that are paired

struct Settings {
    std::string source;
    std::string destination;
    double rounding = 0.001;
    double normalTolerance = 0.0001;
    double straightLine = 0.9999;  // two unit edges with this dot product count as one line
    int maxPasses = 255;
    std::array<double, 3> scale{1, 1, 1};
    bool clockwise = true;
    bool swapYZ = true;
    bool gouraud = true;
    Merging merging = Merging::Quadrilaterals;
    bool centre = false;
    std::array<OriginMove, 3> origin{};
    bool boundingBox = false;
};

// Confirms each option on the console. A bad command line ends the program.
Settings readCommandLine(std::span<char*> arguments);

void reportSettings(const Settings& settings);

}  // namespace polywend
