// mute: silences every format card that the configuration file lists, without opening their library.
#include <cstdlib>
#include <span>
#include <vector>

#include "config_section.h"
#include "misc.h"
#include "pc/console.h"
#include "pc/ports.h"
#include "pc/runtime.h"
#include "qrcversion.h"
#include "registers/format_card.h"

namespace {

using namespace reg::format_card;

constexpr auto kMarkers = qrc::Markers::program("MUTE tool v01.00.00");
constexpr std::size_t kMostCards = 300;

constexpr MixerRegister channelAddr[] = {Fx,  Aux2,       Cd,          Aux1,          NetworkMic,
                                         Mic, HeadsetBus, ExternalBus, HeadsetMaster, ExternalMaster};

// Returns whether debug output is wanted.
bool readOptions(std::span<char*> arguments) {
    bool debug = false;
    for (const std::string_view argument : arguments) {
        if (pc::equalsIgnoringCase(argument, "/d")) {
            debug = true;
        } else if (argument == "/?" || argument == "?") {
            pc::write(
                "Mute all sound channels on the format cards listed in config.qrc\n\n"
                "Usage:   mute [/d]\n\n"
                "  /d   Debug mode\n\n");
        } else {
            pc::print("Illegal option - %s\n", argument);
        }
    }
    return debug;
}

std::optional<std::vector<INT32>> getAddresses() {
    qrc::ConfigSection section("CTRL");
    if (!section.fileFound()) return std::nullopt;
    std::vector<INT32> addrList;
    bool inCard = false;
    while (const auto key = section.nextKey()) {
        if (pc::equalsIgnoringCase(*key, "FORMAT_CARD")) inCard = true;
        if (pc::equalsIgnoringCase(*key, "NO_FORMAT")) inCard = false;
        if (!inCard || !pc::equalsIgnoringCase(*key, "IO_ADDRESS")) continue;
        if (INT32 address = 0; FILE_GetInt(section.file(), &address) == 0) addrList.push_back(address);
        if (addrList.size() == kMostCards) break;
    }
    return addrList;
}

void muteCard(UINT32 address, bool debug) {
    const UINT32 port = address + Mixer;
    for (const MixerRegister channel : channelAddr) {
        if (debug) pc::print("Write 0 to address %lx register %lx\n", port, channel);
        pc::out8(port, channel);
        pc::out8(port, 0);
    }
}

}  // namespace

int programMain(int argc, char* argv[]) {
    pc::print("\n%s\n", kMarkers.version());
    pc::print("%s\n\n", kMarkers.maker());
    const bool debug = readOptions({argv + 1, argv + argc});

    MISC_Open("MUTE", MISC_VERSION);
    const auto addresses = getAddresses();
    if (addresses) {
        for (const INT32 address : *addresses) muteCard(address, debug);
    } else {
        pc::print("MUTE ERROR - Could not open config file\n");
    }
    MISC_Close();
    return EXIT_SUCCESS;
}
