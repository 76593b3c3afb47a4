// DefineBitmaps: each record of the heads-up display and the overlays, from one row of a table.
#include "games/PLH/world/hud_bitmaps.h"

#include <algorithm>
#include <span>
#include <string>

#include "games/PLH/core/game_data.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/resources.h"
#include "games/PLH/world/views.h"
#include "pc/format.h"

namespace plh {
namespace {

// How a record is cut from its bitmap and where it goes; -1 for a destination that is worked out.
struct Layout {
    UINT16 mode;
    INT16 srcx, srcy, srcdx, srcdy;
    INT16 dstx, dsty;
    FLOAT32 dstdx, dstdy, dstoffx, dstoffy;
    UINT16 transparency;
};

constexpr Layout kPuff{44, 0, 0, 16, 16, 0, 0, 400, 400, 0, 0, 255};
constexpr Layout kPanel{8, 0, 0, 2, 2, 35, 200, 280, 40, 0, 0, 135};
constexpr Layout kAimMarker{36, 0, 0, 16, 16, 0, 0, 1000, 1000, 500, 500, 128};
constexpr Layout kCompass{4, 0, 0, 64, 32, 0, 211, 64, 37, 0, 0, 0};
constexpr Layout kTargetIcon{12, 0, 0, 16, 16, 0, 210, 16, 16, 0, 0, 255};
constexpr Layout kHeart{4, 0, 0, 16, 16, 0, 214, 16, 16, 0, 0, 0};
constexpr Layout kHost{36, 0, 0, 118, 154, 0, 0, 2298, 3000, 1149, 3000, 0};
constexpr Layout kExplosion{36, 0, 0, 64, 64, 0, 0, 1000, 1000, 500, 500, 255};
constexpr Layout kLargeExplosion{44, 0, 0, 64, 64, 0, 0, 3000, 3000, 1500, 1500, 255};
constexpr Layout kTimer{4, 190, 0, 19, 29, 0, 207, 19, 26, 0, 0, 255};
constexpr Layout kScoreBackground{16, 0, 0, 320, 200, 0, 0, 370, 250, 0, 0, 0};
constexpr Layout kFinale{0, 0, 0, 350, 250, 0, 0, 350, 250, 0, 0, 0};
constexpr Layout kGlyph{4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Layout kDollar{4, 0, 0, 24, 24, 0, 0, 24, 24, 0, 0, 0};
constexpr Layout kSign{36, 0, 0, 214, 114, 0, 0, 10000, 10000, 5000, 5000, 0};
constexpr Layout kPhotoFlash{24, 0, 0, 1, 1, 0, 0, 351, 247, 0, 0, 0};
constexpr Layout kTurbo{4, 0, 0, 80, 16, 0, 186, 80, 16, 0, 0, 0};

constexpr std::array<std::string_view, kSeats> kIconFiles{"redicon", "yelicon", "bluicon", "greicon"};
constexpr PIXCOL kDollarMask{192, 176, 144, 0};

PIXBITMAP record(INT32 bitmap, const Layout& at) {
    PIXBITMAP out{};
    out.mode = at.mode;
    out.bitmap = bitmap;
    out.srcx = at.srcx;
    out.srcy = at.srcy;
    out.srcdx = at.srcdx;
    out.srcdy = at.srcdy;
    out.dstx = at.dstx;
    out.dsty = at.dsty;
    out.dstdx = at.dstdx;
    out.dstdy = at.dstdy;
    out.dstoffx = at.dstoffx;
    out.dstoffy = at.dstoffy;
    out.maskcolor = {0, 0, 0, 0};
    out.transparency = at.transparency;
    out.update = ~0u;
    return out;
}

INT32 load(std::string_view name) { return LoadBitmap(name, 1); }

void fill(std::span<PIXBITMAP> records, INT32 bitmap, const Layout& at) {
    for (PIXBITMAP& out : records) out = record(bitmap, at);
}

// The picture's whole size, placed in the middle of the screen.
PIXBITMAP centred(INT32 bitmap, const Layout& at, int width, int height) {
    PIXBITMAP out = record(bitmap, at);
    out.dstx = INT16((CurGame->ScreenWidth - width) / 2);
    out.dsty = INT16((CurGame->ScreenHeight - height) / 2);
    return out;
}

void defineSeatBitmaps(int screenWidth) {
    for (int seat = 0; seat < kSeats; ++seat) {
        Hud.compasses[seat] = record(load("redarrow"), kCompass);
        Hud.compasses[seat].dstx = INT16((screenWidth - 64) / 2 + 10);
        CompassBitmaps[seat] = Hud.compasses[seat];
        const INT32 icon = load(kIconFiles[seat]);
        for (int k = 0; k < kOwnTargetsOfASeat; ++k) {
            Hud.targetIcons[seat][k] = record(icon, kTargetIcon);
            Hud.targetIcons[seat][k].dstx = INT16(124 - 16 * k);
        }
    }
    const INT32 heart = load("hrticon");
    for (int k = 0; k < kHearts; ++k) {
        Hud.hearts[k] = record(heart, kHeart);
        Hud.hearts[k].dstx = INT16(250 - 24 * k);
    }
    // The clock's minutes, tens and seconds, and the colon that the fourth record keeps, between the minutes and
    // the tens so that it reads as a clock.
    static constexpr std::array<INT16, kSeats> kClockPlaces{215, 257, 278, 236};
    const INT32 digits = load("digits");
    for (int k = 0; k < kSeats; ++k) {
        Hud.timers[k] = record(digits, kTimer);
        Hud.timers[k].dstx = kClockPlaces[k];
    }
}

void defineFrames() {
    for (int frame = 0; frame < kHostFrames; ++frame)
        Hud.hostFrames[frame] = record(load(pc::format("SH%02i", frame)), kHost);
    for (int frame = 0; frame < kExplosionFrames; ++frame) {
        Hud.explosions[frame] = record(load(pc::format("EXP%02i", frame + 1)), kExplosion);
        Hud.largeExplosions[frame] = record(load(pc::format("EXP2%02i", frame + 1)), kLargeExplosion);
    }
}

void defineOverlays() {
    Hud.endScoreBackground = centred(load("score0"), kScoreBackground, 370, 250);
    Spare.finale1 = load("fini0000");
    Hud.endGame = centred(Spare.finale1, kFinale, 350, 250);
    Spare.finale2 = load("fini0001");
    Spare.scoreText = load("scoretxt");
    Spare.titleText = load("TitleTxt");
    Spare.titleScreen = load("TitleScr");
    for (auto& glyphs : Hud.endScoreGlyphs) fill(glyphs, Spare.scoreText, kGlyph);
    Hud.winDollar = record(load("dollar"), kDollar);
    Hud.winDollar.maskcolor = kDollarMask;
    Hud.beginner = record(load("beginner"), kSign);
    Hud.advanced = record(load("advanced"), kSign);
    const INT32 flash = load("flash");
    fill(Hud.photoFlashes, flash, kPhotoFlash);
    Hud.turboIcon = record(flash, kTurbo);
    Hud.turboIcon.dstx = INT16((CurGame->ScreenWidth - 64) / 2);
    Spare.grid = load("grid2");
    const auto popUp = [&](INT32 bitmap, INT16 width, INT16 height) {
        PIXBITMAP out = record(bitmap, kGlyph);
        out.srcdx = width;
        out.srcdy = height;
        return out;
    };
    PopUpTable = {popUp(load("pop_lc"), 184, 106), popUp(load("pop_go"), 268, 74), popUp(flash, 282, 54),
                  popUp(flash, 130, 15), popUp(flash, 130, 15)};
}

// Models from `first` on take the records in order.
void attach(INT16 first, std::span<PIXBITMAP> records) {
    if (first < 0) return;
    for (std::size_t i = 0; i < records.size() && first + i < std::size_t(kModelEntries); ++i) {
        ModelAt(int(first + i)).model.data = &records[i];
        CurGame->ModelDirty[first + i] |= PIX_MODEL_DATA;
    }
}

}  // namespace

void AttachEffectBitmaps() {
    constexpr INT16 kCompassX = 143, kCompassY = 202;  // where a level shows the compass
    for (PIXBITMAP& compass : Hud.compasses) compass.dstx = kCompassX, compass.dsty = kCompassY;
    const EffectModels& e = LevelEffects();
    for (int flash = 0; flash < kFlashes && e.flashes >= 0; ++flash)
        attach(INT16(e.flashes + flash), {&Hud.explosions[0], 1});
    attach(e.puffs, Hud.puffs);
    attach(e.aimMarkers, Hud.aimMarkers);
    attach(e.compasses, Hud.compasses);
    for (int seat = 0; seat < kSeats && e.panels >= 0; ++seat) attach(INT16(e.panels + seat), {&Hud.panel, 1});
    attach(e.timers, Hud.timers);
    for (int seat = 0; seat < kSeats && e.targetIcons >= 0; ++seat)
        attach(INT16(e.targetIcons + seat * kOwnTargetsOfASeat), Hud.targetIcons[seat]);
    for (int seat = 0; seat < kSeats && e.popUps >= 0; ++seat)
        attach(INT16(e.popUps + seat), {&SeatOf(seat).popUpBitmap, 1});
    attach(e.fotoFlashes, Hud.photoFlashes);
    for (int seat = 0; seat < kSeats && e.endScores >= 0; ++seat)
        attach(INT16(e.endScores + seat * kEndScoreGlyphs), Hud.endScoreGlyphs[seat]);
    attach(e.endScoreBackground, {&Hud.endScoreBackground, 1});
    attach(e.endGame, {&Hud.endGame, 1});
    attach(e.winDollar, {&Hud.winDollar, 1});
    attach(e.turboIcon, {&Hud.turboIcon, 1});
}

void ShowTargetIcons(int seat) {
    const INT16 first = LevelEffects().targetIcons;
    if (first < 0 || seat < 0 || seat >= kSeats) return;
    const int count = std::min<int>(CurHitObjects().Targets[seat].TargetCount, kOwnTargetsOfASeat);
    for (int k = 0; k < count; ++k) {
        PIXBITMAP& icon = Hud.targetIcons[seat][k];
        icon.mode = kTargetIcon.mode;  // a target shot on the level before had changed it
        icon.update = ~0u;
        ShowModel(first + seat * kOwnTargetsOfASeat + k, seat);
    }
}

void RestoreTargetIcons(int seat) {
    const INT16 first = LevelEffects().targetIcons;
    if (first < 0 || seat < 0 || seat >= kSeats) return;
    const TargetTable& own = CurHitObjects().Targets[seat];
    const auto onLevel = std::ranges::count_if(own.TargetModel, [](INT16 model) { return model != 0; });
    for (int k = 0; k < std::min<int>(int(onLevel), kOwnTargetsOfASeat); ++k) {
        // Still to shoot, or shot here and marked so; a target struck at the other PC had its icon taken down.
        if (k < own.TargetCount || Hud.targetIcons[seat][k].mode != kTargetIcon.mode)
            ShowModel(first + seat * kOwnTargetsOfASeat + k, seat);
    }
}

void DefineBitmaps() {
    const INT32 smoke = load("smoke01");
    Spare.smoke2 = load("smoke02");
    fill(Hud.puffs, smoke, kPuff);
    Hud.panel = record(load("bl2x2"), kPanel);
    fill(Hud.aimMarkers, load("xhair2"), kAimMarker);
    Spare.crossHair1 = load("xhair1");
    Spare.pointer = load("pointer");
    defineSeatBitmaps(CurGame->ScreenWidth);
    defineFrames();
    defineOverlays();
}

}  // namespace plh
