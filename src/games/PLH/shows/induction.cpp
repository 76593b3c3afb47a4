#include "games/PLH/shows/induction.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/link_out.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/settings.h"
#include "games/PLH/defs/lines.h"
#include "games/PLH/play/scores.h"
#include "games/PLH/play/select_music.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/shows/select.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/matrices.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/views.h"
#include "games/shared/geometry.h"
#include "pc/format.h"

namespace plh {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;

// The seat's stage; each runs once its SelectTime has passed, and those that wait for the host once he is quiet.
enum Stage : INT32 {
    SetUp = 0,
    WaitForPlayers = 1,
    ChooseMode = 2,
    ChooseCharacter = 3,
    Presented = 6,
    Welcome = 7,
    AimLesson = 8,
    AimAgain = 9,
    AimAtHost = 10,
    ShootHost = 12,
    LetWalk = 13,
    WalkLesson = 14,
    Walking = 15,
    LessonDone = 16,
    Practice = 17,
    AllTaught = 18,
    Farewell = 19,
    FarewellSaid = 20,
    WaitForOthers = 21,
    Ready = 22,
};

constexpr FLOAT32 kPlayersSeconds = 40, kModeSeconds = 25, kSelectSeconds = 20;
constexpr FLOAT32 kIgnoredModeSeconds = 23;  // of the 25: a press in the first two decides nothing
constexpr INT32 kMarkerBias = 90000;
constexpr UINT8 kQuietFrame = 13;

// What decides the start room: a player PC; in a network game only the master.
bool playerPc() { return !CameraMachine; }
bool decides(const GAMEDATA& game) { return !game.NetworkGame || !IsSlave; }

FLOAT32 lengthOf(INT32 track) { return track >= 0 && track < kLogicalTracks ? kTrackLength[track] : 0; }

// A line of the host ducks the other sounds of the seat's card; the host talks while it plays.
FLOAT32 hostLine(GAMEDATA& game, int seat, int line) {
    const INT32 sound = game.SoundNumbers[EventOfLine(line)];
    PlayPlayerSound(sound + kDuckingSound, seat);
    const FLOAT32 length = SoundLength(sound);
    game.HostTalkUntil[seat] = Now + length;
    return length;
}

void hostTrack(GAMEDATA& game, int seat, INT32 track) {
    PlayCD(track, seat);
    game.HostTalkUntil[seat] = Now + lengthOf(track);
}

void enterStage(SeatSelect& select, Stage stage, FLOAT32 time, FLOAT32 deadline) {
    select.SelectStage = stage;
    select.SelectTime = time;
    select.SelectDeadline = deadline;
}

bool inGame(const GAMEDATA& game, int seat) { return (game.SeatFlags[seat] & SeatInGame) != 0; }
bool triggerHeld(const GAMEDATA& game, int seat) {
    return game.Console[seat] != kNoConsole && (game.seatButtons(seat) & TriggerBit) != 0;
}
bool eitherButton(const GAMEDATA& game, int seat) {
    return game.Console[seat] != kNoConsole && (game.seatButtons(seat) & (TriggerBit | MoveBit)) != 0;
}

void raiseAimMarker(GAMEDATA& game, int seat) {
    if (LevelEffects().aimMarkers < 0) return;
    const INT32 marker = LevelEffects().aimMarkers + seat;
    ModelAt(marker).sortBias = kMarkerBias;
    game.ModelDirty[marker] |= PIX_MODEL_OTHER;
}

void raiseAimMarkers(GAMEDATA& game) {
    for (int seat = 0; seat < kSeats; ++seat) raiseAimMarker(game, seat);
}

void showSigns(bool shown) {
    for (const INT16 sign : {CurWorld().BeginnerSign, CurWorld().AdvancedSign}) {
        if (sign < 0) continue;
        if (shown)
            ShowModel(sign, -1);
        else
            HideModel(sign, -1);
    }
}

// A blinking line: its blanks in the quarter second that it is off.
std::string blinking(const std::string& text, bool off) { return off ? std::string(text.size(), ' ') : text; }

void setUp(GAMEDATA& game) {
    for (int seat = 0; seat < kSeats; ++seat) {
        game.SeatNoFire[seat] = game.SeatFrozen[seat] = 1;
        game.HostTalkUntil[seat] = Now;
        game.SeatReady[seat] = inGame(game, seat) ? 0 : 1;
    }
    game.BeginnerFlag = -1;
    game.ChosenBy.fill(0);
    game.SelectRelease = decides(game) ? 1 : 0;
    StartSelectMusic(kEverySeat);
    PlayCD(HostWelcome, kEverySeat);
    if (const INT32 model = LevelEffects().endGame; model >= 0) {
        Hud.endGame.bitmap = Spare.titleScreen;
        Hud.endGame.update = PIX_UPDATE_ALL;
        game.ModelDirty[model] |= PIX_MODEL_DATA;
        ShowModel(model, kEverySeat);
    }
    for (SeatSelect& select : game.Select) enterStage(select, WaitForPlayers, Now, Now + kPlayersSeconds);
}

void waitForPlayers(GAMEDATA& game, int seat) {
    const bool allReady = std::ranges::all_of(game.SeatReady, [](UINT8 ready) { return ready != 0; });
    if (allReady || (playerPc() && Now > game.Select[seat].SelectDeadline)) {
        HideModel(LevelEffects().endGame, kEverySeat);
        HideAllText(kEverySeat);
        raiseAimMarkers(game);
        showSigns(true);
        PlayCD(HostSigns, kEverySeat);
        for (SeatSelect& select : game.Select) enterStage(select, ChooseMode, Now, Now + kModeSeconds);
        return;
    }
    if (!playerPc()) return;
    if (!game.SeatReady[seat] && triggerHeld(game, seat)) game.SeatReady[seat] = 1;
    const INT32 w = game.ScreenWidth;
    const INT32 left = INT32(std::trunc(game.Select[seat].SelectDeadline - Now));
    DrawModelText(0, 30, (w - 32) / 2, 24, pc::format("%02i", left).c_str(), LargeFont, kEverySeat);
    const bool off = BlinkedOff(3);
    const bool ready = game.SeatReady[seat] != 0;
    DrawModelText(seat, 0, (w - 208) / 2, 192, blinking(ready ? " WAITING FOR " : "PRESS TRIGGER", off).c_str(),
                  LargeFont, seat);
    DrawModelText(seat, 15, (w - 208) / 2, 212, blinking(ready ? "OTHER PLAYERS" : "   TO START  ", off).c_str(),
                  LargeFont, seat);
}

void modeChosen(GAMEDATA& game, int seat) {
    if (game.BeginnerFlag == -1) {
        game.BeginnerFlag = 1;
        SendCodeNow(CodeBeginner);
    }
    if (playerPc()) {
        for (int each = 0; each < kSeats; ++each) {
            game.SeatNoFire[each] = 2;
            game.SeatFrozen[each] = 1;
            game.HostTalkUntil[each] = Now;
        }
        game.ChosenBy.fill(0);
    }
    showSigns(false);
    for (int each = 0; each < kSeats; ++each) {
        if (!playerPc() && each != seat) continue;
        enterStage(game.Select[each], ChooseCharacter, Now, Now + kSelectSeconds);
        PlayCD(HostChoose, each);
    }
}

// A press counts only while one sign stands within 45 degrees of the lowest point of its circle.
void decideMode(GAMEDATA& game, FLOAT32& t) {
    const FLOAT32 u = std::fmod(t + kPi / 2, 2 * kPi);
    const FLOAT32 v = std::fmod(u, kPi);
    if (v <= kPi / 4 || v >= 3 * kPi / 4) return;
    if (u > kPi) {
        DebugPrint("BEGINNER MODE - Ang = %f5.2\n", u);
        game.BeginnerFlag = 1;
        t = kPi;
        SendCodeNow(CodeBeginner);
    } else {
        DebugPrint("ADVANCED MODE - Ang = %f5.2\n", u);
        game.BeginnerFlag = 0;
        t = 0;
        SendCodeNow(CodeAdvanced);
    }
}

void placeSign(GAMEDATA& game, INT16 sign, FLOAT32 t) {
    if (sign < 0) return;
    ModelAt(sign).model.mat.setRow(QRCMAT::Position, {60000 + 5000 * std::sin(t), 60000, 60000 + 25000 * std::cos(t)});
    game.ModelDirty[sign] |= PIX_MODEL_POSITION;
}

void chooseMode(GAMEDATA& game, int seat) {
    SeatSelect& select = game.Select[seat];
    if (game.BeginnerFlag != -1 || (playerPc() && Now > select.SelectDeadline)) return modeChosen(game, seat);
    if (CameraMachine && LevelEffects().endGame >= 0 && ModelAt(LevelEffects().endGame).slot[0] != kNotWanted) {
        HideModel(LevelEffects().endGame, kEverySeat);  // it joined after the players had gathered
        showSigns(true);
        PlayCD(HostSigns, kEverySeat);
    }
    showSigns(true);
    if (!CameraMachine && decides(game)) game.SignAngle = Now * 2 / 3;
    FLOAT32 t = game.SignAngle;
    if (playerPc() && Now > select.SelectDeadline - kIgnoredModeSeconds && eitherButton(game, seat))
        decideMode(game, t);
    placeSign(game, CurWorld().BeginnerSign, t);
    placeSign(game, CurWorld().AdvancedSign, t + kPi);
    const INT32 w = game.ScreenWidth;
    const bool off = BlinkedOff(3);
    DrawModelText(0, 0, (w - 208) / 2, 192, blinking("PRESS TRIGGER", off).c_str(), LargeFont, kEverySeat);
    DrawModelText(0, 15, (w - 144) / 2, 212, blinking("TO SELECT", off).c_str(), LargeFont, kEverySeat);
}

void chooseCharacter(GAMEDATA& game, int seat) {
    if (!SelectRunning(seat)) ResetSelect(seat);
    if (!game.BodiesBuilt) BuildSelectBodies();
    if (playerPc() && Now > game.Select[seat].SelectDeadline) SelectAtDeadline(seat);
    SelectCharacterScreen(seat);
}

void welcome(GAMEDATA& game, int seat) {
    SeatSelect& select = game.Select[seat];
    hostTrack(game, seat, HostFindMe);
    game.SeatNoFire[seat] = 0;
    HideAllText(kEverySeat);
    for (const INT16 head : CurWorld().SelectHeads[seat]) HideModel(head, seat);
    raiseAimMarker(game, seat);
    BodyHeadingFromView(seat);
    game.MarkerSeen[seat] = 0;
    enterStage(select, AimLesson, Now + 11, Now + 25);
}

void aimLesson(GAMEDATA& game, int seat) {
    SeatSelect& select = game.Select[seat];
    if (!game.MarkerSeen[seat] && Now > game.HostTalkUntil[seat]) {
        hostTrack(game, seat, HostOverHere);
        select.SelectTime = game.HostTalkUntil[seat];
    } else {
        select.SelectTime = Now;
    }
    select.SelectDeadline = Now + 15;
    select.SelectStage = AimAtHost;
    game.MarkerSeen[seat] = 0;
}

void aimAtHost(GAMEDATA& game, int seat) {
    SeatSelect& select = game.Select[seat];
    if (game.MarkerSeen[seat]) {
        const FLOAT32 length = hostLine(game, seat, LineNowShootMe);
        enterStage(select, ShootHost, Now + length + 0.5f, Now + 12);
        game.LastShotTime[seat] = Now;
        game.MarkerShot[seat] = 0;
    } else if (Now > select.SelectTime + 5) {
        select.SelectStage = AimAgain;
        select.SelectTime = Now;
    } else if (Now > select.SelectDeadline) {
        select.SelectStage = LetWalk;
    }
    game.MarkerSeen[seat] = 0;
}

void shootHost(GAMEDATA& game, int seat) {
    SeatSelect& select = game.Select[seat];
    const FLOAT32 sinceShot = Now - game.LastShotTime[seat];
    if (game.MarkerShot[seat]) {
        const FLOAT32 length = hostLine(game, seat, LineWellShot);
        select.SelectStage = LetWalk;
        select.SelectTime = Now + length + 0.5f;
    } else if (sinceShot > 5) {
        hostLine(game, seat, LineGoOnShoot);
        game.LastShotTime[seat] = Now - 1;
    } else if (sinceShot > 0.5f && sinceShot < 0.8f) {  // a shot that missed him
        hostLine(game, seat, LineMissed);
        game.LastShotTime[seat] = Now - 1;
    } else if (Now > select.SelectDeadline) {
        select.SelectStage = LetWalk;
        select.SelectTime = Now + 5;
    }
    game.MarkerShot[seat] = 0;
}

void walkLesson(GAMEDATA& game, int seat) {
    SeatSelect& select = game.Select[seat];
    hostTrack(game, seat, HostWalk);
    select.SelectTime = game.HostTalkUntil[seat];
    select.SelectStage = Walking;
    game.LastMoveTime[seat] = Now;
}

void walking(GAMEDATA& game, int seat) {
    SeatSelect& select = game.Select[seat];
    const FLOAT32 sinceMove = Now - game.LastMoveTime[seat];
    if (sinceMove < 10) {
        select.SelectStage = LessonDone;
    } else if (sinceMove > 15) {
        hostTrack(game, seat, HostNotShy);
        select.SelectTime = game.HostTalkUntil[seat];
        select.SelectStage = LessonDone;
    }
}

void lessonDone(GAMEDATA& game, int seat) {
    SeatSelect& select = game.Select[seat];
    if (--game.WaitingSeats <= 0) {
        select.SelectStage = AllTaught;
        return;
    }
    const FLOAT32 length = hostLine(game, seat, LineWaitForOthers);
    enterStage(select, Practice, Now + length + 4, Now + length + 4);
    game.TrainingHits[seat] = 0;
}

void practice(GAMEDATA& game, int seat) {
    if (game.TrainingHits[seat] > 0) hostLine(game, seat, LineMoreHits);
    if (game.TrainingHits[seat] < 0) hostLine(game, seat, LineMoreMisses);
    game.TrainingHits[seat] = 0;
    game.Select[seat].SelectTime = Now + 10;
}

void allTaught(GAMEDATA& game, int seat) {
    for (int other = 0; other < kSeats; ++other) {
        const INT32 stage = game.Select[other].SelectStage;
        if (other == seat || (stage >= AllTaught && stage <= WaitForOthers)) continue;
        enterStage(game.Select[other], Farewell, Now, Now);
    }
    game.Select[seat].SelectStage = Farewell;
}

// The characters nobody chose go to the empty seats, the last free one first.
void castEmptySeats(GAMEDATA& game) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (inGame(game, seat)) continue;
        for (int character = kCharacters - 1; character >= 0; --character) {
            if (game.ChosenBy[character]) continue;
            game.ChosenBy[character] = UINT8(seat + 1);
            game.Select[seat].Character = character;
            DebugPrint("Player %i is character %i\n", seat, character);
            if (character == Hoagie || character == Claudia)
                game.SeatFlags[seat] |= SeatHasSecondVoice;
            else
                game.SeatFlags[seat] &= ~UINT32(SeatHasSecondVoice);
            break;
        }
    }
}

