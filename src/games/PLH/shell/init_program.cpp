// InitProgram: the libraries, the hardware they found, the settings and the game records, in their order.
#include "cd.h"
#include "ctrl.h"
#include "exp.h"
#include "games/PLH/core/animation.h"
#include "games/PLH/core/channels.h"
#include "games/PLH/core/fatal.h"
#include "games/PLH/core/frame_stats.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/player_input.h"
#include "games/PLH/core/settings.h"
#include "games/PLH/defs/files.h"
#include "games/PLH/play/hits.h"
#include "games/PLH/play/level_start.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/shell/keys.h"
#include "games/PLH/shell/link.h"
#include "games/PLH/shell/shut_down.h"
#include "games/PLH/shell/start_up.h"
#include "games/PLH/shows/attract.h"
#include "games/PLH/shows/attract_units.h"
#include "games/PLH/shows/hiscore_file.h"
#include "games/PLH/shows/operator_screen.h"
#include "games/PLH/world/resources.h"
#include "games/PLH/world/views.h"
#include "games/shared/bits.h"
#include "pc/directory.h"
#include "pc/runtime.h"
#include "pc/timing.h"
#include "pix.h"
#include "snd.h"
#include "trk.h"

namespace plh {
namespace {

constexpr INT32 kOperatorLineY = 688;
constexpr UINT8 kLoudestStart = 127;
constexpr UINT32 kOperatorLineColour = EXP_WHITE | EXP_BLINK;
constexpr std::int32_t kModeSyncBits = 0x1F;
constexpr std::int32_t kNtscBit = 0x4;
constexpr std::int32_t kNtscMono32 = 4, kWidePalMono32 = 1;

void operatorLine(std::string_view text) { EXP_PrintAt(-320, kOperatorLineY, kOperatorLineColour, "%s", text); }

void reportExecutable() {
    DebugPrint("PELICAN HEIST experience v%s", kProgramVersion);
    const auto found = pc::findFiles(kExecutable);
    if (found.empty()) return LogMessage("Could not locate executable %s\n", kExecutable);
    const pc::DateTime made = pc::toDateTime(found.front().modified);
    DebugPrint("%02i%02i%02i%02i\n", made.hour, made.day, made.month, made.year - 1900);
}

// The headsets take a mono picture at 32 bits a pixel, in the standard the configuration gives.
void setVideoModes(PIXCONFIG& config, int validChannels) {
    for (int channel = 0; channel < std::min(validChannels, 2); ++channel) {
        PIXVIDEOCARD* card = config.channel[channel].videoCard;
        if (!card) continue;
        const std::int32_t standard = card->videoMode & kNtscBit ? kNtscMono32 : kWidePalMono32;
        card->videoMode = (card->videoMode & ~kModeSyncBits) | standard;
    }
}

void openGraphics() {
    if (const INT32 result = PIX_Open(PIX_VERSION); result != 0) {
        PIX_PrintError(result);
        pc::exit(1);
    }
    MarkOpen(LibraryPIX);
    DebugPrint("PIX Opened OK\n");
    PIXCONFIG config;
    PIX_GetConfig(&config);
    constexpr int kCountedChannelBits = 31;
    const int validChannels = games::BIT_count(config.validChannels, kCountedChannelBits);
    setVideoModes(config, validChannels);
    for (UINT32 channel = 1; channel <= 2; ++channel) {
        if (channel == 2 && validChannels != 2) break;
        if (const INT32 result = PIX_InitChannel(channel, PIX_CONFIGURED_MODE, PIX_KERNEL_FILES); result != 0) {
            PIX_PrintError(result);
            FatalExitNow("GRAPH: Unable to initialise channel %i", channel);
        }
    }
}

void openOtherLibraries() {
    const INT32 cd = CD_Open(CD_VERSION);
    if (cd == CD_ERR_NO_MSCDEX) {
        DebugPrint("CD Player Not available....\n");
    } else if (cd != 0) {
        CD_PrintError(cd);
        FatalExit("Aborted");
    } else {
        MarkOpen(LibraryCD);
        DebugPrint("CD Opened OK\n");
    }
    if (const INT32 result = TRK_Open(TRK_VERSION); result != 0) {
        TRK_PrintError(result);
        FatalExit("Aborted");
    } else {
        MarkOpen(LibraryTRK);
        DebugPrint("TRK Opened OK\n");
    }
    if (const INT32 result = CTRL_Open(CTRL_VERSION); result != 0) {
        CTRL_PrintError(result);
        FatalExit("Aborted");
    } else {
        MarkOpen(LibraryCTRL);
        DebugPrint("CTRL Opened OK\n");
    }
}

void openGameRecords() {
    GameIdx.fill(kNoGame);
    if (CameraMachine && !PseudoCamera) {
        if (!AllocateCameraGames()) FatalExitNow("Could not allocate Camera game %i", CamGame[0] ? 1 : 0);
    }
    if (OpenGame(0) == kNoGame) FatalExitNow("Could not allocate setup game..");
    CurGame = GetGame(0);
}

void useSixteenBitPixels() {
    SixteenBit = true;
    PIX_SetPixelSize(PIX_ALL_CHANNELS, PIX_16);
    DebugPrint("Using 16 bit mode... \n");
    INT32 width = 0, height = 0;
    PIX_GetResolution(PIX_CHANNEL1, &width, &height);
    CurGame->ScreenWidth = static_cast<INT16>(width);
    CurGame->ScreenHeight = static_cast<INT16>(height);
    DebugPrint("Screen = %i x %i \n", width, height);
    DebugPrint("GAMEDATA size = %i\n", static_cast<int>(sizeof(GAMEDATA)));
}

void countHardware() {
    PIXCONFIG pix;
    PIX_GetConfig(&pix);
    HW_Active = CameraMachine ? 1 : pix.activeChannels;
    DebugPrint("\nHW_Active = %i\n", HW_Active);
    CTRL_SetGloamcapBrightness(CTRL_ALL_PLAYERS, kFullBrightness);

    ShowMemoryReport();
    DebugPrint("\n\nAttached Hardware :\n");
    PIX_Active = static_cast<INT32>(pix.activeChannels);
    DebugPrint("    PIX_Active  = %i\n", PIX_Active);
    if (!CameraMachine) {
        TRKCONFIG trk;
        TRK_GetConfig(&trk);
        TRK_Active = trk.numCards;
        CTRLCONFIG ctrl;
        CTRL_GetConfig(&ctrl);
        CTRL_Active = static_cast<INT32>(ctrl.numCards);
        DebugPrint("    TRK_Active  = %i\n", TRK_Active);
        DebugPrint("    CTRL_Active = %i\n", CTRL_Active);
    }
    CDCONFIG cd{};
    if (IsOpen(LibraryCD)) CD_GetConfig(&cd);
    CD_Active = IsOpen(LibraryCD) ? cd.numberOfDrives : 0;
    DebugPrint("    CD_Active   = %i\n", CD_Active);
    for (INT32 drive = 1; drive <= std::min(CD_Active, 2); ++drive)
        EXP_GetAudioTrackList(drive, kDiscCode, AudioTracks[drive - 1]);
    DebugPrint("Free PIX Memory    : %8ld\n", PIX_GetFreeMemory());
}

void prepareUnits() {
    for (int unit = 0; unit < kUnits; ++unit) {
        if (!(HW_Active & (1u << unit))) continue;
        CTRL_SetLights(playerOfUnit(unit), CTRL_LIGHT1, CTRL_OFF);
        CTRL_SetLights(playerOfUnit(unit), CTRL_LIGHT2, CTRL_OFF);
        SetupWindow(unit);
        SetupSeatView(unit);
    }
}

void initIntro() {
    DebugPrint("Initialising intro : ");
    AttractMemoryReport = ShowMemoryReport;
    InitIntro();
    DebugPrint("%8ld left  \n", PIX_GetFreeMemory());
}

void setMachineRole() {
    if (CameraMachine) {
        LinkRoleSetting = LinkCamera;
        CameraFitted = true;
        IsMaster = IsSlave = false;
        MachineBase = 0;
    } else {
        IsSlave = LinkRoleSetting == LinkSlave;
        IsMaster = !IsSlave;
        MachineBase = IsSlave ? 2 : 0;
    }
    FreeGameCursor = MachineBase;
}

void chooseSettings() {
    if (OperatorScreenRequested && !CameraMachine) {
        DebugPrint("\nCalling Operator screen\n\n");
        operatorLine("*** IN OPERATOR SCREEN ***");
        PIX_SetPixelSize(PIX_ALL_CHANNELS, PIX_32);
        OperatorScreen();
    } else {
        ApplyConfig();
    }
}

// Every record starts from the setup game's defaults.
void copySetupGame() {
    DebugPrint("\nInitialising Game Data    \n");
    GAMEDATA& setup = *CurGame;
    InitSetupGame(setup);
    GameRecords[1] = setup;
    for (auto& record : CamGame)
        if (record) *record = setup;
    CloseGame(0);
}

// The textures, models, bitmaps, lights, materials and background colour, each announced with the board memory
// left after it.
void defineScene() {
    constexpr std::array<std::pair<const char*, void (*)()>, 6> kSteps{{
        {"Loading Textures.. : ", LoadTextureList},
        {"Loading models..   : ", LoadModels},
        {"Defining bitmaps   : ", DefineBitmaps},
        {"Defining light     : ", DefineLights},
        {"Defining materials : ", DefineMaterials},
        {"Defining colour    : ", DefineBackground},
    }};
    for (const auto& [label, define] : kSteps) {
        DebugPrint("%s", label);
        define();
        DebugPrint("%8ld left  \n", PIX_GetFreeMemory());
    }
}

}  // namespace

// Ten frames for the boards to settle; the loading picture is drawn as a plain copy from the eighth on, and takes
// its blending back afterwards.
void RenderStartupFrames(PIXBITMAP* loading) {
    constexpr int kFrames = 10, kFirstPictureFrame = 8;
    if (loading) {
        loading->mode = 0;
        loading->update = PIX_UPDATE_ALL;
    }
    for (int frame = 1; frame <= kFrames; ++frame) {
        if (!WaitForChannels(PIX_ALL_CHANNELS)) {
            DebugPrint("ChannelStatus timeout (start-up)\n");
            continue;
        }
        if (PIX_GetRenderStatus() == PIX_RENDER_PENDING) {
            PIX_SyncRender();
            continue;
        }
        if (loading && frame >= kFirstPictureFrame) PIX_DrawBitmap(loading);
        PIX_RenderSwap();
    }
    if (!loading) return;
    loading->mode = PIX_BLIT_TRANSPARENCY;
    loading->update = PIX_UPDATE_ALL;
}

// The operator's volumes start here; the keys change them, and the settings send them to the board.
void startSound() {
    DebugPrint("Loading sounds..\n");
    CdVolume = 200;
    FxVolume = 255;
    MicVolume = MicNetVolume = 100;
    InitSound();
    SNDCONFIG sound{};
    SND_GetConfig(&sound);
    SND_Active = sound.numOfCards;
    DebugPrint("    SND_Active  = %i\n", SND_Active);
}

void playStartupCue() {
    const INT32 cue = CurGame->SoundNumbers[EventFlicCue];
    for (UINT8 card = 1; card <= kUnits; ++card) Play2DSample(card, cue, kAnyChannel, kLoudestStart, 0);
}

void InitProgram() {
    reportExecutable();
    pc::srand(static_cast<std::uint32_t>(pc::processClock()));
    openGraphics();
    openOtherLibraries();
    openGameRecords();
    useSixteenBitPixels();
    countHardware();
    prepareUnits();
    initIntro();
    RenderStartupFrames(&TitleBitmap(0));
    defineScene();
    startSound();
    InstallHitHooks();
    AnimReset();
    LoadAnimDatabase(kAnimDatabase);

    playStartupCue();
    chooseSettings();
    LoadHiscores();
    setMachineRole();
    if (LinkRoleSetting != LinkNone || CameraFitted) {
        operatorLine("*** LINKING--COMPUTERS ***");
        DebugPrint("Initialising Link\n");
        InitLink();
    }
    operatorLine("*** TIME TO PELICAN HEIST ***");
    RenderStartupFrames(nullptr);
    PIX_SetPixelSize(PIX_ALL_CHANNELS, SixteenBit ? PIX_16 : PIX_32);
    copySetupGame();
    EXP_ClearScreen();
    DebugPrint("\nProgram setup complete..\n\n");
    LogMessage("Running...\n");
    Running = true;
}

}  // namespace plh
