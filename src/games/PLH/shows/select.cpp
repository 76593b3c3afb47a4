#include "games/PLH/shows/select.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "games/PLH/core/animation.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/side_table.h"
#include "games/PLH/defs/models.h"
#include "games/PLH/defs/sounds.h"
#include "games/PLH/play/scores.h"
#include "games/PLH/scene/poses.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/world/matrices.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/movement.h"
#include "games/PLH/world/placement.h"
#include "games/PLH/world/resources.h"
#include "games/PLH/world/views.h"

namespace plh {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr int kPositions = 4;
constexpr int kSelectBodies = 2 * kPositions;  // four for each display unit
constexpr int kParts = 15;
constexpr int kHipsPart = 0, kChestPart = 1, kHeadPart = 2, kGunPart = 5;

constexpr FLOAT32 kRowX = 51000, kFirstY = 68200, kSpacing = 1800, kFloorZ = -15000;
constexpr FLOAT32 kStepForward = 1500;
constexpr QRCVEC kFront{48000, 67200, -14800};  // where the chosen figure walks to
constexpr FLOAT32 kWalkSpeed = 3000;            // units a second
constexpr FLOAT32 kTurnSpeed = 0.8f;            // radians a second
constexpr FLOAT32 kPointLimit = 0.7834396f;     // just inside pi/4
constexpr INT32 kTargetPriority = 9999;
constexpr INT32 kAfterTargetTrack = HostGoodLuck;
constexpr INT32 kPresentedStage = 6;
constexpr INT32 kChosenElsewhereStage = 4;

enum SelectPhase : UINT8 { Choosing, Walking, Presenting };

struct PositionLook {
    std::string_view head, chest, name;
    INT32 nameTrack;
};
// HOAGIE and CLAUDIA wear the same heads here as in the levels.
constexpr std::array<PositionLook, kPositions> kPositionLooks{{
    {"head01", "pchest01", "JIM", PresentedJim},
    {"head02", "pchest02", "EDDY", PresentedEddy},
    {"head03", "pchest03", "HOAGIE", PresentedHoagie},
    {"head04", "pchest04", "CLAUDIA", PresentedClaudia},
}};

// By the seat's Console: its track, and the text set its character's name is shown in.
struct ConsoleLook {
    INT32 track;
    INT32 nameSet;
};
constexpr std::array<ConsoleLook, kSeats> kConsoleLooks{{
    {HostRedTargets, 0},
    {HostYellowTargets, 2},
    {HostBlueTargets, 1},
    {HostGreenTargets, 3},
}};

struct BodyPart {
    std::string_view name, model;  // model empty: the position's own chest or head
};
constexpr std::array<BodyPart, kParts> kBodyParts{{
    {"P Hips  ", "phips"},
    {"P Chest ", ""},
    {"P Head  ", ""},
    {"P RArm U", "prarmu"},
    {"P RArm L", "prarml"},
    {"P RHand ", "prhand"},
    {"P LArm U", "plarmu"},
    {"P LArm L", "plarml"},
    {"P LHand ", "plhand"},
    {"P RThigh", "prthigh"},
    {"P RShin ", "prshin"},
    {"P RFoot ", "prfoot"},
    {"P LThigh", "plthigh"},
    {"P LShin ", "plshin"},
    {"P LFoot ", "plfoot"},
}};

struct SelectScreen {
    std::array<FLOAT32, kPositions> Highlight{};  // the figure's step forward
    UINT8 SelectPhase = Choosing;
    UINT8 PresentStep = 0;
    UINT8 ChosenPosition = 0, PointedPosition = 0;
    QRCVEC WalkPosition{}, WalkTarget{}, WalkNext{};
    INT32 SelectActive = 0;
    INT32 OthersHidden = 0;
    INT32 SelectRunning = 0;
    INT32 WaitRelease = 0;  // the trigger must be let go before a choice counts
    std::array<std::array<CHAR, 30>, 4> PromptLines{};
};

// The figures of one game's select screens, kept for them alone.
struct SelectRoom {
    std::array<Body, kSelectBodies> Bodies{};
    std::array<INT32, kPositions> PositionTaken{};
    std::array<SelectScreen, kSeats> Screens{};
};

SelectRoom& room() {
    static SideTable<SelectRoom> rooms("select screen");
    return rooms.of(*CurGame);
}

bool onSecondUnit(const GAMEDATA& game, int seat) { return unitOfConsole(game.Console[seat]) == 1; }
int consoleOf(const GAMEDATA& game, int seat) { return game.Console[seat] & 3; }
bool triggerHeld(const GAMEDATA& game, int seat) { return (game.seatButtons(seat) & TriggerBit) != 0; }

void retype(INT32 model, std::string_view file) {
    if (model < 0 || model >= kModelEntries) return;
    ModelAt(model).model.id = ModelIdentifier(file);
    CurGame->ModelDirty[model] |= PIX_MODEL_ID;
}

void setSecondVoice(GAMEDATA& game, int seat, int character) {
    if (character == Hoagie || character == Claudia)
        game.SeatFlags[seat] |= SeatHasSecondVoice;
    else
        game.SeatFlags[seat] &= ~UINT32(SeatHasSecondVoice);
}

void standAt(Body& body, QRCVEC at) {
    body.PosePosition = at;
    PoseBody(body);
}

void openScreen(int seat, SelectScreen& screen, int first) {
    for (int k = 0; k < kPositions; ++k) {
        Body& body = room().Bodies[first + k];
        ShowBodyParts(body, seat);
        body.PosePosition = {kRowX, kFirstY - kSpacing * FLOAT32(k), kFloorZ};
        body.PosedFrame = kNotPosed;
        body.Heading = body.PoseHeading = kPi / 2;
        retype(body.PartModels[kHeadPart], kPositionLooks[k].head);
        retype(body.PartModels[kChestPart], kPositionLooks[k].chest);
        PoseBody(body);
    }
    screen.SelectActive = 1;
    screen.SelectPhase = Choosing;
    HideAllText(seat);
}

bool positionFree(const GAMEDATA& game, int position) {
    return !room().PositionTaken[position] && !game.ChosenBy[position];
}

void drawPrompts(const GAMEDATA& game, int seat, int set) {
    const bool off = BlinkedOff(3);
    const INT32 w = game.ScreenWidth;
    DrawModelText(set, 0, (w - 208) / 2, 15, off ? "             " : "MOVE JOYSTICK", LargeFont, seat);
    DrawModelText(set, 15, (w - 144) / 2, 35, off ? "         " : "TO SELECT", LargeFont, seat);
    DrawModelText(set + 1, 0, (w - 208) / 2, 192, off ? "             " : "PRESS TRIGGER", LargeFont, seat);
    DrawModelText(set + 1, 15, (w - 160) / 2, 212, off ? "          " : "TO CONFIRM", LargeFont, seat);
}

void choose(GAMEDATA& game, int seat, SelectScreen& screen, int first) {
    const int position = screen.PointedPosition;
    screen.SelectPhase = Walking;
    screen.ChosenPosition = UINT8(position);
    room().PositionTaken[position] = 1;
    setSecondVoice(game, seat, position);
    game.ChosenBy[position] = UINT8(seat + 1);
    game.Select[seat].Character = position;
    HideAllText(seat);
    PaintSeatColours(room().Bodies[first + position].PartModels, consoleOf(game, seat));
}

void chooseStep(GAMEDATA& game, int seat, SelectScreen& screen, int first, int set) {
    if (screen.WaitRelease) screen.WaitRelease = triggerHeld(game, seat);
    for (int k = 0; k < kPositions; ++k) {
        const bool forward = k == screen.PointedPosition && positionFree(game, k);
        screen.Highlight[k] = forward ? kStepForward : 0;
        standAt(room().Bodies[first + k], {kRowX - screen.Highlight[k], kFirstY - kSpacing * FLOAT32(k), kFloorZ});
    }
    drawPrompts(game, seat, set);
    const auto& trackers = game.SeatTrackers[consoleOf(game, seat)];
    screen.PointedPosition = UINT8(PointedSelectPosition(trackers[1].az - trackers[0].az));
    if (screen.WaitRelease) return;
    if (triggerHeld(game, seat) && positionFree(game, screen.PointedPosition)) choose(game, seat, screen, first);
}

void walkStep(int seat, SelectScreen& screen, int first) {
    Body& chosen = room().Bodies[first + screen.ChosenPosition];
    if (!screen.OthersHidden) {
        for (int k = 0; k < kPositions; ++k)
            if (k != screen.ChosenPosition) HideBodyParts(room().Bodies[first + k], seat);
        screen.OthersHidden = 1;
    }
    screen.WalkPosition = chosen.PosePosition;
    screen.WalkTarget = kFront;
    if (MoveTowards(screen.WalkPosition, screen.WalkTarget, screen.WalkNext, FrameTime * kWalkSpeed)) {
        screen.SelectPhase = Presenting;
        screen.PresentStep = 0;
        return;
    }
    standAt(chosen, screen.WalkNext);
}

void showTarget(GAMEDATA& game, int seat, const Body& chosen) {
    const INT32 model = CurWorld().SelectHeads[seat][0];
    if (model < 0) return;
    const int console = consoleOf(game, seat);
    ModelEntry& entry = ModelAt(model);
    entry.model.id = ModelIdentifier(kTargetModels[console]);
    MatFromTwoAngles(entry.model.mat, 1.6f, 3.2f);
    entry.model.priority = kTargetPriority;
    const QRCVEC at = chosen.PosePosition;
    entry.model.mat.setRow(QRCMAT::Position, {at.x - 1000, at.y - 2700, at.z + 500});
    const PenColour pen = kSeatColourSets[console][1];
    SetModelPen(model, 0, pen.red, pen.green, pen.blue);
    game.ModelDirty[model] = kAllDirty;
    ShowModel(model, seat);
}

void presentStep(GAMEDATA& game, int seat, SelectScreen& screen, int first) {
    Body& chosen = room().Bodies[first + screen.ChosenPosition];
    chosen.Heading += FrameTime * kTurnSpeed;
    chosen.PoseHeading = chosen.Heading;
    PoseBody(chosen);
    SeatSelect& select = game.Select[seat];
    const PositionLook& look = kPositionLooks[screen.ChosenPosition];
    const ConsoleLook& console = kConsoleLooks[consoleOf(game, seat)];
    switch (screen.PresentStep) {
        case 0:
            PlayCD(look.nameTrack, seat);
            select.SelectTime = Now + kTrackLength[look.nameTrack];
            screen.PromptLines[0].fill(0);
            std::ranges::copy(look.name, screen.PromptLines[0].begin());
            HideAllText(seat);
            DrawModelText(console.nameSet, 0, 165, 32, screen.PromptLines[0].data(), LargeFont, seat);
            screen.PresentStep = 1;
            return;
        case 1:
            if (Now <= select.SelectTime) return;
            PlayCD(console.track, seat);
            select.SelectTime = Now + kTrackLength[console.track];
            showTarget(game, seat, chosen);
            screen.PresentStep = 3;
            return;
        case 3:
            if (Now <= select.SelectTime) return;
            PlayCD(kAfterTargetTrack, seat);
            select.SelectTime = Now + kTrackLength[kAfterTargetTrack];
            screen.PresentStep = 4;
            return;
        default:
            if (Now <= select.SelectTime) return;
            HideModel(CurWorld().SelectHeads[seat][0], seat);
            screen.SelectRunning = 0;
            select.SelectStage = kPresentedStage;
            HideBodyParts(chosen, seat);
            HideAllText(seat);
            return;
    }
}

// The other seats of the game still choosing see that the character has gone.
void markTaken(GAMEDATA& game, int seat, int character) {
    const World& world = CurWorld();
    const Rgb colour = PlayerColours[seat];
    for (int other = 0; other < kSeats; ++other) {
        if (!(game.SeatFlags[other] & SeatInGame)) continue;
        if (!CameraMachine && game.Select[other].SelectStage >= kChosenElsewhereStage) continue;
        const INT32 head = world.SelectHeads[other][character];
        if (head < 0) continue;
        SetModelPen(head, 0, colour.red, colour.green, colour.blue);
        if (!CameraMachine) ModelAt(head).model.mat.m[3][2] = -13000;  // the taken head drops
        game.ModelDirty[head] |= PIX_MODEL_POSITION | PIX_MODEL_PENS;
        if (CameraMachine) ShowModel(head, -1);
    }
}

void showChoiceHere(GAMEDATA& game, int seat, int character) {
    const World& world = CurWorld();
    const auto& heads = world.SelectHeads[seat];
    const Rgb colour = PlayerColours[seat];
    const QRCVEC at = BodyAt(seat).BodyPos;
    if (const INT32 head = heads[0]; head >= 0) {
        ModelEntry& entry = ModelAt(head);
        entry.model.id = ModelIdentifier(kPositionLooks[character].head);
        entry.model.mat.setRow(QRCMAT::Position, {at.x, at.y, -11500});
        SetModelPen(head, 0, colour.red, colour.green, colour.blue);
        game.ModelDirty[head] |= PIX_MODEL_ID | PIX_MODEL_POSITION | PIX_MODEL_PENS;
        ShowModel(head, seat);
    }
    if (const INT32 target = heads[1]; target >= 0) {
        ModelEntry& entry = ModelAt(target);
        MatSetRotateX(entry.model.mat, -kPi / 2);
        entry.model.id = ModelIdentifier(kTargetModels[seat]);
        entry.model.mat.setRow(QRCMAT::Position, {at.x, at.y - 1800, -15500});
        SetModelPen(target, 0, colour.red, colour.green, colour.blue);
        game.ModelDirty[target] |= PIX_MODEL_ID | PIX_MODEL_MATRIX | PIX_MODEL_PENS;
    }
    for (int k = 1; k < kPositions; ++k) HideModel(heads[k], seat);
    const std::string_view name = kPositionLooks[character].name;
    const std::string text(name);
    DrawModelText(3, 10 * character, (game.ScreenWidth - 8 * INT32(name.size())) / 2, game.ScreenHeight / 2,
                  text.c_str(), SmallFont, seat);
}

}  // namespace