void waitForOthers(GAMEDATA& game, int seat) {
    bool waiting = false;
    for (int other = 0; other < kSeats; ++other)
        waiting = waiting || (inGame(game, other) && game.Select[other].SelectStage < WaitForOthers);
    if (waiting) {
        if (!playerPc()) return;
        const INT32 w = game.ScreenWidth;
        const bool off = BlinkedOff(3);
        DrawModelText(2, 0, (w - 176) / 2, 6, blinking("WAITING FOR", off).c_str(), LargeFont, seat);
        DrawModelText(2, 15, (w - 208) / 2, 26, blinking("OTHER PLAYERS", off).c_str(), LargeFont, seat);
        return;
    }
    if (decides(game) && !CameraMachine) castEmptySeats(game);
    game.HostTalkUntil[seat] = Now;
    enterStage(game.Select[seat], Ready, Now, game.Select[seat].SelectDeadline);
    raiseAimMarkers(game);
    for (INT32 set = 0; set < 3; ++set) HideTextSet(set, kEverySeat);
}

void startGame(GAMEDATA& game, int seat) {
    if (game.GameFinished) return;
    for (int other = 0; other < kSeats; ++other)
        if (inGame(game, other) && game.Select[other].SelectStage != Ready) return;
    StopSelectMusic(kEverySeat);
    DebugPrint("%i StartGame  \n", seat);
    if (game.NetworkGame) {
        if (IsSlave) return;  // the master's code 7 ends it here
        SendCodeNow(CodeGameFinished);
    } else if (CameraFitted) {
        SendCodeNow(CodeGameFinished);
    }
    game.GameFinished = 1;
}

