#include "games/PLH/play/finale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/PLH/core/animation.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/core/hiscores.h"
#include "games/PLH/core/link_out.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/settings.h"
#include "games/PLH/play/scores.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/scene/speech.h"
#include "games/PLH/world/grid.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/matrices.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/movement.h"
#include "games/PLH/world/resources.h"
#include "games/PLH/world/views.h"

namespace plh {
namespace {

// The finale's steps, as GameOver counts them: a time-out starts at the scoreboard, the last level at the pictures.
enum FinaleState : UINT8 {
    Scoreboard = TimeRanOut,
    Winner = 2,
    Pictures = LastLevelDone,
    Statue = 4,
    NameEntry = 5,
    CameraWaits = 10,
};

constexpr INT32 kStatueBias = 199950;
constexpr INT32 kPointerBias = 200200;
constexpr int kHeadPart = 2, kHandPart = 5;
constexpr int kEventShutter = 136, kEventLowComment = 133, kEventHighComment = 131;
constexpr int kEventKeyClick = 130, kEventNameDone = 119;
constexpr INT32 kClosingTrack = TrackFarewell;
constexpr INT32 kLowCommentScore = 5000;
constexpr INT16 kUnranked = 1000;
constexpr INT16 kNoEndYet = -600;
constexpr INT32 kLatestEnd = -1799;
constexpr FLOAT32 kEntrySeconds = 45;  // the count-down shows TimeLeft + 45
constexpr FLOAT32 kKeyRepeat = 0.5f;

constexpr int kKeys = 32, kKeysInRow = 8;
constexpr int kSpaceKey = 29, kRubOutKey = 30, kEndKey = 31, kNoKey = -1;
constexpr int kCountDownSlot = 32, kNameSlot = 34, kPointerSlot = 38;
constexpr char kPointerGlyph = 16;
// The keys' faces: the marks, then the large font's symbols for space, rub-out and end.
constexpr char kKeyFaces[kKeys + 1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!-?\2\1\3";
constexpr CHAR kUnderline = '_', kTyped = '-';

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr FLOAT32 kAcrossLimit = 0.7834396f, kUpLimit = 0.3922088f;  // just inside pi/4 and pi/8

PIXBITMAP& textRecord(int set, int slot) { return Hud.endScoreGlyphs[set][slot]; }
void bitmapChanged(INT32 model) {
    if (model >= 0) CurGame->ModelDirty[model] |= PIX_MODEL_DATA;
}

void showPicture(INT32 model, PIXBITMAP& record, INT32 bitmap, INT32 who) {
    if (model < 0) return;
    record.bitmap = bitmap;
    record.update = PIX_UPDATE_ALL;
    bitmapChanged(model);
    ShowModel(model, who);
}

bool hasConsole(const GAMEDATA& game, int seat) { return game.Console[seat] != kNoConsole; }

// The level behind the scoreboard is taken away, cell by cell.
void hideLevel() {
    World& world = CurWorld();
    for (int section = 0; section < world.SectionCount; ++section) {
        MapCell& cell = world.MapCells[world.Sections[section].cell];
        if (!cell.Visible[0]) continue;
        for (int seat = 0; seat < kSeats; ++seat) ShowCellModels(cell, seat, false);
        cell.Visible[0] = 0;
    }
}

void showScoreboard(GAMEDATA& game) {
    DebugPrint("\nShowing ScoreBoard2 bitmap background \n");
    showPicture(LevelEffects().endScoreBackground, Hud.endScoreBackground, Hud.endScoreBackground.bitmap, -1);
    HideAllText(-1);
    ShowPositions(1);
    for (int seat = 0; seat < kSeats; ++seat) {
        if (hasConsole(game, seat) && LevelEffects().aimMarkers >= 0) HideModel(LevelEffects().aimMarkers + seat, seat);
        SetBodyAnim(BodyAt(seat), Stand);
    }
    hideLevel();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!hasConsole(game, seat)) continue;
        HideSeatHud(seat);
        if (LevelEffects().fotoFlashes < 0) continue;
        Hud.photoFlashes[seat].transparency = 0;
        showPicture(LevelEffects().fotoFlashes + seat, Hud.photoFlashes[seat], Hud.photoFlashes[seat].bitmap, seat);
    }
}

void showPictures(GAMEDATA& game) {
    HideModel(LevelEffects().endScoreBackground, -1);
    showPicture(LevelEffects().endGame, Hud.endGame, Spare.finale1, -1);
    game.FinaleShown = game.FinaleSpoken = 0;
    HideAllText(-1);
    HideModel(LevelEffects().winDollar, -1);
    PlayScoreComment(game.BankedScore[game.LeaderSeat & 3]);
}

// The winner turns to grey stone, with the head of the character's statue and a plain hand.
void makeStatue(GAMEDATA& game) {
    static constexpr std::array<std::string_view, kCharacters> kStatueHeads{"head1M", "head2M", "head3M", "head4M"};
    Body& body = BodyAt(game.LeaderSeat & 3);
    const auto retype = [&](int part, std::string_view model) {
        const INT32 entry = body.PartModels[part];
        if (entry < 0 || entry >= kModelEntries) return;
        ModelAt(entry).model.id = ModelIdentifier(model);
        game.ModelDirty[entry] |= PIX_MODEL_ID;
    };
    retype(kHeadPart, kStatueHeads[game.Select[game.LeaderSeat & 3].Character & 3]);
    retype(kHandPart, "prhand");
    for (const INT32 part : body.PartModels) {
        if (part < 0 || part >= kModelEntries) continue;
        for (int pen = 0; pen < int(kStatuePens.size()); ++pen)
            SetModelPen(part, pen, kStatuePens[pen].red, kStatuePens[pen].green, kStatuePens[pen].blue);
    }
}

void photoFlash(GAMEDATA& game) {
    if (LevelEffects().fotoFlashes < 0) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        const INT32 model = LevelEffects().fotoFlashes + seat;
        if (game.TimeLeft <= -17.0f) {
            HideModel(model, -1);
            continue;
        }
        PIXBITMAP& record = Hud.photoFlashes[seat];
        record.transparency = UINT16(std::trunc((game.TimeLeft + 17) * 255));
        record.update = PIX_UPDATE_ALL;
        bitmapChanged(model);
        for (int viewer = 0; viewer < kSeats; ++viewer)
            if (hasConsole(game, viewer)) ShowModel(model, viewer);
    }
}

