#include "tools/polywend/settings.h"

#include <algorithm>

#include "pc/path.h"
#include "pc/scan.h"
#include "tools/polywend/fatal_error.h"
#include "tools/polywend/vector.h"

namespace polywend {
namespace {

constexpr std::string_view kAxisLetters = "xyz";

constexpr char kUsage[] =
    "Usage:\n"
    "\tPOLYWEND <source_ASC_file> [options]\n\n"
    "Options:\n"
    "\t/r<#>\trounding value (default = 0.001)\n"
    "\t/t<#>\tnormal error tolerance (default = 0.0001)\n"
    "\t/d<#>\tdot product min value to count as 1.0 (default = 0.9999)\n"
    "\t/p<#>\tMaximum number of conversion passes (default = 255)\n"
    "\t/s<#>\tScale in all axes (default = 1.0)\n"
    "\t/sx<#>\tScale in x axis (default = 1.0)\n"
    "\t/sy<#>\tScale in y axis (default = 1.0)\n"
    "\t/sz<#>\tScale in z axis (default = 1.0)\n"
    "\t/a\tReverse face the ASC file\n"
    "\t/z\tKeep ASC file axes (default = swap Y & Z)\n"
    "\t/c\tCentre the MFF model's origin\n"
    "\t/o[[-]x][[-]y][[-]z]\tMove the origin to the edge in these axes.\n"
    "\t/b\tPrint out bounding box co-ordinates\n"
    "\t/q<#>\tquarilateral reduction complexity (0,1 or 2: default = 2)\n"
    "\t/g\tDon't GOURAUD shade faces from gouraud materials\n"
    "\t/f<destination filename>\n\n"
    "\texample:\n"
    "\t\tPOLYWEND MODEL.ASC\n\n";

double number(std::string_view text) { return pc::Scanner(text).real().value_or(0); }

void setRounding(Settings& settings, std::string_view value) {
    settings.rounding = number(value);
    pc::print("Rounding is set at %f\n", settings.rounding);
    if (settings.rounding == 0) ASC_fatal_error("The rounding value must not be 0");
}

void setNormalTolerance(Settings& settings, std::string_view value) {
    settings.normalTolerance = number(value);
    pc::print("Normal tolerance is set at %f\n", settings.normalTolerance);
}

void setStraightLine(Settings& settings, std::string_view value) {
    settings.straightLine = number(value);
    pc::print("Dot product straight line is set at %f\n", settings.straightLine);
}

void setMaxPasses(Settings& settings, std::string_view value) {
    settings.maxPasses = pc::Scanner(value).integer().value_or(0);
    pc::print("Max passes is set to %d\n", settings.maxPasses);
}

void setScale(Settings& settings, std::string_view value) {
    const std::size_t axis = value.empty() ? std::string_view::npos : kAxisLetters.find(value.front());
    if (axis == std::string_view::npos) {
        settings.scale.fill(number(value));
    } else {
        settings.scale[axis] = number(value.substr(1));
    }
}

void setAnticlockwise(Settings& settings, std::string_view) {
    settings.clockwise = false;
    pc::print("ASC file is anticlockwise\n");
}

void keepAxes(Settings& settings, std::string_view) {
    settings.swapYZ = false;
    pc::print("Keeping ASC file's axes\n");
}

void setOrigin(Settings& settings, std::string_view value) {
    settings.boundingBox = true;
    bool negative = false;
    for (const char letter : value.substr(0, value.find(' '))) {
        if (const std::size_t axis = kAxisLetters.find(letter); axis != std::string_view::npos) {
            settings.origin[axis] = negative ? OriginMove::ToNegativeEnd : OriginMove::ToPositiveEnd;
        }
        negative = letter == '-';
    }
}

void setMerging(Settings& settings, std::string_view value) {
    constexpr auto kHighest = static_cast<double>(Merging::Quadrilaterals);
    settings.merging = Merging{static_cast<int>(std::clamp(number(value), 0.0, kHighest))};
    pc::print("Quadrilateral reduction complexity is %d\n", settings.merging);
}

void setFlatShading(Settings& settings, std::string_view) {
    settings.gouraud = false;
    pc::print("No gouraud shading in MFF\n");
}

constexpr struct Option {
    std::string_view name;
    void (*apply)(Settings&, std::string_view value);
} kOptions[] = {
    {"/r", setRounding},
    {"/t", setNormalTolerance},
    {"/d", setStraightLine},
    {"/p", setMaxPasses},
    {"/s", setScale},
    {"/a", setAnticlockwise},
    {"/z", keepAxes},
    {"/c", [](Settings& settings, std::string_view) { settings.centre = settings.boundingBox = true; }},
    {"/o", setOrigin},
    {"/b", [](Settings& settings, std::string_view) { settings.boundingBox = true; }},
    {"/q", setMerging},
    {"/g", setFlatShading},
    {"/f", [](Settings& settings, std::string_view value) { settings.destination = value; }},
};

void readOption(Settings& settings, std::string_view argument) {
    for (const Option& option : kOptions) {
        if (argument.starts_with(option.name)) return option.apply(settings, argument.substr(option.name.size()));
    }
    if (argument.starts_with('/')) {
        pc::print("Unrecognised switch %s\n", argument);
    } else {
        pc::print("Unrecognised command %s, use POLYWEND to get command line form\n", argument);
    }
    pc::exit(kExitFailure);
}

void reportScale(const std::array<double, 3>& scale) {
    if (scale[X] == scale[Y] && scale[Y] == scale[Z]) {
        if (scale[X] != 1) pc::print("Scaling model by %f\n", scale[X]);
        return;
    }
    for (const Axis axis : kAxes) {
        if (scale[axis] != 1) pc::print("Scaling model in %c by %f\n", "XYZ"[axis], scale[axis]);
    }
}

}  // namespace

Settings readCommandLine(std::span<char*> arguments) {
    if (arguments.empty() || arguments.front()[0] == '/') {
        pc::write(kUsage);
        pc::exit(kExitFailure);
    }
    pc::PathParts destination = pc::splitPath(arguments.front());
    destination.extension = ".MFF";
    Settings settings{.source = arguments.front(), .destination = pc::makePath(destination)};
    for (const char* argument : arguments.subspan(1)) readOption(settings, argument);
    return settings;
}

void reportSettings(const Settings& settings) {
    reportScale(settings.scale);
    if (settings.centre) pc::print("Centering model\n");
    for (const Axis axis : kAxes) {
        if (settings.origin[axis] == OriginMove::None) continue;
        const char* end = settings.origin[axis] == OriginMove::ToPositiveEnd ? "positive" : "negative";
        pc::print("Moving origin to end of %s %c\n", end, kAxisLetters[axis]);
    }
}

}  // namespace polywend