INT32 MoveTowards(const QRCVEC& from, const QRCVEC& to, QRCVEC& out, FLOAT32 step) {
    const QRCVEC way = to - from;
    const FLOAT32 distance = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
    if (distance <= 0) {  // already there: no way to step along
        out = from;
        return 1;
    }
    const FLOAT32 scale = step / distance;
    out = {from.x + way.x * scale, from.y + way.y * scale, from.z + way.z * scale};
    return distance < step ? 1 : 0;
}

INT32 PointedSelectPosition(FLOAT32 handLessHead) {
    FLOAT32 a = std::fmod(handLessHead + 16 * kPi, 2 * kPi);
    if (a > kPi) a -= 2 * kPi;
    a = std::clamp(a, -kPointLimit, kPointLimit);
    return 3 - INT32(std::trunc(std::fmod(a + 8 * kPi + kPi / 4, kPi / 2) * 8 / kPi));
}

void BuildSelectBodies() {
    GAMEDATA& game = *CurGame;
    for (int i = 0; i < kSelectBodies; ++i) {
        const int position = i % kPositions;
        Body& body = room().Bodies[i];
        body = Body{};
        for (int part = 0; part < kParts; ++part) {
            const BodyPart& entry = kBodyParts[part];
            std::string_view file = entry.model;
            if (part == kChestPart) file = kPositionLooks[position].chest;
            if (part == kHeadPart) file = kPositionLooks[position].head;
            const int model = AllocModel(ModelIdentifier(file), entry.name);
            if (model != kNoEntry) body.PartModels[part] = model;
        }
        body.MainModel = INT16(body.PartModels[kHipsPart]);
        body.HeadModel = INT16(body.PartModels[kHeadPart]);
        body.GunModel = INT16(body.PartModels[kGunPart]);
        body.BodyClass = 0;
        body.Action = Stand;
        body.AnimTime = 0;
        body.AnimSpeed = 0;
        body.Speed = kStartSpeed;
        body.BoostEndTime = kNoBoost;
        body.BodyPos = BodyAt(position).BodyPos;
        if (body.MainModel >= 0) ModelAt(body.MainModel).model.mat.setRow(QRCMAT::Position, body.BodyPos);
        PaintSeatColours(body.PartModels, position);
    }
    game.BodiesBuilt = 1;
}