void statueStep(GAMEDATA& game, INT32 secs) {
    if (game.TimeLeft <= -16.0f) {
        if (!game.FinaleShown) {
            game.FinaleShown = 1;
            PlayPlayerSound(game.SoundNumbers[kEventShutter], kEverySeat);
            showPicture(LevelEffects().endGame, Hud.endGame, Spare.finale2, -1);
            makeStatue(game);
        }
        photoFlash(game);
    }
    if (game.TimeLeft <= -21.0f && !game.FinaleSpoken) {
        game.FinaleSpoken = 1;
        const bool low = game.BankedScore[game.LeaderSeat & 3] <= kLowCommentScore;
        PlayPlayerSound(game.SoundNumbers[low ? kEventLowComment : kEventHighComment], kEverySeat);
    }
    if (secs >= -20) return;
    if (CameraMachine) {
        game.HiscoreEntry.fill(0);
        game.GameOver = CameraWaits;
        HideModel(LevelEffects().endScoreBackground, -1);
        showPicture(LevelEffects().endGame, Hud.endGame, Spare.titleScreen, -1);
        return;
    }
    game.HiscoreEndSecs = kNoEndYet;
    StartHiscoreEntry();
    game.GameOver = NameEntry;
}

bool entryDone(const GAMEDATA& game, INT32 secs) {
    if (secs < kLatestEnd) return true;
    for (int seat = MachineBase; seat < MachineBase + kUnits; ++seat)
        if (game.HiscoreEntry[seat] == 1) return false;
    return secs <= game.HiscoreEndSecs;
}

