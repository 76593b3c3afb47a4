#include "games/PLH/play/scores.h"

#include <cmath>

#include "games/PLH/core/animation.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/matrices.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/movement.h"
#include "games/PLH/world/views.h"
#include "pc/format.h"

namespace plh {
namespace {

constexpr INT32 kTextBias = 200100;
constexpr INT32 kLeaderBias = 199950;
constexpr INT16 kGlyphHeight = 16;
constexpr UINT16 kLargeMode = 20, kSmallMode = 4;
constexpr INT32 kNeverLowest = 32000;
constexpr INT32 kSafeScorePerLevel = 1250;
constexpr FLOAT32 kScrollPerSecond = 60.0f;
constexpr INT32 kMessageWidth = 208;  // 13 cells of the large font

struct Glyph {
    INT16 x, y, width;
};

// The large font's 32 x 8 cells; a code below 16 names one of its symbols, the cell before it.
Glyph largeGlyph(UINT8 c) {
    const int code = c < 16 ? c - 1 : c;
    return {INT16((code % 32) * 16), INT16(((code / 32) % 8) * 16), 16};
}

// The small font: digits, capitals and "$" 8 wide, the seats' badges 16, the characters' portraits 48.
Glyph smallGlyph(UINT8 c) {
    if (c >= '0' && c <= '9') return {INT16(8 * (c - '0')), 0, 8};
    if (c >= 'A' && c <= 'Z') return {INT16(8 * (c - 'A')), 16, 8};
    if (c == '$') return {96, 0, 8};
    if (c >= 5 && c <= 8) return {INT16(16 * c + 64), 0, 16};
    if (c >= 1 && c <= 4) return {INT16(48 * (c - 1)), 32, 48};
    return {128, 0, 8};
}

bool textSetsMade() { return LevelEffects().endScores >= 0; }

// The seat's table row: everyone sees it, but in every fourth tick the seat itself does not, so its own row blinks.
INT32 rowViewers(const GAMEDATA& game, int seat) {
    if (CameraMachine || game.TickCount % 4 != 0) return -1;
    return -(seat + 2);
}

void drawHeading(const GAMEDATA& game) {
    if (game.GameOver || game.Level >= kLastLevel) {
        DrawModelText(0, 0, 116, 50, " FINAL POSITIONS", SmallFont, -1);
        return;
    }
    DrawModelText(0, 0, 116, 50, "CURRENT POSITIONS", SmallFont, -1);
    DrawModelText(0, 20, 132, 68, pc::format("AFTER LEVEL %i", game.Level).c_str(), SmallFont, -1);
}

void placeWinDollar(GAMEDATA& game, INT32 y) {
    const int model = LevelEffects().winDollar;
    if (model < 0) return;
    Hud.winDollar.dstx = 202;
    Hud.winDollar.dsty = INT16(y - 4);
    Hud.winDollar.update = PIX_UPDATE_ALL;
    game.ModelDirty[model] |= PIX_MODEL_DATA;
    ShowModel(model, -1);
}

void drawRow(GAMEDATA& game, int rank, int seat, INT32 announce) {
    const INT32 y = 100 + 24 * rank;
    const INT32 viewers = rowViewers(game, seat);
    const char portrait[] = {char(game.Select[seat].Character + 1), 0};
    const char badge[] = {char(seat + 5), 0};
    DrawModelText(1, 16 + rank, 116, y, portrait, SmallFont, viewers);
    DrawModelText(1, 20 + rank, 174, y, badge, SmallFont, -1);
    DrawModelText(2, 8 * rank, 232, y, pc::format("$%i", game.BankedScore[seat]).c_str(), SmallFont, viewers);
    if (!game.GameOver && seat + 1 == game.LevelWinner) placeWinDollar(game, y);
    if (announce && game.seatActive(seat)) PlayPlayerSound(game.SoundNumbers[EventFirstPlace + rank], seat);
    if (rank == 0) game.LeaderSeat = INT8(seat);
}

// Every active seat's view turns to the leader, who stands in front of everything else.
void viewLeader(GAMEDATA& game) {
    const int leader = game.LeaderSeat;
    const QRCVEC at = BodyAt(leader).BodyPos;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!game.seatActive(seat)) continue;
        SeatScene& scene = SeatOf(seat);
        MatFromQuarterTurn(scene.SeatView.mat, 2);
        scene.SeatView.mat.setRow(QRCMAT::Position, {at.x, at.y + 5000, at.z});
        scene.SeatView.update = PIX_UPDATE_ALL;
        PIX_SetView(UINT32(game.Console[seat] - MachineBase + 1), &scene.SeatView);
        scene.TargetFov = 60;
        scene.SeatWindow.fov = 60.0f;
        scene.SeatWindow.update = PIX_WINDOW_FOV;
        const bool secondUnit = !CameraMachine && unitOfConsole(game.Console[seat]) == 1;
        PIX_SetWindow(secondUnit ? PIX_WINDOW2 : PIX_WINDOW1, &scene.SeatWindow);
    }
    Body& body = BodyAt(leader);
    body.Heading = 0;
    ShowBodyParts(body, -1);
    const ManType* type = isIndex(body.ManType, kManTypes) ? ManTypes[body.ManType].get() : nullptr;
    for (int part = 0; type && part < type->PartCount; ++part) {
        const INT32 model = body.PartModels[part];
        if (model < 0 || model >= kModelEntries) continue;
        ModelAt(model).sortBias = kLeaderBias;
        game.ModelDirty[model] = kAllDirty;
    }
    if (body.BodySection >= 0 && body.BodySection < kMostSections) CurModels().SectionKey[body.BodySection].fill(0);
}

