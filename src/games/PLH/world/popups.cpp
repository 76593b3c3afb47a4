// A seat's pop-up message grows to its size over three seconds, blinks, and goes; the flash kind shrinks and
// rises away instead. The seat's compass and target icons are shown and hidden with it.
#include <cmath>

#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/views.h"

namespace plh {
namespace {

constexpr FLOAT32 kGrowSeconds = 3, kFlashGoneSeconds = 6, kPopUpSeconds = 10;
constexpr FLOAT32 kFlashRise = 32;  // lines a second
constexpr UINT16 kPopUpMode = 20;
constexpr UINT16 kHalfSeen = 128;

template <class Act>
void forPopUpSeats(const GAMEDATA& game, int who, Act act) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (who >= 0 && seat != who) continue;
        if (who < 0 && seat == game.KnockedOutSeat - 1) continue;
        if (game.seatActive(seat)) act(seat);
    }
}

void sizePopUp(PIXBITMAP& bitmap, FLOAT32 width, FLOAT32 height, FLOAT32 rise) {
    const GAMEDATA& game = *CurGame;
    bitmap.dstdx = width;
    bitmap.dstdy = height;
    bitmap.dstx = INT16((game.ScreenWidth - INT32(width)) / 2);
    bitmap.dsty = INT16((game.ScreenHeight - INT32(height)) / 2 - INT32(rise));
    bitmap.update = ~0u;
}

}  // namespace

void ShowPopUp(int who, int type) {
    GAMEDATA& game = *CurGame;
    if (game.Attract || type < 0 || type >= kPopUpTypes || LevelEffects().popUps < 0) return;
    forPopUpSeats(game, who, [&](int seat) {
        SeatScene& scene = SeatOf(seat);
        const PIXBITMAP& picture = PopUpTable[type];
        PIXBITMAP& bitmap = scene.popUpBitmap;
        bitmap = picture;
        bitmap.mode = kPopUpMode;
        bitmap.srcx = bitmap.srcy = 0;
        bitmap.maskcolor = {0, 0, 0, 0};
        bitmap.transparency = kHalfSeen;
        sizePopUp(bitmap, picture.srcdx, picture.srcdy, 0);
        const int model = LevelEffects().popUps + seat;
        ModelAt(model).model.data = &bitmap;
        game.ModelDirty[model] |= PIX_MODEL_DATA;
        scene.popUp = {type, model, Now, 0};
        ShowModel(model, seat);
    });
}

void HidePopUp(int who) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (who >= 0 && seat != who) continue;
        PopUp& popUp = SeatOf(seat).popUp;
        const int model = popUp.model;
        popUp.type = NoPopUp;
        if (model >= 0 && CurModels().ModelInUse[model]) HideModel(model, seat);
    }
}

void UpdatePopUp(int seat) {
    GAMEDATA& game = *CurGame;
    SeatScene& scene = SeatOf(seat);
    PopUp& popUp = scene.popUp;
    if (popUp.type == NoPopUp) return;
    const FLOAT32 s = Now - popUp.start;
    const bool flash = popUp.type == PopUpFlash;
    const bool stays = popUp.type == PopUpGameOver && seat == game.KnockedOutSeat - 1;
    if (!stays && s > (flash ? kFlashGoneSeconds : kPopUpSeconds)) return HidePopUp(seat);
    const PIXBITMAP& picture = PopUpTable[popUp.type];
    FLOAT32 size = 1, rise = 0;
    if (s < kGrowSeconds) {
        size = s / kGrowSeconds;
    } else if (flash) {
        size = std::max(0.0f, (kFlashGoneSeconds - s) / (kFlashGoneSeconds - kGrowSeconds));
        rise = std::trunc((s - kGrowSeconds) * kFlashRise);
    } else if (static_cast<int>(4 * s) % 4 == 0) {
        size = 0;  // blinks off for a quarter of each second
    }
    sizePopUp(scene.popUpBitmap, picture.srcdx * size, picture.srcdy * size, rise);
    ++popUp.frames;
    game.ModelDirty[popUp.model] |= PIX_MODEL_DATA;
}

void HideSeatHud(int seat) {
    const GAMEDATA& game = *CurGame;
    if (game.Level != 0 && !CameraMachine && LevelEffects().compasses >= 0)
        HideModel(LevelEffects().compasses + seat, seat);
    if (LevelEffects().targetIcons < 0) return;
    for (int k = 0; k < kOwnTargetsOfASeat; ++k)
        HideModel(LevelEffects().targetIcons + seat * kOwnTargetsOfASeat + k, seat);
}

void ShowSeatHud(int seat) {
    const GAMEDATA& game = *CurGame;
    if (game.Level != 0 && !CameraMachine && LevelEffects().compasses >= 0)
        ShowModel(LevelEffects().compasses + seat, seat);
    RestoreTargetIcons(seat);
}

}  // namespace plh