// Every name typed here goes into its place; an untyped letter stays a mark.
void storeNames(const GAMEDATA& game) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const INT16 rank = game.HiscoreRank[seat];
        if (!game.HiscoreEntry[seat] || rank < 0 || rank >= kHiscoreEntries) continue;
        std::array<CHAR, 4> name = game.HiscoreName[seat];
        for (CHAR& c : name)
            if (c == kUnderline) c = kTyped;
        HiscoreTable[rank].name = SealedName(name);
    }
}

void endGame(GAMEDATA& game) {
    if (game.NetworkGame) {
        if (IsSlave) {
            QueueCode(CodeFinaleDone);
            game.LevelFlag8 = 1;
            return;
        }
        if (!game.LevelFlag8) return;
        QueueCode(CodeGameFinished);
    } else if (CameraFitted) {
        QueueCode(CodeGameFinished);
    }
    game.GameFinished = 1;
}

void nameEntryStep(GAMEDATA& game, INT32 secs) {
    if (CameraMachine) return;
    if (!entryDone(game, secs)) return UpdateHiscoreEntry();
    storeNames(game);
    endGame(game);
}

// From the pictures on, every seat looks at the statue, which stands in front of everything.
void lookAtStatue(GAMEDATA& game) {
    const int leader = game.LeaderSeat & 3;
    const QRCVEC at = BodyAt(leader).BodyPos;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (CameraMachine ? seat != game.DebugEntity : !game.seatActive(seat)) continue;
        SeatScene& scene = SeatOf(seat);
        MatFromQuarterTurn(scene.SeatView.mat, 2);
        scene.SeatView.mat.setRow(QRCMAT::Position, {at.x, at.y + 4000, at.z + 400});
        scene.SeatView.update = PIX_UPDATE_ALL;
        const bool secondUnit = !CameraMachine && unitOfConsole(game.Console[seat]) == 1;
        PIX_SetView(secondUnit ? PIX_VIEW2 : PIX_VIEW1, &scene.SeatView);
        scene.TargetFov = 60;
        scene.SeatWindow.fov = 60.0f;
        scene.SeatWindow.update = PIX_WINDOW_FOV;
        PIX_SetWindow(secondUnit ? PIX_WINDOW2 : PIX_WINDOW1, &scene.SeatWindow);
    }
    Body& body = BodyAt(leader);
    const ManType* type = isIndex(body.ManType, kManTypes) ? ManTypes[body.ManType].get() : nullptr;
    for (int part = 0; type && part < type->PartCount; ++part) {
        const INT32 model = body.PartModels[part];
        if (model < 0 || model >= kModelEntries) continue;
        ModelAt(model).sortBias = kStatueBias;
        ModelAt(model).model.priority = kStatueBias;
        game.ModelDirty[model] = kAllDirty;
    }
    for (auto& key : CurModels().SectionKey) key.fill(0);
    SetBodyAnim(body, Stand);
    if (CameraMachine && game.GameOver == CameraWaits)
        HideBodyParts(body, -1);
    else
        ShowBodyParts(body, -1);
}

// Key k of the keyboard, in its place or magnified under the pointer.
void placeKey(int seat, int key, bool magnified) {
    const int row = key / kKeysInRow, column = key % kKeysInRow;
    PIXBITMAP& record = textRecord(seat, key);
    const INT16 grow = magnified ? 8 : 0;
    record.dstx = INT16(84 + 24 * column - grow);
    record.dsty = INT16(108 + 24 * row - grow);
    record.dstdx = record.dstdy = magnified ? 32.0f : 16.0f;
    record.update = PIX_UPDATE_ALL;
    bitmapChanged(TextModel(seat, key));
}

FLOAT32 aroundZero(FLOAT32 angle) {
    angle = std::fmod(angle + 16 * kPi, 2 * kPi);
    return angle > kPi ? angle - 2 * kPi : angle;
}

}  // namespace