// The stages that only a player PC runs, in their order.
void lessonStages(GAMEDATA& game, int seat) {
    SeatSelect& select = game.Select[seat];
    const auto due = [&] { return Now > select.SelectTime; };
    const auto hostQuiet = [&] { return due() && Now > game.HostTalkUntil[seat]; };
    if (select.SelectStage == Presented && due()) {
        if (game.BeginnerFlag != 0) {
            PlayCD(HostPractice, seat);
            enterStage(select, Welcome, Now + lengthOf(HostPractice), select.SelectDeadline);
        } else {
            select.SelectStage = WaitForOthers;
        }
    }
    if (select.SelectStage == Welcome && due()) welcome(game, seat);
    if (select.SelectStage == AimLesson && due()) aimLesson(game, seat);
    if (select.SelectStage == AimAgain && hostQuiet()) {
        hostLine(game, seat, LineAimAtMe);
        select.SelectTime = game.HostTalkUntil[seat];
        select.SelectStage = AimAtHost;
    }
    if (select.SelectStage == AimAtHost && hostQuiet()) aimAtHost(game, seat);
    if (select.SelectStage == ShootHost && hostQuiet()) shootHost(game, seat);
    if (select.SelectStage == LetWalk && due()) {
        game.SeatFrozen[seat] = 0;
        select.SelectDeadline = Now + 15;
        select.SelectStage = WalkLesson;
    }
    if (select.SelectStage == WalkLesson && hostQuiet()) walkLesson(game, seat);
    if (select.SelectStage == Walking && hostQuiet()) walking(game, seat);
    if (select.SelectStage == LessonDone && hostQuiet()) lessonDone(game, seat);
    if (select.SelectStage == Practice && hostQuiet()) practice(game, seat);
    if (select.SelectStage == AllTaught && hostQuiet()) allTaught(game, seat);
    if (select.SelectStage == Farewell && hostQuiet()) {
        const INT32 sound = game.SoundNumbers[EventLessonOver];
        PlayPlayerSound(sound, seat);
        game.HostTalkUntil[seat] = Now + SoundLength(sound);
        select.SelectStage = FarewellSaid;
    }
    if (select.SelectStage == FarewellSaid && hostQuiet()) select.SelectStage = WaitForOthers;
}

