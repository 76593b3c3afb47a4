#include "games/KORVA/shows/settings.h"

#include <array>
#include <string>

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/input.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/core/track_files.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/defs/world.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/dbs_reader.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/graphics.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/timing.h"
#include "games/KORVA/shows/hiscores.h"
#include "games/KORVA/shows/own_frames.h"
#include "misc.h"
#include "pc/file.h"
#include "pc/format.h"

namespace korva {
namespace {

struct MenuItem {
    INT16 x, y;                // of the first letter, from the screen's centre
    std::string_view letters;  // '-' is the separator glyph
};

constexpr std::array<MenuItem, 17> kMenu{{
    {-130, -100, "DEFAULT"},
    {30, -100, "CONTINUE"},
    {-130, -70, "HI-SCORE"},
    {-30, -70, "RESET"},
    {60, -70, "YES"},
    {100, -70, "NO"},
    {-130, -40, "CAMERA-LINK"},
    {60, -40, "YES"},
    {100, -40, "NO"},
    {-130, 20, "TIME"},
    {-45, 20, "60"},
    {-5, 20, "90"},
    {35, 20, "120"},
    {85, 20, "150"},
    {-45, 50, "180"},
    {20, 50, "210"},
    {85, 50, "240"},
}};

// The items that the cursor visits, in its order.
constexpr std::array<int, 13> kSelectable{0, 1, 4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16};
constexpr int kDefaultItem = 0, kContinueItem = 1, kResetYes = 4, kResetNo = 5, kLinkYes = 7, kLinkNo = 8;
constexpr int kFirstTime = 10, kTimeChoices = 7, kFirstTimeCursor = 6;

enum Colour : int { kBlackText, kYellowText, kRedText };
constexpr std::array<PIXCOL, 3> kColours{{{0, 0, 0, 0}, {255, 255, 0, 0}, {255, 0, 0, 0}}};

constexpr FLOAT32 kIdleSeconds = 180, kClosingSeconds = 0.5f, kStepSeconds = 0.5f, kBlinkSeconds = 0.2f;
constexpr FLOAT32 kLetterScale = 0.4f;
constexpr INT32 kLetterPriority = 2000;
constexpr int kLineWidth = 70;

struct ItemSlots {
    int first = 0, last = -1;
};
std::array<ItemSlots, kMenu.size()> item_slots{};
bool menu_built = false;

GAMEOBJ& letterOf(int slot) { return text_slot[0][slot].letter; }

std::string operatorLine() {
    const std::string_view text = "In Operator Screen";
    const std::size_t left = (kLineWidth - text.size()) / 2;
    return std::string(left, ' ') + std::string(text) + std::string(kLineWidth - left - text.size(), ' ');
}

void buildItem(int item, int& slot) {
    const MenuItem& entry = kMenu[item];
    item_slots[item].first = slot;
    text_pos[0][slot] = {entry.x, entry.y};
    for (const char c : entry.letters) {
        if (slot >= kTextSlots) break;
        GAMEOBJ& letter = letterOf(slot);
        const TEXTPOS at = text_pos[0][slot];
        FLOAT32 width = 0;
        if (OBJ_define_bitmap(kScreenBitmap, &letter, glyphOf(c), kLetterScale) == 0 && letter.defined) {
            letter.bitmap->dstx = static_cast<INT16>(screen_centre.x + at.x);
            letter.bitmap->dsty = static_cast<INT16>(screen_centre.y + at.y);
            letter.bitmap->startcolor = kColours[kYellowText];
            letter.model.priority = kLetterPriority;
            OBJ_set_model(&letter, kSendAll);
            OBJ_show(&letter, 0);
            OBJ_show(&letter, 1);
            width = letter.bitmap->dstdx;
        }
        if (++slot < kTextSlots) text_pos[0][slot] = {static_cast<INT16>(at.x + width + 2.0f), at.y};
    }
    item_slots[item].last = slot - 1;
}

void buildMenu() {
    int slot = 0;
    for (int item = 0; item < int(kMenu.size()); ++item) buildItem(item, slot);
    menu_built = true;
}

void colourPair(INT16 value, int yes, int no) {
    OPER_item_colour(yes, value ? kRedText : kYellowText);
    OPER_item_colour(no, value ? kYellowText : kRedText);
}

void colourTimes() {
    for (int i = 0; i < kTimeChoices; ++i) OPER_item_colour(kFirstTime + i, kYellowText);
    OPER_item_colour(kFirstTime + settings_time_index, kRedText);
}

bool anyStick(int sign, INT32 threshold) {
    for (int game = 0; game < 2; ++game) {
        const INT32 x = joy_input[game][0].xval;
        if (sign > 0 ? x > threshold : x < -threshold) return true;
    }
    return false;
}

bool anyButton(UINT32 bit) { return ((joy_input[0][0].buttons | joy_input[1][0].buttons) & bit) != 0; }

void clearSticksInKeyboardMode() {
    if (!keyboard_mode) return;
    joy_input[0][0].xval = joy_input[1][0].xval = 0;
}

constexpr int kCursorPlaces = int(kSelectable.size());

// Answers whether a rider moved the cursor, also when one stick took it on and the other back again.
bool moveCursor(int& cursor, INT32 threshold) {
    bool moved = false;
    const auto step = [&](int by) {
        cursor = (cursor + kCursorPlaces + by) % kCursorPlaces;
        clearSticksInKeyboardMode();
        moved = true;
    };
    if (console_type == 1) {
        if (anyStick(1, threshold)) step(1);
        if (anyStick(-1, threshold)) step(-1);
    } else if (anyButton(CTRL_JOY_TOP)) {
        step(1);
    }
    return moved;
}

void choose(int cursor, FLOAT32& timeLeft) {
    switch (cursor) {
        case 0:
            OPER_item_colour(kDefaultItem, kRedText);
            OPER_load_settings(kFactorySettingsFile);
            OPER_item_colour(kDefaultItem, kYellowText);
            break;
        case 1:
            OPER_item_colour(kContinueItem, kRedText);
            timeLeft = kClosingSeconds;
            break;
        case 2:
        case 3:
            settings_default_names = cursor == 2 ? 1 : 0;
            colourPair(settings_default_names, kResetYes, kResetNo);
            break;
        case 4:
        case 5:
            settings_camera_link = cursor == 4 ? 1 : 0;
            colourPair(settings_camera_link, kLinkYes, kLinkNo);
            break;
        default: settings_time_index = static_cast<INT16>(cursor - kFirstTimeCursor); colourTimes();
    }
}

// The item under the cursor and the operator's line on the text screen flash in turn.
void blink(int item, bool& hidden) {
    hidden = !hidden;
    OPER_item_blink(item, hidden);
    if (hidden) {
        MSG_print_loading("%s", operatorLine());
    } else {
        MSG_print_loading("%s", std::string(kLineWidth, ' '));
    }
}

void runMenu() {
    FLOAT32 timeLeft = kIdleSeconds, moveTimer = 0, blinkTimer = 0;
    int cursor = 1, prev = 1;
    bool blinkFlag = true;
    const INT32 threshold = keyboard_mode ? 0 : 20;
    while (timeLeft > 0) {
        timeLeft -= frame_time;
        if (read_keys_and_sticks) read_keys_and_sticks();
        moveTimer += frame_time;
        if (moveTimer > kStepSeconds && timeLeft > 1.0f) {
            moveTimer = 0;
            if (moveCursor(cursor, threshold)) timeLeft = kIdleSeconds;
        }
        blinkTimer += frame_time;
        if (blinkTimer > kBlinkSeconds) {
            blinkTimer = 0;
            blink(kSelectable[prev], blinkFlag);
        }
        if (cursor != prev) {
            OPER_item_blink(kSelectable[prev], false);
            blinkTimer = 0;
            blinkFlag = false;
            prev = cursor;
        }
        if (anyButton(CTRL_JOY_TRIGGER)) choose(cursor, timeLeft);
        frame_rendered = 0;
        GRAPH_render_frame();
        TIME_frame();
    }
}

void loadStageTimes() {
    if (const LoadFault fault = TRACK_load_stage_times(kStageTimeFiles[settings_time_index]); !fault.empty())
        GAME_exit_error("%s", fault);
}

void freeMenu() {
    if (!menu_built) return;
    for (TEXTSLOT& slot : text_slot[0]) {
        if (slot.letter.defined) OBJ_free(&slot.letter);
        if (slot.shadow.defined) OBJ_free(&slot.shadow);
    }
    menu_built = false;
}

// The name is given back when no directory of the search path has the file: the copy outlives it.
std::string pathOf(std::string_view name) { return FILE_ConstructName(std::string(name).c_str()); }

}  // namespace

void OPER_settings_screen() {
    if (camera_build) {
        HI_load(kDefaultNamesFile);
        loadStageTimes();
        return;
    }
    MSG_print_loading("%s", operatorLine());
    if (use_last_settings) {
        OPER_load_settings(kLastSettingsFile);
    } else {
        buildMenu();
        OPER_load_settings(kLastSettingsFile);
        runMenu();
    }
    networked = settings_camera_link;
    loadStageTimes();
    freeMenu();
    OPER_save_settings(kLastSettingsFile);
    HI_load(settings_default_names ? kDefaultNamesFile : kHiscoreFile);
}

// A time setting outside the menu's seven would choose no file: it is refused for the first.
void OPER_load_settings(std::string_view name) {
    auto in = DbsReader::open(name);
    if (!in) GAME_exit_error("Cannot open settings file (reading) %s", name);
    if (const auto value = in->integer()) settings_default_names = static_cast<INT16>(*value);
    colourPair(settings_default_names, kResetYes, kResetNo);
    if (const auto value = in->integer()) settings_camera_link = static_cast<INT16>(*value);
    colourPair(settings_camera_link, kLinkYes, kLinkNo);
    if (const auto value = in->integer()) {
        const bool known = *value >= 0 && *value < kTimeChoices;
        if (!known) MSG_print("Time setting %d refused in %s", *value, name);
        settings_time_index = static_cast<INT16>(known ? *value : 0);
    }
    colourTimes();
}

void OPER_save_settings(std::string_view name) {
    const std::string text =
        pc::format("%d\n%d\n%d\n", settings_default_names, settings_camera_link, settings_time_index);
    if (!pc::saveTextFile(pathOf(name), text)) GAME_exit_error("Cannot open settings file (writing) %s", name);
}

void OPER_item_blink(int item, bool hide) {
    for (int slot = item_slots[item].first; slot <= item_slots[item].last; ++slot) {
        GAMEOBJ& letter = letterOf(slot);
        if (!letter.defined) continue;
        for (int channel = 0; channel < 2; ++channel) {
            if (hide) {
                OBJ_hide(&letter, channel);
            } else {
                OBJ_show(&letter, channel);
            }
        }
    }
}

void OPER_item_colour(int item, int colour) {
    if (use_last_settings) return;
    for (int slot = item_slots[item].first; slot <= item_slots[item].last; ++slot) {
        GAMEOBJ& letter = letterOf(slot);
        if (!letter.defined) continue;
        letter.bitmap->startcolor = kColours[colour];
        OBJ_send_bitmap(&letter, PIX_UPDATE_ALL);
        OBJ_set_model(&letter, kSendAll);
    }
}

}  // namespace korva