PointerPlace HiscorePointer(FLOAT32 across, FLOAT32 up) {
    const FLOAT32 a = std::clamp(aroundZero(across), -kAcrossLimit, kAcrossLimit);
    const FLOAT32 e = std::clamp(aroundZero(up), -kUpLimit, kUpLimit);
    const FLOAT32 x = std::fmod(a + 8 * kPi + kPi / 4, kPi / 2) - kPi / 4;
    const FLOAT32 y = std::fmod(e + 8 * kPi + kPi / 8, kPi / 4) - kPi / 8;
    PointerPlace place{168 - INT32(std::trunc(x * 384 / kPi)), 144 - INT32(std::trunc(y * 384 / kPi)), kNoKey};
    const INT32 column = place.x / 24 - 3, row = place.y / 24 - 4;
    if (column >= 0 && column < kKeysInRow && row >= 0 && row < 4) place.key = kKeysInRow * row + column;
    return place;
}

void TypeHiscoreKey(std::array<CHAR, 4>& name, INT32& letters, INT32 key) {
    if (key >= 0 && key < kSpaceKey && letters < 3) {
        name[letters++] = kKeyFaces[key];
    } else if (key == kSpaceKey && letters < 3) {
        name[letters++] = ' ';
    } else if (key == kRubOutKey && letters > 0) {
        name[--letters] = kUnderline;
    }
}

void ShowScoreboard2(INT32 secs) {
    GAMEDATA& game = *CurGame;
    switch (game.GameOver) {
        case Scoreboard:
            if (secs >= -5) break;
            showScoreboard(game);
            game.GameOver = Winner;
            break;
        case Winner:
            if (secs >= -10) break;
            AnnounceWinner();
            game.GameOver = Pictures;
            break;
        case Pictures:
            if (secs >= -13) break;
            showPictures(game);
            game.GameOver = Statue;
            break;
        case Statue: statueStep(game, secs); break;
        case NameEntry: nameEntryStep(game, secs); break;
        default: break;
    }
    if (game.GameOver == Winner || game.GameOver == Pictures) ShowPositions(0);
    if (game.GameOver >= Pictures) lookAtStatue(game);
}

namespace {

// Each seat of the game, also one at the other PC, climbs into the table by its banked score.
void rankSeats(GAMEDATA& game) {
    for (int seat = 0; seat < kSeats; ++seat) {
        game.HiscoreRank[seat] = kUnranked;
        if (!(game.SeatFlags[seat] & SeatInGame)) continue;
        const INT16 rank = RankIntoTable(HiscoreTable, game.BankedScore[seat]);
        // Every entry from the new one's place down moved one place, those typed for earlier seats too.
        for (int earlier = 0; earlier < seat; ++earlier)
            if (game.HiscoreRank[earlier] >= rank && game.HiscoreRank[earlier] < kNotPlaced)
                ++game.HiscoreRank[earlier];
        game.HiscoreRank[seat] = rank;
    }
}

// The keyboard, the count-down, the empty name and the pointer, in the seat's own text set.
void openNameEntry(GAMEDATA& game, int seat) {
    PlayPlayerSound(game.SoundNumbers[EventHighScore], seat);
    ShowModel(LevelEffects().endScoreBackground, seat);
    HideModel(LevelEffects().endGame, seat);
    for (int key = 0; key < kKeys; ++key) {
        const char face[] = {kKeyFaces[key], 0};
        DrawModelText(seat, key, 84 + 24 * (key % kKeysInRow), 108 + 24 * (key / kKeysInRow), face, LargeFont, seat);
    }
    DrawModelText(seat, kCountDownSlot, 160, 60, "99", LargeFont, seat);
    game.HiscoreName[seat] = {kUnderline, kUnderline, kUnderline, 0};
    game.HiscoreLetters[seat] = 0;
    DrawModelText(seat, kNameSlot, 152, 204, game.HiscoreName[seat].data(), LargeFont, seat);
    const char pointer[] = {kPointerGlyph, 0};
    DrawModelText(seat, kPointerSlot, 144, 40, pointer, LargeFont, seat);
    if (const INT32 model = TextModel(seat, kPointerSlot); model >= 0) ModelAt(model).sortBias = kPointerBias;
}

}  // namespace