INT32 characterOf(const GAMEDATA& game, int seat) { return game.Select[seat & 3].Character & 3; }

}  // namespace

bool BlinkedOff(INT32 quarter) { return INT32(std::trunc(Now * 4)) % 4 == quarter; }

INT32 TextModel(INT32 set, INT32 slot) {
    if (!textSetsMade() || set < 0 || set >= kTextSets || slot < 0 || slot >= kTextSlots) return -1;
    return LevelEffects().endScores + set * kTextSlots + slot;
}

INT32 DrawModelText(INT32 set, INT32 slot, INT32 x, INT32 y, const char* text, INT32 font, INT32 seat) {
    if (!textSetsMade() || set < 0 || set >= kTextSets || slot < 0) return slot;
    GAMEDATA& game = *CurGame;
    for (const char* c = text; *c != 0 && slot < kTextSlots; ++c, ++slot) {
        const UINT8 code = UINT8(*c);
        const Glyph glyph = font == LargeFont ? largeGlyph(code) : smallGlyph(code);
        PIXBITMAP& record = Hud.endScoreGlyphs[set][slot];
        record.mode = font == LargeFont ? kLargeMode : kSmallMode;
        record.bitmap = font == LargeFont ? Spare.titleText : Spare.scoreText;
        record.srcx = glyph.x;
        record.srcy = glyph.y;
        record.srcdx = glyph.width;
        record.srcdy = kGlyphHeight;
        record.dstx = INT16(x);
        record.dsty = INT16(y);
        record.dstdx = FLOAT32(glyph.width);
        record.dstdy = FLOAT32(kGlyphHeight);
        record.update = PIX_UPDATE_ALL;
        const INT32 model = TextModel(set, slot);
        ModelAt(model).sortBias = kTextBias;
        game.ModelDirty[model] |= PIX_MODEL_DATA;
        ShowModel(model, seat);
        x += glyph.width;
    }
    return slot;
}

void HideTextSlots(INT32 set, INT32 first, INT32 count, INT32 seat) {
    for (INT32 slot = first; slot < first + count; ++slot)
        if (const INT32 model = TextModel(set, slot); model >= 0) HideModel(model, seat);
}

void HideTextSet(INT32 set, INT32 seat) { HideTextSlots(set, 0, kTextSlots, seat); }

void HideAllText(INT32 seat) {
    for (INT32 set = 0; set < kTextSets; ++set) HideTextSet(set, seat);
}

void ShowPositions(INT32 announce) {
    GAMEDATA& game = *CurGame;
    HideTextSlots(1, 16, 4, -1);
    HideTextSet(2, -1);
    drawHeading(game);
    static constexpr const char* kPlaces[] = {"1ST", "2ND", "3RD", "4TH"};
    for (int rank = 0; rank < kSeats; ++rank)
        DrawModelText(1, 4 * rank, 78, 100 + 24 * rank, kPlaces[rank], SmallFont, -1);
    std::array<bool, kSeats> taken{};
    for (int rank = 0; rank < kSeats; ++rank) {
        int best = -1;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (taken[seat]) continue;
            if (best < 0 || game.BankedScore[seat] >= game.BankedScore[best]) best = seat;  // the later seat on a tie
        }
        taken[best] = true;
        drawRow(game, rank, best, announce);
    }
}

