#include "games/KORVA/scene/loading.h"

#include <algorithm>
#include <cmath>

#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/graphics.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "misc.h"
#include "pc/file.h"
#include "pc/format.h"
#include "pc/scan.h"
#include "pix.h"
#include "txt.h"

namespace korva {
namespace {

constexpr CHAR kTimeFile[] = "runfiles\\initime.dbs";

constexpr UINT32 kProgressAttribute = TXT_Attr(TXT_YELLOW, TXT_BLUE);
constexpr char kBlock = '\xDB';
constexpr int kSpinRows = 6;
constexpr UINT32 kSpinTop = 19;
constexpr UINT32 kSpinColumns[] = {1, 78};
constexpr UINT32 kBarRow = 24;
constexpr UINT32 kBarColumn = 4;
constexpr int kBarCells = 72;
constexpr FLOAT32 kBarScale = 73;
constexpr FLOAT32 kBarWidth = 200;
constexpr FLOAT32 kBarHeight = 12;
constexpr int kBarAboveFoot = 32;  // pixels, of its top
constexpr int kLoadingFrames = 3;

void spin() {
    for (UINT32 row = kSpinTop; row < kSpinTop + kSpinRows; ++row)
        for (const UINT32 column : kSpinColumns) TXT_PrintAt(column, row, " ");
    for (const UINT32 column : kSpinColumns) TXT_PrintAt(column, kSpinTop + load_spin_pos, "%c", kBlock);
    // Each end row is shown twice before the blocks turn.
    load_spin_pos += load_spin_step;
    if (load_spin_pos < 0 || load_spin_pos >= kSpinRows) {
        load_spin_step = -load_spin_step;
        load_spin_pos += load_spin_step;
    }
}

// Across the bar, as the bar is 32 pixels over the foot of the screen.
void printLoading() {
    constexpr int kWordHalfWidth = 28, kWordAboveFoot = 30;
    PIX_Printf(&game_font, screen_centre.x - kWordHalfWidth, screen_size.y - kWordAboveFoot, "Loading");
}

void fillBars(FLOAT32 share) {
    const int cells = static_cast<int>(std::trunc(share * kBarScale));
    for (int i = 0; i < kBarCells; ++i) TXT_PrintAt(kBarColumn + i, kBarRow, "%c", i < cells ? kBlock : ' ');
    if (!load_bar_front.defined) return;
    load_bar_front.bitmap->dstdx = share * kBarWidth;
    OBJ_send_bitmap(&load_bar_front, PIX_UPDATE_ALL);
    printLoading();
    GRAPH_show_frame(channel_mask);
}

void defineBar(GAMEOBJ& bar, FLOAT32 width, PIXCOL colour, INT32 priorityAbove) {
    if (OBJ_define_bitmap(kScreenBitmap, &bar, Bitmap::Panel, 1.0f) != 0 || !bar.defined) return;
    PIXBITMAP& bitmap = *bar.bitmap;
    bitmap.dstx = static_cast<INT16>(screen_centre.x - kBarWidth * 0.5f);
    bitmap.dsty = static_cast<INT16>(screen_size.y - kBarAboveFoot);
    bitmap.dstdx = width;
    bitmap.dstdy = kBarHeight;
    bitmap.startcolor = colour;
    bar.model.priority += priorityAbove;
    OBJ_set_model(&bar, kSendAll);
    OBJ_send_bitmap(&bar, PIX_UPDATE_ALL);
    OBJ_show(&bar, 0);
    OBJ_show(&bar, 1);
}

}  // namespace

void LOAD_read_time() {
    const auto text = pc::readTextFile(FILE_ConstructName(kTimeFile));
    if (!text) return;
    const auto seconds = pc::Scanner(*text).real();
    if (!seconds) return;
    last_load_known = 1;
    last_load_time = static_cast<FLOAT32>(*seconds);
}

void LOAD_write_time() {
    if (!pc::saveTextFile(FILE_ConstructName(kTimeFile), pc::format("%f\n", run_timer().time())))
        MSG_print_startup("Cannot open time file");
}

void LOAD_progress() {
    TXT_SetAttr(kProgressAttribute);
    spin();
    // A recorded time of 0 would divide by zero: the bar is then simply full.
    if (last_load_known) fillBars(last_load_time > 0 ? std::min(run_timer().time() / last_load_time, 1.0f) : 1.0f);
    if (operator_keys) operator_keys();
}

void LOAD_screen_show() {
    GAMEOBJ& logo = title_logo[0];
    if (OBJ_define_bitmap(kScreenBitmap, &logo, Bitmap::Logo, 1.0f) == 0 && logo.defined) {
        logo.model.priority += 10;
        logo.bitmap->dstx = static_cast<INT16>(std::trunc(screen_centre.x - logo.bitmap->dstdx * 0.5f));
        logo.bitmap->dsty = 0;
        OBJ_send_bitmap(&logo, PIX_UPDATE_ALL);
        OBJ_show(&logo, 0);
        OBJ_show(&logo, 1);
    }
    for (int frame = 0; frame < kLoadingFrames; ++frame) {
        printLoading();
        GRAPH_show_frame(channel_mask);
    }
    if (!last_load_known) return;
    defineBar(load_bar_back, kBarWidth, {255, 0, 0, 0}, 1);
    defineBar(load_bar_front, 0, {0, 255, 0, 0}, 2);
}

void LOAD_screen_hide() {
    for (GAMEOBJ* object : {&title_logo[0], &load_bar_back, &load_bar_front})
        if (object->defined) OBJ_free(object);
}

}  // namespace korva