void StartHiscoreEntry() {
    GAMEDATA& game = *CurGame;
    HideAllText(-1);
    HideModel(LevelEffects().winDollar, -1);
    CurModels().ViewLimit = 64;
    rankSeats(game);
    const INT32 secs = INT32(std::trunc(game.TimeLeft));
    for (int seat = 0; seat < kSeats; ++seat) {
        const bool entering = game.seatActive(seat) && game.HiscoreRank[seat] < kHiscoreEntries;
        game.HiscoreEntry[seat] = entering ? 1 : 0;
        if (entering) {
            openNameEntry(game, seat);
            continue;
        }
        HideModel(LevelEffects().endScoreBackground, seat);
        ShowModel(LevelEffects().endGame, seat);
        PlayCD(kClosingTrack, seat);
        game.HiscoreEndSecs = INT16(std::trunc(FLOAT32(secs) - kTrackLength[kClosingTrack] - 1.0f));
    }
}

namespace {

void drawCountDown(int seat, INT32 n) {
    const INT32 shown = std::clamp(n, 0, 99);  // a count-down past 0 ends the entry in this tick; it shows 00
    const char digits[] = {char('0' + shown / 10), char('0' + shown % 10), 0};
    DrawModelText(seat, kCountDownSlot, 160, 60, digits, LargeFont, seat);
}

void blinkNextLetter(const GAMEDATA& game, int seat) {
    const INT32 letters = game.HiscoreLetters[seat];
    if (letters >= 3) return;
    PIXBITMAP& record = textRecord(seat, kNameSlot + letters);
    const bool shown = !BlinkedOff(0);
    record.srcx = shown ? 496 : 0;
    record.srcy = shown ? 32 : 16;
    record.update = PIX_UPDATE_ALL;
    bitmapChanged(TextModel(seat, kNameSlot + letters));
}

void finishEntry(GAMEDATA& game, int seat) {
    game.HiscoreEntry[seat] = 2;
    HideTextSet(seat, -1);
    HideModel(LevelEffects().endScoreBackground, seat);
    ShowModel(LevelEffects().endGame, seat);
    PlayPlayerSound(game.SoundNumbers[kEventNameDone], seat);
    PlayCD(kClosingTrack, seat);
    game.HiscoreEndSecs = INT16(std::trunc(std::trunc(game.TimeLeft) - kTrackLength[kClosingTrack] - 1.0f));
}

void updateEntry(GAMEDATA& game, int seat) {
    for (int key = 0; key < kKeys; ++key) placeKey(seat, key, false);
    const INT8 console = game.Console[seat];
    const auto& trackers = game.SeatTrackers[console & 3];
    const PointerPlace pointer = HiscorePointer(trackers[1].az - trackers[0].az, trackers[1].el - trackers[0].el);
    PIXBITMAP& record = textRecord(seat, kPointerSlot);
    record.dstx = INT16(pointer.x);
    record.dsty = INT16(pointer.y);
    record.update = PIX_UPDATE_ALL;
    bitmapChanged(TextModel(seat, kPointerSlot));
    if (pointer.key != kNoKey) placeKey(seat, pointer.key, true);
    blinkNextLetter(game, seat);
    const INT32 n = INT32(std::trunc(game.TimeLeft + kEntrySeconds));
    drawCountDown(seat, n);
    const bool outOfTime = n < 0;
    const bool pressed = Now > game.NextShotTime[seat] && (game.seatButtons(seat) & (TriggerBit | MoveBit)) != 0;
    if (!outOfTime && !pressed) return;
    game.NextShotTime[seat] = Now + kKeyRepeat;
    PlayPlayerSound(game.SoundNumbers[kEventKeyClick], seat);
    const INT32 key = outOfTime ? kEndKey : pointer.key;
    if (key == kEndKey) {
        finishEntry(game, seat);
    } else {
        TypeHiscoreKey(game.HiscoreName[seat], game.HiscoreLetters[seat], key);
    }
    if (game.HiscoreEntry[seat] == 1)
        DrawModelText(seat, kNameSlot, 152, 204, game.HiscoreName[seat].data(), LargeFont, seat);
}

}  // namespace

void UpdateHiscoreEntry() {
    GAMEDATA& game = *CurGame;
    for (int seat = 0; seat < kSeats; ++seat)
        if (game.HiscoreEntry[seat] == 1 && game.Console[seat] != kNoConsole) updateEntry(game, seat);
}

}  // namespace plh