void AnnounceWinner() {
    GAMEDATA& game = *CurGame;
    if (game.Level >= kLastLevel || game.GameOver) {
        static constexpr INT32 kNightsWinner[kCharacters] = {NightWinnerJim, NightWinnerEddy, NightWinnerHoagie,
                                                             NightWinnerClaudia};
        DebugPrint("Tonight's winner...\n");
        PlayCD(kNightsWinner[characterOf(game, game.LeaderSeat)], kEverySeat);
        viewLeader(game);
        return;
    }
    static constexpr INT32 kLevelWinner[kCharacters] = {LevelWinnerJim, LevelWinnerEddy, LevelWinnerHoagie,
                                                        LevelWinnerClaudia};
    DebugPrint("Level winner...\n");
    if (game.LevelWinner < 1 || game.LevelWinner > kSeats) return;
    PlayCD(kLevelWinner[characterOf(game, game.LevelWinner - 1)], kEverySeat);
}

void KnockOutLowest() {
    GAMEDATA& game = *CurGame;
    game.KnockedOutSeat = 0;
    if (game.Level <= 2 || game.Level >= kLastLevel) return;
    INT32 lowest = kNeverLowest;
    int lowestSeat = -1, inGame = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!(game.SeatFlags[seat] & SeatInGame)) continue;
        ++inGame;
        if (game.BankedScore[seat] < lowest) lowest = game.BankedScore[seat], lowestSeat = seat;
    }
    if (inGame < 2 || lowestSeat < 0 || lowest >= game.Level * kSafeScorePerLevel) return;
    if (lowestSeat + 1 == game.LevelWinner) return;
    game.KnockedOutSeat = INT8(lowestSeat + 1);
    DebugPrint("\a\a\a\a\aKNOCKING OUT PLAYER %i with score %i after level %i \n", lowestSeat, lowest, game.Level);
}

void ShowKnockedOut() {
    GAMEDATA& game = *CurGame;
    const int seat = game.KnockedOutSeat - 1;
    if (seat < 0 || seat >= kSeats || (game.SeatFlags[seat] & SeatAtOtherPc) || CameraMachine) return;
    const FLOAT32 since = Now - game.EndLevelTime;
    if (game.EndLevelState == EndTextShown) {
        if (SeatOf(seat).popUp.type != PopUpGameOver) {
            ShowPopUp(seat, PopUpGameOver);
            PlayCD(TrackTimeUp, seat);
        }
        if (since >= 3.0f) HideAllText(seat);
        return;
    }
    if (game.EndLevelState < EndMusicPlayed || game.EndLevelState > EndWinner) return;
    HideAllText(seat);
    HideTextSet(3, -1);
    const INT32 lowest = INT32(std::trunc(FLOAT32(game.ScreenHeight) * 2 / 3));
    INT32 y = INT32(std::trunc((since - 4.0f) * kScrollPerSecond)) - 50;
    const bool settled = y > lowest;
    if (settled) y = lowest;
    const INT32 x = (game.ScreenWidth - kMessageWidth) / 2;
    if (settled && BlinkedOff(0)) {
        DrawModelText(3, 0, x, y, "             ", LargeFont, seat);
        DrawModelText(3, 15, x, y + 24, "             ", LargeFont, seat);
        return;
    }
    DrawModelText(3, 0, x, y, "YOU HAVE BEEN ", LargeFont, seat);
    DrawModelText(3, 14, x, y + 24, "KNOCKED OUT !", LargeFont, seat);
}

void StopSeatSounds(INT32 seat) {
    const GAMEDATA& game = *CurGame;
    for (int each = 0; each < kSeats; ++each) {
        if ((seat != -1 && each != seat) || !game.seatActive(each) || game.Console[each] == kNoConsole) continue;
        const UINT8 card = UINT8(unitOfConsole(game.Console[each]));
        for (UINT8 slot = 0; slot < kSoundSlots; ++slot)
            if (SoundCards[card].Slot[slot].Flags != 0) StopSound(card, slot);
    }
}

}  // namespace plh