INT32 SelectRunning(INT32 seat) { return room().Screens[seat & 3].SelectRunning; }

void ResetSelect(INT32 seat) {
    SelectScreen& screen = room().Screens[seat];
    screen.SelectActive = 0;
    screen.OthersHidden = 0;
    screen.SelectRunning = 1;
    screen.SelectPhase = Choosing;
    screen.WaitRelease = 1;
    room().PositionTaken.fill(0);
}

void SelectCharacterScreen(INT32 seat) {
    GAMEDATA& game = *CurGame;
    SelectScreen& screen = room().Screens[seat];
    const int first = onSecondUnit(game, seat) ? kPositions : 0;
    const int set = onSecondUnit(game, seat) ? 2 : 0;
    if (!screen.SelectActive) return openScreen(seat, screen, first);
    switch (screen.SelectPhase) {
        case Choosing: return chooseStep(game, seat, screen, first, set);
        case Walking: return walkStep(seat, screen, first);
        default: return presentStep(game, seat, screen, first);
    }
}

// A seat that has not chosen when its time runs out is given the position it points at, or else the first free.
void SelectAtDeadline(INT32 seat) {
    GAMEDATA& game = *CurGame;
    SelectScreen& screen = room().Screens[seat];
    if (!screen.SelectActive || screen.SelectPhase != Choosing) return;
    int position = screen.PointedPosition;
    for (int k = 0; k < kPositions && !positionFree(game, position); ++k) position = k;
    if (!positionFree(game, position)) return;
    screen.PointedPosition = UINT8(position);
    choose(game, seat, screen, onSecondUnit(game, seat) ? kPositions : 0);
}

void SelectCharacter(INT32 seat, INT32 character) {
    GAMEDATA& game = *CurGame;
    if (seat < 0 || seat >= kSeats || character < 0 || character >= kCharacters) return;
    HideTextSet(0, seat);
    HideTextSet(1, seat);
    game.Select[seat].Character = character;
    game.ChosenBy[character] = UINT8(seat + 1);
    game.Select[seat].SelectStage = kChosenElsewhereStage;
    game.Select[seat].SelectTime = Now;
    DebugPrint("Selectchar Pl:%i Ch:%i  Chosen = %i %i %i %i  \n", seat, character, game.ChosenBy[0], game.ChosenBy[1],
               game.ChosenBy[2], game.ChosenBy[3]);
    setSecondVoice(game, seat, character);
    retype(BodyAt(seat).PartModels[kHeadPart], kPositionLooks[character].head);
    markTaken(game, seat, character);
    if (!CameraMachine) showChoiceHere(game, seat, character);
}

}  // namespace plh
