#include "stage.h"

#include "fresh_messages.h"
#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/game.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/graphics.h"
#include "games/KORVA/scene/loading.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "pc/memory.h"
#include "pc/timing.h"
#include "pix.h"
#include "tests/support/graphics_files/graphics_files.h"
#include "txt.h"

namespace korva {

Stage::Stage() {
    OBJ_reset_ids();
    texture_files.clear();
    model_files.clear();
    texanim_recs.clear();
    light2_models.clear();
    model_by_number.fill(PIX_NO_MODEL);
    bitmap_table = {};
    texture_slots = {};
    priority_count = 0;
    texanim_active_count = light2_active_count = 0;
    text_slot = {};
    text_speed.fill(1);
    clearMessageWindows();
    status_screen_on = 0;
    last_load_known = 0;
    load_spin_pos = 0;
    load_spin_step = 1;
    load_bar_back = load_bar_front = {};
    title_logo = {};

    pc.install("system");
    TXT_SetMode(TXT_MODE_80X50);
    // A font sheet of 4 rows of 32 characters, 8 x 8 each, all lit.
    pc.write("c:\\fonts\\typef2.vst", test::targaFile(pc::Image(256, 32, 0xFFFFFF)));
}

Stage::~Stage() {
    PIX_Close();
    shutDown = nullptr;
}

void Stage::shutDownWith(void (*hook)(std::string_view, bool)) { shutDown = hook; }

void Stage::startGraphics(int games) {
    pc.write("c:\\config.qrc",
             "[PIX]\nBROADCASTFIFO 0x230\nPROCMEM 0xE0000\nVIDEO1 0x240 WIDEPAL_DUAL_16\n"
             "CHANNEL1\nVIDEO1 BUSA\nPROC 0x200\nCHANNEL2\nVIDEO1 BUSB\nPROC 0x210\n");
    pod_games = games;
    channel_mask = games == 2 ? PIX_CHANNEL1 | PIX_CHANNEL2 : PIX_CHANNEL1;
    ASSERT_EQ(PIX_Open(PIX_VERSION), 0);
    PIX_SetPath("c:\\system");
    GRAPH_init();
}

void Stage::writeSolidBitmap(const std::string& path, int width, int height) {
    const int rowBytes = (width + 7) / 8;
    pc.write(path, test::targaFile(width, height, 1, pc::Bytes(rowBytes * height, 0xFF)));
}

void Stage::loadLetters() {
    std::string list = "REM the letters, digits and the panel\n";
    for (int n = 0; n < 26; ++n) list += "BITMAP " + std::to_string(n) + " glyph.vst 1 0 0 16 20 n\n";
    for (int n = 32; n < 42; ++n) list += "bitmap " + std::to_string(n) + " glyph.vst 1 0 0 16 20 n\n";
    list += "BITMAP 49 panel.vst 1 0 0 8 8 n\nBITMAP 42 logo.vst 1 0 0 64 32 n\n";
    writeSolidBitmap("c:\\glyph.vst", 16, 20);
    writeSolidBitmap("c:\\panel.vst", 8, 8);
    writeSolidBitmap("c:\\logo.vst", 64, 32);
    pc.write("c:\\runfiles\\bitmaps.dbs", list);
    BITMAP_load_file("runfiles\\bitmaps.dbs");
}

void Stage::render(int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        GRAPH_render_frame();
        pc::delay(50);
    }
}

std::uint32_t Stage::pixel(int channel, int x, int y) {
    render();
    const std::uint32_t shown = boards.picture(channel).at(x, y);
    const auto level = [](int component) { return component > 127 ? 255 : 0; };
    return pc::rgb(level(pc::redOf(shown)), level(pc::greenOf(shown)), level(pc::blueOf(shown)));
}

std::string Stage::textAt(int column, int row, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>(pc::peek16(0xB8000 + row * 160 + (column + i) * 2));
    return text;
}

std::uint8_t Stage::attributeAt(int column, int row) {
    return static_cast<std::uint8_t>(pc::peek16(0xB8000 + row * 160 + column * 2) >> 8);
}

}  // namespace korva