void moveHostsMouth(GAMEDATA& game, int seat) {
    UINT8 frame = kQuietFrame;
    if (game.HostTalkUntil[seat] > Now) {
        frame = UINT8(std::trunc(std::fmod(Now, 1.0f) * 20));
        if (frame > kHostFrames - 1) frame = 0;
    }
    game.HostFrame[seat] = frame;
    const INT16 host = CurWorld().HostModels[seat];
    if (host < 0) return;
    ModelAt(host).model.data = &Hud.hostFrames[frame];
    game.ModelDirty[host] |= PIX_MODEL_DATA;
}

// While the seat may not fire, the start room chooses where it looks: up at the signs, or at the figures.
void placeInductionView(GAMEDATA& game, int seat) {
    if (CameraMachine && game.SeatNoFire[seat] == 0) {
        for (int other = 0; other < kSeats; ++other)
            if (inGame(game, other) && game.Select[other].SelectStage < Presented) game.SeatNoFire[seat] = 2;
    }
    if (game.SeatNoFire[seat] == 0) return;
    SeatScene& scene = SeatOf(seat);
    scene.TargetFov = 60;
    QRCMAT& view = scene.SeatView.mat;
    if (game.SeatNoFire[seat] == 1) {
        MatSetRotateX(view, kPi / 2);
        view.setRow(QRCMAT::Position, {60000, 60000, 20000});
    } else {
        const bool secondUnit = game.Console[seat] == 1 || game.Console[seat] == 3;
        MatFromTwoAngles(view, -1.55f, secondUnit ? -0.03f : 0.0f);
        const QRCVEC body = BodyAt(IsSlave ? seat & kConsoleUnitBit : seat).BodyPos;  // as the master's seats look
        view.setRow(QRCMAT::Position, {body.x - (secondUnit ? 32800.0f : 8000.0f), body.y, -15000});
    }
    scene.SeatView.update = PIX_UPDATE_ALL;
    PIX_SetView(CameraMachine ? PIX_VIEW1 : UINT32(game.Console[seat] - game.GameMachineBase + 1), &scene.SeatView);
    if (!CameraMachine) return;
    QRCMAT& stars = ModelAt(kStarfieldModel).model.mat;
    games::MAT_from_angle(stars.m, std::fmod(Now, 8.0f) * 45 * kPi / 180);
    game.ModelDirty[kStarfieldModel] |= PIX_MODEL_ROTATION;
}

}  // namespace

