#include "games/VK7/shell/libraries.h"

#include "cd.h"
#include "ctrl.h"
#include "exp.h"
#include "games/VK7/core/fatal.h"
#include "games/VK7/scene/flic.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/sound.h"
#include "misc.h"
#include "net.h"
#include "pc/console.h"
#include "pc/text.h"
#include "pix.h"

namespace vk7 {
namespace {

constexpr CHAR kExperienceCode[] = "VK7";
constexpr CHAR kExperienceVersion[] = "02.04.00";
constexpr INT32 kSoftwareTimers = 50;

bool experienceFrameOpen = false;
bool graphicsOpen = false;
bool controlBoardOpen = false;
bool networkOpen = false;

void route(UINT32 signals, UINT32 destinations, UINT32 state = CTRL_ON) {
    CTRL_SetAudioSwitch(CTRL_ALL_PLAYERS, signals, destinations, CTRL_BOTH_CHANNELS, state);
}

void printReason(std::string_view reason) {
    if (reason.empty()) return;
    pc::print("\n\nThe program exited for the following reason :\n\n");
    pc::print("\t***** %s *****\n", reason);
}

}  // namespace

void openExperienceFrame(std::span<char*> arguments) {
    EXPCONFIG config;
    EXP_GetConfig(&config);
    config.screenMode = EXP_SCREEN_TEXT;
    EXP_UpdateConfig(&config);
    if (const INT32 result = EXP_Open(EXP_VERSION); result < 0) {
        EXP_PrintError(result);
        VK7_fatal_exit("Sorry, im not running without the EXP library");
    }
    experienceFrameOpen = true;

    EXP_DefineExperience(kExperienceCode, kExperienceVersion);
    EXP_ClearScreen();
    EXP_CheckArguments(static_cast<int>(arguments.size()), arguments.data());
}

void openGraphics() {
    if (PIX_Open(PIX_VERSION) != 0) VK7_fatal_exit("Could not open PIX Library");
    PIX_PrintVersion();
    graphicsOpen = true;

    FLIC_report_delay();
    GFX_count_channels();
    GFX_init();
}

void openControlBoard() {
    const INT32 result = CTRL_Open(CTRL_VERSION);
    controlBoardOpen = result == CTRL_OK;
    if (!controlBoardOpen) CTRL_PrintError(result);
    CTRL_PrintVersion();
}

// The game's sound goes to the external bus, and the headset hears that bus with the microphone on top.
void openAudio(UINT32 networkMicDestination) {
    route(CTRL_ALL_SIGNALS, CTRL_TO_EXTERNAL | CTRL_TO_GLOAMCAP, CTRL_OFF);
    route(CTRL_SIGNAL_GLOAMCAP_MASTER, CTRL_TO_GLOAMCAP);
    route(CTRL_SIGNAL_EXTERNAL_MASTER, CTRL_TO_EXTERNAL);
    route(CTRL_SIGNAL_FX, CTRL_TO_EXTERNAL);
    route(CTRL_SIGNAL_CD, CTRL_TO_EXTERNAL);
    route(CTRL_SIGNAL_MIC, CTRL_TO_GLOAMCAP);
    route(CTRL_SIGNAL_MICNET, networkMicDestination);
    route(CTRL_SIGNAL_EXTERNAL, CTRL_TO_GLOAMCAP);

    for (const UINT32 light : {CTRL_LIGHT1, CTRL_LIGHT1, CTRL_LIGHT2})  // the first twice, an oddity kept
        CTRL_SetLights(CTRL_ALL_PLAYERS, light, CTRL_OFF);

    // Nobody is to hear the sound cards being reset.
    route(CTRL_SIGNAL_FX, CTRL_TO_EXTERNAL, CTRL_OFF);
    SOUND_open();
    route(CTRL_SIGNAL_FX, CTRL_TO_EXTERNAL);
}

void openCd(bool wanted) {
    constexpr INT32 kNotTried = -1;
    const INT32 result = wanted ? CD_Open(CD_VERSION) : kNotTried;
    noCD = result != 0;
    cdUsable.fill(!noCD);
    if (!noCD) return CD_PrintVersion();

    const CHAR* text = CD_GetErrorText(result);
    pc::print("%s\n", text ? text : "");
}

void openMisc() {
    MISC_Open(kExperienceCode, MISC_VERSION);
    MISCCONFIG config;
    MISC_GetConfig(&config);
    config.numTimers = kSoftwareTimers;
    MISC_UpdateConfig(&config);
}

bool openNetwork() {
    const INT32 result = NET_Open(NET_VERSION);
    networkOpen = result == NET_OK;
    if (networkOpen) {
        NET_PrintVersion();
    } else {
        NET_PrintError(result);
    }
    return networkOpen;
}

char switchLetter(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '/') return 0;
    return pc::toLower(argument[1]);
}

void printTitle(std::string_view title) {
    pc::print("\n%s\n\n", title);
    pc::print("Producer         :\tThe Pod authors\n");
    pc::print("Programming      :\tThe Pod games team\n");
    pc::print("Graphics         :\tThe Pod art department\n");
    pc::print("Graphics library :\tThe Pod platform team\n\n");
}

void printExitReason(std::string_view reason) {
    printReason(reason);
    pc::print("\nCleaning up :\n");
}

void closeExperienceFrame(std::string_view reason) {
    if (!experienceFrameOpen) return;
    pc::print("\tClosing EXP library\n");
    EXP_Close();
    if (reason != kUserBreak) printReason(reason);
}

void closeGraphics() {
    if (!graphicsOpen) return;
    pc::print("\tClosing PIX library\n");
    PIX_Close();
}

void closeControlBoard() {
    if (!controlBoardOpen) return;
    pc::print("\tClosing CTRL library\n");
    CTRL_Close();
}

void closeCd() {
    if (!cdUsable[0] && !cdUsable[1]) return;
    for (int seat = 0; seat < kSeats; ++seat) CD_Stop(cardOfSeat(seat));
    pc::print("\tClosing CD library\n");
    CD_Close();
}

void closeNetwork(void (*releasePacket)()) {
    if (!networkOpen) return;
    pc::print("\tClearing : Network packet data\n");
    if (releasePacket) releasePacket();
    NET_Close();
}

void exitOnBoardFault() {
    if (PIX_GetProcessorStatus() == 0) return;
    PIX_RunDebugger();
    VK7_fatal_exit("Bollocks.");
}

void exitOnRequest() {
    if (EXP_CheckExit()) VK7_user_break();
}

}  // namespace vk7
