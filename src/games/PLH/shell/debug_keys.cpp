// The developers' keys for the key game: how many models a view holds, a body's animation, the light, the view
// tables, and the texture being laid out.
#include <algorithm>
#include <array>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/shell/keys.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/resources.h"
#include "pc/console.h"
#include "pix.h"
#include "txt.h"

namespace plh {
namespace {

constexpr INT16 kViewLimitStep = 10, kFewestInView = 10, kMostInView = 510;
constexpr UINT8 kLastDebugAnim = 3;
constexpr FLOAT32 kLightStep = 0.01f;
constexpr int kLastEditTexture = 25;
constexpr FLOAT32 kOffsetStep = 10, kScaleStep = 0.001f;
constexpr UINT32 kEditedTypeBit = 0x20;

int EditTexture = 0;

void stepViewLimit(GAMEDATA& game, int by) {
    INT16& limit = ModelsOf(game).ViewLimit;
    limit = std::clamp(INT16(limit + by), kFewestInView, kMostInView);
}

void stepAnimation(GAMEDATA& game, int by) {
    const int b = game.DebugEntity;
    if (b < 0 || b >= kBodies) return;
    Body& body = BodiesOf(game)[b];
    body.Anim = UINT8(std::clamp(body.Anim + by, 0, int(kLastDebugAnim)));
    body.AnimTime = 0;
    DebugPrint("\nAnim for Body %i = %i\n", b, body.Anim);
}

// Strengths stay within 0 and 1; each change goes to the first light.
void stepLight(FLOAT32& strength, int by, UINT32 part, const char* name) {
    if (by > 0 && strength < 1) strength += kLightStep;
    if (by < 0 && strength > 0) strength -= kLightStep;
    DebugPrint("%s = %5.2f\n", name, strength);
    Light.update = part;
    PIX_SetLightSource(1, &Light);
}

void sendEdited(UINT32 update) {
    if (SendTexture(EditTexture, update) != 0) DebugPrint("Error in SetTexture\n");
}

void moveEdited(FLOAT32& value, FLOAT32 by, UINT32 update, const char* name) {
    value += by;
    DebugPrint("%s = %f \n", name, value);
    sendEdited(update);
}

// Every loaded texture's edit mark on or off, and all of them sent again.
void toggleEditedType() {
    for (int slot = 0; slot < kTextureRoom && TextureTable[slot].handle >= 0; ++slot) {
        TextureTable[slot].type ^= kEditedTypeBit;
        if (SendTexture(slot, PIX_TEXTURE_TYPE) != 0) DebugPrint("Error in SetTexture\n");
    }
}

enum ScanCode : std::uint8_t {
    ScanUp = 0x48,
    ScanPageUp = 0x49,
    ScanLeft = 0x4B,
    ScanRight = 0x4D,
    ScanDown = 0x50,
    ScanPageDown = 0x51,
    ScanInsert = 0x52,
    ScanCtrlLeft = 0x73,
    ScanCtrlRight = 0x74,
    ScanCtrlUp = 0x8D,
    ScanCtrlDown = 0x91,
};

void printSlots(std::span<const INT16> slots) {
    int listed = 0;
    for (const INT16 slot : slots) {
        pc::print("%4i", int(slot));
        if (slot >= 0) ++listed;
    }
    pc::print("\nCount = %i   \n", listed);
}

}  // namespace

bool DevelopmentKey(GAMEDATA& game, QrcKeyCode key) {
    switch (key) {
        case '2':
        case '8': stepViewLimit(game, key == '8' ? kViewLimitStep : -kViewLimitStep); return true;
        case '{':
        case '}': stepAnimation(game, key == '}' ? 1 : -1); return true;
        case 'k':
        case 'K': stepLight(Light.dirInt, key == 'k' ? 1 : -1, PIX_LIGHT_DIRECTIONAL, "Direction"); return true;
        case 'l':
        case 'L': stepLight(Light.ambInt, key == 'l' ? 1 : -1, PIX_LIGHT_AMBIENT, "Ambient"); return true;
        case 'u':
            CurGame = &game;
            PrintViewDebug(0);
            pc::bios::readKey();
            TXT_ClearScreen();
            return true;
    }
    return false;
}

bool TextureEditKey(std::uint8_t scanCode) {
    TextureEntry& edited = TextureTable[EditTexture];
    switch (scanCode) {
        case ScanPageUp:
        case ScanPageDown:
            EditTexture = std::clamp(EditTexture + (scanCode == ScanPageUp ? 1 : -1), 0, kLastEditTexture);
            DebugPrint("\nEdit TEXTURE %i \n", EditTexture + 1);
            return true;
        case ScanLeft:
        case ScanRight:
            moveEdited(edited.position.x, scanCode == ScanRight ? kOffsetStep : -kOffsetStep, PIX_TEXTURE_POS, "Pos x");
            return true;
        case ScanUp:
        case ScanDown:
            moveEdited(edited.position.y, scanCode == ScanDown ? kOffsetStep : -kOffsetStep, PIX_TEXTURE_POS, "Pos y");
            return true;
        case ScanCtrlLeft:
        case ScanCtrlRight:
            moveEdited(edited.scaleX, scanCode == ScanCtrlRight ? kScaleStep : -kScaleStep, PIX_TEXTURE_SCALE,
                       "Scale x");
            return true;
        case ScanCtrlUp:
        case ScanCtrlDown:
            moveEdited(edited.scaleY, scanCode == ScanCtrlDown ? kScaleStep : -kScaleStep, PIX_TEXTURE_SCALE,
                       "Scale y");
            return true;
        case ScanInsert: toggleEditedType(); return true;
    }
    return false;
}

void PrintViewDebug(int seat) {
    const GAMEDATA& game = *CurGame;
    const ModelTable& table = CurModels();
    const int unit = std::max(UnitOfView(game, seat), 0);
    TXT_ClearScreen();
    pc::print("PLAYER %i\n", seat + 1);
    pc::print("ViewCounter %3i \n", ViewCounter[unit]);
    pc::print("ViewLimit   %3i \n", int(table.ViewLimit));
    pc::print("ViewClip    %3i \n", INT32(game.VIEWCLIP[unit]));
    pc::print("ViewIndex   %3i \n", int(table.SlotSearchPos[unit]));
    pc::print("ModelIndex  %3i \n", int(table.HouseKeepPos[unit]));
    std::array<INT16, kModelEntries> slots{};
    for (int model = 0; model < kModelEntries; ++model) slots[model] = table.Models[model].slot[unit];
    printSlots(slots);
    printSlots(table.ViewList[unit]);
}

}  // namespace plh
