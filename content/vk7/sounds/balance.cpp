#include "content/vk7/sounds/balance.h"

#include "games/VK7/defs/sounds.h"
#include "pc/format.h"

namespace temple {
namespace {

// Up to 127. The game reads but never uses those left at kUnused.
int volumeOf(vk7::Volume kind) {
    constexpr int kUnused = 100;
    switch (kind) {
        using enum vk7::Volume;
        case Step: return 70;
        case Heart: return 55;
        case HitPlayer: return 115;
        case HitObject: return 100;
        case Effects: return 127;
        case Wyvorn: return 100;
        case Bullet: return 105;
        case Fall: return 110;
        case Beacon: return 70;
        case Announcement: return 127;
        default: return kUnused;
    }
}

struct Signal {
    std::string_view name, destination;
    int faded, full;  // up to 255
};

// Effects and music meet on the external bus, which also feeds the headset. Only the music fades. It is set a little
// low, because a sound card gives each ear only 0.7 of a centred sound. The masters are low enough that a sound in
// one ear, over the music and other effects, stays below full scale.
constexpr Signal kSignals[] = {
    {"FX", "EXTERNAL", 255, 255},
    {"CD", "EXTERNAL", 0, 192},
    {"MICNET", "GLOAMCAP", 128, 128},
    {"MIC", "GLOAMCAP", 128, 128},
    {"EXTERNAL", "GLOAMCAP", 255, 255},
    {"EXTERNAL_MASTER", "EXTERNAL", 152, 152},
    {"GLOAMCAP_MASTER", "GLOAMCAP", 152, 152},
};

}  // namespace

std::string volumesText() {
    std::string text;
    for (int line = 0; line < vk7::kVolumeCount; ++line) {
        const auto kind = static_cast<vk7::Volume>(line);
        text += pc::format("%d %s\n", volumeOf(kind), vk7::kVolumeNames[kind]);
    }
    return text;
}

std::string mixerText() {
    std::string text;
    for (const int player : {1, 2}) {
        for (const auto& [name, destination, faded, full] : kSignals) {
            for (const char* channel : {"LEFT", "RIGHT"}) {
                text += pc::format("PLAYER%-3d %23s %6s %15s %4d %4d    ON\n", player, name, channel, destination,
                                   faded, full);
            }
        }
    }
    return text;
}

}  // namespace temple
