// The attract cycle of each idle display unit: title, films, high scores over a demo level, three pages of
// instructions, then the title again. Each unit runs it in a demo game of its own.
#include "games/PLH/shows/attract.h"

#include <algorithm>

#include "ctrl.h"
#include "games/PLH/core/debug_switches.h"
#include "games/PLH/core/frame_stats.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/side_table.h"
#include "games/PLH/defs/films.h"
#include "games/PLH/defs/sounds.h"
#include "games/PLH/play/game_tick.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/shows/attract_units.h"
#include "games/PLH/shows/credits.h"
#include "games/PLH/shows/hiscore_pages.h"
#include "games/PLH/world/model_table.h"

namespace plh {
namespace {

constexpr FLOAT32 kTitleSeconds = 7.0f;
constexpr std::array<FLOAT32, 3> kPageSeconds{10.0f, 10.0f, 8.0f};
constexpr FLOAT32 kHalfway = 50, kPromptGone = 10;

SideTable<AttractFields> attractFields("attract state");

bool unitActive(INT32 unit) { return (HW_Active & (1u << unit)) != 0; }
INT32 seatOfUnit(INT32 unit) { return MachineBase + unit; }
bool seatBusy(INT32 seat) { return SeatBusy[seat] == 1; }

// A camera machine's seat is marked busy so that it takes no credits; its unit leaves attract only while it
// follows a running game.
bool followsAGame() {
    for (INT32 number = 0; number < kGameNumbers; ++number)
        if (const GAMEDATA* game = GetGame(number); game && game->Playing && !game->Attract) return true;
    return false;
}
bool unitPlays(INT32 unit) { return CameraMachine ? followsAGame() : seatBusy(seatOfUnit(unit)); }
AttractFields& fields() { return AttractOf(*CurGame); }

void memoryReport() {
    if (AttractMemoryReport) AttractMemoryReport();
}

// Unit 0 runs the films, and unit 1 joins them: unit 0 is always there, as start-up needs its channel.
constexpr INT32 kFilmUnit = 0;

bool openDemoGame(INT32 unit) {
    if (DemoGame[unit] != kNoGame) return true;
    const INT32 number = FindFreeGame();
    if (number == kNoGame || OpenGame(number) == kNoGame) {
        DebugPrint("Demo has no game.. Hardware %i  \n", unit + 1);
        return false;
    }
    SwitchGame(number, true);
    GAMEDATA& game = *GetGame(number);
    game.Playing = 0;
    game.AttractTime = 0;
    DebugPrint("New intro game running, HW:%i \n", unit + 1);
    DemoGame[unit] = number;
    return true;
}

void playTitleTrack(INT32 unit) {
    if (BothIdle) PlayCDHW(kAttractTitleTrack, unit);
}

// The title from its start, with everything else of attract taken off the unit.
void restartAtTitle(INT32 unit) {
    GAMEDATA& game = *CurGame;
    FlicCueDone[unit] = 0;
    HideIntroAll(unit);
    RemoveAllModels();
    ClearAttractBackground();
    DebugPrint("G%d H%d-set title screen...\n", game.GameNumber, unit + 1);
    memoryReport();
    fields().AttractState = TitleState;
    game.AttractTime = Now + kTitleSeconds;
    fields().DemoStarted = 0;
    TitleBitmap(unit).update = PIX_UPDATE_ALL;
    ShowPage(TitleModel, unit);
    StartAttractMusic(unit);
    playTitleTrack(unit);
    game.Playing = 0;
}

void titleFade(INT32 unit) {
    const FLOAT32 p = 100 * (CurGame->AttractTime - Now) / kTitleSeconds;
    ShowTitleBitmap(unit, p < kHalfway);
    const FLOAT32 q = p > kHalfway ? p - kHalfway : p;
    PIXBITMAP& picture = TitleBitmap(unit);
    picture.transparency = TitleTransparency(q);
    picture.update = PIX_UPDATE_ALL;
    HidePage(TitleModel, unit);
    ShowPage(TitleModel, unit);
    if (p < kPromptGone) HideAttractText(CreditPromptText, unit);
}

void toFlics(INT32 unit) {
    GAMEDATA& game = *CurGame;
    HidePage(TitleModel, unit);
    ClearAttractBackground();
    fields().AttractState = FlicState;
    if (unit == kFilmUnit) {
        DebugPrint("G%d H%d-set flics...\n", game.GameNumber, unit + 1);
        FlicIndex = 0;
        FlicFramesShown = 0;
        FlicOpen = 0;
    }
    ChannelFade[unit] = 1.0f;
}

void toHiscores(INT32 unit) {
    GAMEDATA& game = *CurGame;
    DebugPrint("G%d H%d-set high scores...\n", game.GameNumber, unit + 1);
    HighScoreSync = true;
    FlicOpen = 0;
    fields().AttractState = HiscoreState;
    fields().DemoStarted = 0;
    game.DebugEntity = static_cast<INT16>(DemoSeatCounter);
    DemoSeatCounter = (DemoSeatCounter + 1) % kSeats;
}

// Unit 1 joins the films that unit 0 runs, and leaves them when unit 0 does. It waits only while unit 0 is at
// its title or in its films: otherwise no film is coming and it goes on as if the other unit were busy.
bool filmsAhead() {
    const INT32 number = DemoGame[kFilmUnit];
    const GAMEDATA* other = GetGame(number);
    if (!other || !other->Attract) return false;
    const INT32 state = AttractOf(*other).AttractState;
    return state == TitleState || state == FlicState;
}

void flicStep(INT32 unit) {
    GAMEDATA& game = *CurGame;
    const bool runsFilms = unit == kFilmUnit;
    if (!BothIdle || (!runsFilms && !filmsAhead() && !HighScoreSync)) {
        DebugPrint("G%d H%d-skip flics...\n", game.GameNumber, unit + 1);
        DebugPrint("    for high scores...\n");
        if (runsFilms) CloseAttractFlic("CloseFLIC");
        return toHiscores(unit);
    }
    const bool ended = runsFilms ? PlayFlics() : HighScoreSync;
    if (ended) return toHiscores(unit);
    constexpr INT32 kCrowdFilm = 2, kCrowdFrames = 2;
    if (FlicIndex == kCrowdFilm && FlicFramesShown < kCrowdFrames) {
        const INT32 crowd = game.SoundNumbers[EventAttractCrowd];
        Play2DSample(static_cast<UINT8>(unit + 1), crowd, kAnyChannel, SoundVolume(crowd), 0);
    }
}

void hiscoreStep(INT32 unit) {
    GAMEDATA& game = *CurGame;
    AttractFields& state = fields();
    const bool first = !state.DemoStarted;
    if (first) {
        game.AttractTime = Now + kHiscorePageSeconds;
        HideAttractText(HeadingText | HiscoreRowText, unit);
    }
    ShowHighScores(unit);
    if (first) {
        DebugPrint("G%d H%d-init demo level...\n", game.GameNumber, unit + 1);
        state.DemoStarted = 1;
        StartDemoLevel(unit);
        PlayCDHW(kAttractDemoTrack, unit);
    } else {
        UpdateGame();
    }
    if (Now <= game.AttractTime && !game.GameFinished) return;
    DebugPrint("G%d H%d-end demo level...\n", game.GameNumber, unit + 1);
    EndDemo();
    HideAttractText(HeadingText | HiscoreRowText, unit);
    ClearAttractBackground();
    state.AttractState = FirstPage;
    game.AttractTime = Now + kPageSeconds[0];
    ShowInstructionPage(FirstPageModel, unit);
}

void pageStep(INT32 unit) {
    GAMEDATA& game = *CurGame;
    AttractFields& state = fields();
    if (Now <= game.AttractTime) return;
    const auto page = static_cast<PageModel>(FirstPageModel + state.AttractState - FirstPage);
    if (state.AttractState != ThirdPage) {
        HidePage(page, unit);
        ClearAttractBackground();
        ++state.AttractState;
        game.AttractTime = Now + kPageSeconds[state.AttractState - FirstPage];
        return ShowInstructionPage(static_cast<PageModel>(page + 1), unit);
    }
    FlicCueDone[unit] = 0;
    HideIntroAll(unit);
    ClearAttractBackground();
    state.AttractState = TitleState;
    game.AttractTime = Now + kTitleSeconds;
    memoryReport();
    StartAttractMusic(unit);
    TitleBitmap(unit).update = PIX_UPDATE_ALL;
    ShowPage(TitleModel, unit);
    HideAttractText(HeadingText | HiscoreRowText, unit);
    FlicIndex = 0;
    playTitleTrack(unit);
}

void stateStep(INT32 unit) {
    switch (fields().AttractState) {
        case TitleState:
            if (Now <= CurGame->AttractTime) return titleFade(unit);
            return toFlics(unit);
        case FlicState: return flicStep(unit);
        case HiscoreState: return hiscoreStep(unit);
        default: return pageStep(unit);
    }
}

void attractUnit(INT32 unit) {
    ModelsInView[unit] = 0;
    if (unitPlays(unit)) return;
    if (!CameraMachine && seatBusy(seatOfUnit(1 - unit))) BothIdle = false;
    if (!openDemoGame(unit)) return;
    CurGame = GetGame(DemoGame[unit]);
    CurGame->Attract = 1;
    fields().AttractUnit = unit;
    CreditStep(unit);
    if (CurGame->AttractTime == 0) restartAtTitle(unit);
    stateStep(unit);
}

// Two games holding one display unit show the consoles of both.
void reportSharedUnit() {
    const auto open = [](INT32 index) {
        for (INT32 number = 0; number < kGameNumbers; ++number)
            if (GetGame(number) == RecordAt(index)) return RecordAt(index);
        return static_cast<GAMEDATA*>(nullptr);
    };
    const GAMEDATA* first = open(0);
    const GAMEDATA* second = open(1);
    if (!first || !second || !first->Playing || !second->Playing) return;
    for (INT32 unit = 0; unit < kUnits; ++unit) {
        const auto holds = [unit](const GAMEDATA& game) {
            return std::ranges::any_of(game.Console,
                                       [unit](INT8 c) { return c != kNoConsole && unitOfConsole(c) == unit; });
        };
        if (!holds(*first) || !holds(*second)) continue;
        DebugPrint("Game[0].Console[] = %i %i %i %i \n", first->Console[0], first->Console[1], first->Console[2],
                   first->Console[3]);
        DebugPrint("Game[1].Console[] = %i %i %i %i \n", second->Console[0], second->Console[1], second->Console[2],
                   second->Console[3]);
        return;
    }
}

}  // namespace

AttractFields& AttractOf(const GAMEDATA& game) { return attractFields.of(game); }

UINT16 TitleTransparency(FLOAT32 q) {
    constexpr FLOAT32 kOpaque = 255;
    if (q >= 46 || q <= 4) return 0;
    if (q >= 36) return static_cast<UINT16>(std::min(kOpaque, (1 - (q - 36) / 10) * 256));
    if (q > 14) return static_cast<UINT16>(kOpaque);
    return static_cast<UINT16>(std::min(kOpaque, (q - 4) * 256 / 10));
}

void InitIntro() {
    InitIntroModels();
    for (INT32 unit = 0; unit < kUnits; ++unit) {
        if (!unitActive(unit)) continue;
        SetLights(static_cast<UINT32>(unit + 1), 1, LightOff);
        SetLights(static_cast<UINT32>(unit + 1), 2, LightOff);
    }
    for (auto& unit : Lights) unit.fill(LightOff);
    NetStartTime = LastNetStart = 0;
}

void UpdateAttract() {
    BothIdle = true;
    HighScoreSync = false;
    RefreshSeatBusy();
    for (INT32 unit = 0; unit < kUnits; ++unit) {
        if (!unitActive(unit) || (CameraMachine && unit > 0)) continue;
        attractUnit(unit);
    }
    ButtonStep();
    NetworkStartStep();
    if (ModelViewCheck) CheckIntroModels();
    reportSharedUnit();
}

void SetLights(UINT32 hw, INT32 light, INT32 state) {
    if (CameraMachine || hw < 1 || hw > kUnits || light < 1 || light > 2) return;
    INT32& shown = Lights[hw - 1][light - 1];
    if (shown == state) return;
    shown = state;
    CTRL_SetLights(playerOfUnit(static_cast<int>(hw - 1)), light == 1 ? CTRL_LIGHT1 : CTRL_LIGHT2,
                   static_cast<UINT32>(state));
    DebugPrint("Lights HW:%i    Solo:%i    Link:%i  \n", hw, Lights[hw - 1][0], Lights[hw - 1][1]);
}

void ClearAttractBackground() {
    const PIXCOL black{};
    PIX_SetBufferClearMode(1, &black);
}

void StartAttractMusic(INT32 unit) {
    if (AttractMusicSlot[unit] != kNoSound) return;
    DebugPrint("PLAYING MUSIC HW:%i \n", unit + 1);
    const INT32 music = CurGame->SoundNumbers[EventAttractMusic];
    AttractMusicSlot[unit] = Play2DSample(static_cast<UINT8>(unit + 1), music, kAnyChannel, SoundVolume(music), 0);
}

void StopAttractMusic(INT32 unit) {
    if (AttractMusicSlot[unit] == kNoSound) return;
    DebugPrint("STOPPING MUSIC HW:%i \n", unit + 1);
    StopSound(static_cast<UINT8>(unit + 1), AttractMusicSlot[unit]);
    AttractMusicSlot[unit] = kNoSound;
}

void LeaveAttract(INT32 unit, bool musicLine) {
    if (unit < 0 || unit >= kUnits || DemoGame[unit] == kNoGame) return;
    GAMEDATA* demo = GetGame(DemoGame[unit]);
    if (!demo) {
        DemoGame[unit] = kNoGame;
        return;
    }
    CurGame = demo;
    HideIntroAll(unit);
    StopAttractMusic(unit);
    if (musicLine) DebugPrint("STOPPING MUSIC HW:%i \n", unit + 1);
    CloseAttractFlic("CloseFLIC");
    if (demo->Playing) EndDemo();
    demo->GameStarted = 0;
    demo->AttractTime = 0;
    AttractOf(*demo).AttractUnit = -1;
    demo->Attract = 0;
    ClearAttractBackground();
    CloseGame(DemoGame[unit]);
    SwitchGame(DemoGame[unit], false);
    DemoGame[unit] = kNoGame;
}

}  // namespace plh