void UpdateInduction(INT32 seat) {
    GAMEDATA& game = *CurGame;
    if (seat < 0 || seat >= kSeats) return;
    SeatSelect& select = game.Select[seat];
    if (select.SelectStage == SetUp) setUp(game);
    if (select.SelectStage == WaitForPlayers) waitForPlayers(game, seat);
    if (select.SelectStage == ChooseMode) chooseMode(game, seat);
    if (select.SelectStage == ChooseCharacter) chooseCharacter(game, seat);
    if (playerPc()) lessonStages(game, seat);
    if (select.SelectStage == WaitForOthers) waitForOthers(game, seat);
    if (select.SelectStage == Ready && playerPc() && Now > select.SelectTime) startGame(game, seat);
    moveHostsMouth(game, seat);
    placeInductionView(game, seat);
}

std::array<UINT8, kInductionStateBytes> InductionState(const GAMEDATA& game, INT32 base) {
    std::array<UINT8, kInductionStateBytes> bytes{};
    bytes[0] = UINT8(game.GameNumber);
    for (int character = 0; character < kCharacters; ++character) bytes[1 + character] = game.ChosenBy[character];
    for (int k = 0; k < 2; ++k) {
        const int seat = (base + k) & 3;
        bytes[5 + k] = UINT8(game.Select[seat].SelectStage);
        bytes[7 + k] = game.SeatReady[seat];
        bytes[9 + k] = game.SeatNoFire[seat];
        bytes[11 + k] = game.SeatFrozen[seat];
    }
    bytes[13] = UINT8(base);
    std::uint32_t angle = 0;
    static_assert(sizeof(angle) == sizeof(game.SignAngle));
    std::memcpy(&angle, &game.SignAngle, sizeof(angle));
    for (int k = 0; k < 4; ++k) bytes[14 + k] = UINT8(angle >> (8 * k));
    return bytes;
}

void SendInductionState() {
    GAMEDATA& game = *CurGame;
    if (CameraMachine || !(game.NetworkGame || CameraFitted)) return;
    QueueAtom(kInductionAtom, InductionState(game, MachineBase));
    if (!game.NetworkGame || !game.SelectRelease || game.Select[0].SelectStage <= ChooseMode) return;
    QueueCode(CodeSelectRelease);
    game.SelectRelease = 0;
    DebugPrint("S");
}

}  // namespace plh
