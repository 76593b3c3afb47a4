#include "games/PLH/world/model_table.h"

#include <algorithm>

#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/side_table.h"
#include "games/PLH/world/resources.h"
#include "games/PLH/world/views.h"
#include "pc/console.h"

namespace plh {
namespace {

constexpr UINT32 kBothLights = 3;
constexpr int kLevelPens = 8;

// Pens 0 to 7 of every model of a level, as 0xRRGGBB; the start room wears the first level's.
using Palette = std::array<UINT32, kLevelPens>;
constexpr Palette kFirstLevelPens{0x000032, 0xFFAA00, 0x3C3CC8, 0xFFAA00, 0x000032, 0xFFAA00, 0xFFFFFF, 0x6496C8};
constexpr std::array<Palette, kLevels> kLevelPalettes{{
    kFirstLevelPens,
    kFirstLevelPens,
    {0x640000, 0xC8C864, 0xC8C864, 0xFFFF64, 0xC8C864, 0xC80000, 0xFFFFFF, 0xC8C864},
    {0xC8C800, 0x646464, 0x969696, 0xFFFF00, 0x646400, 0xFFFF00, 0xB0C0E0, 0x7080B0},
    {0x90A0B0, 0x9090A0, 0xE0E0E0, 0xB0C0E0, 0x8080C0, 0x607090, 0xD0D0D0, 0x80A0D0},
    {0x108050, 0x406050, 0x709090, 0x008080, 0x004030, 0x504040, 0xA0B0B0, 0x808050},
    {0xC0B090, 0xA09090, 0xF0E0C0, 0xD09050, 0x504080, 0x505090, 0xB0A070, 0x707090},
    {0x005020, 0x203020, 0x004020, 0x203000, 0x204040, 0x005040, 0x004020, 0x004050},
}};

bool inUse(const ModelTable& table, int model) {
    return model >= 0 && model < kModelEntries && table.ModelInUse[model] != 0;
}

// Takes a listed model out of the unit's view, and leaves it unwanted.
void takeOutOfView(ModelTable& table, int model, int unit) {
    ModelEntry& entry = table.Models[model];
    const int slot = entry.slot[unit];
    if (PIX_RemoveModelFromView(UINT32(unit * kUnitSlots + slot), UINT32(unit + 1)) != 0)
        DebugPrint("Error removing model %i from View %i \n", model, unit);
    table.ViewList[unit][slot] = kNotWanted;
    entry.slot[unit] = kNotWanted;
    --ViewCounter[unit];
    ViewPolys[unit] -= PolygonsOf(entry.model.id);
}

// Calls `act` with each seat that `who` selects, on this PC, and the unit serving it.
template <class Act>
void forSelectedSeats(const GAMEDATA& game, int who, Act act) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (who >= 0 && seat != who) continue;
        if (who == -1 && !CameraMachine && seat == game.KnockedOutSeat - 1) continue;
        if (who < -1 && seat == -who - 2) continue;
        const int unit = ServedUnit(game, seat);
        if (unit >= 0) act(seat, unit);
    }
}

}  // namespace

ModelTable::ModelTable() { freeSlots(); }

void ModelTable::freeSlots() {
    for (ModelEntry& entry : Models) entry.slot.fill(kNotWanted);
    for (auto& list : ViewList) list.fill(kNotWanted);
}

ModelTable& ModelsOf(const GAMEDATA& game) {
    static SideTable<ModelTable> tables("model table (ModelsOf)");
    return tables.of(game);
}

int UnitOfView(const GAMEDATA& game, int view) {
    if (view == kCameraView) return 0;
    if (view < 0 || view >= kSeats || game.Console[view] == kNoConsole) return -1;
    return CameraMachine && !game.Attract ? 0 : unitOfConsole(game.Console[view]);
}

int ServedUnit(const GAMEDATA& game, int seat) {
    if (seat < 0 || seat >= kSeats) return -1;
    if (CameraMachine && !game.Attract) return seat == game.DebugEntity ? 0 : -1;
    const INT8 console = game.Console[seat];
    if (console == kNoConsole || (console & kConsolePcBit) != MachineBase) return -1;
    return UnitOfView(game, seat);
}

Rgb LevelPen(int level, int pen) {
    const UINT32 colour = kLevelPalettes[std::clamp(level, 0, kLastLevel)][pen & (kLevelPens - 1)];
    return {UINT8(colour >> 16), UINT8(colour >> 8), UINT8(colour)};
}

int AllocModel(INT32 identifier, std::string_view /*name*/) {
    GAMEDATA& game = *CurGame;
    ModelTable& table = CurModels();
    int model = std::max<int>(game.ModelsUsed, 0);
    while (model < kModelEntries && table.ModelInUse[model]) ++model;
    if (model == kModelEntries) {
        DebugPrint("\n\a\a\aError - Model limit reached.\n");
        game.ModelsUsed = kModelEntries;
        return kModelEntries;
    }
    ModelEntry& entry = table.Models[model];
    PIX_InitModel(&entry.model);
    MAT_Identity(&entry.model.mat);
    entry.model.id = identifier;
    entry.model.lights = kBothLights;
    entry.model.update = PIX_MODEL_ALL;
    entry.slot.fill(kNotWanted);
    for (int pen = 0; pen < kLevelPens; ++pen) {
        const Rgb colour = LevelPen(game.Level, pen);
        entry.model.pen[pen] = {colour.red, colour.green, colour.blue, 0};
    }
    const bool fixed = (UINT32(identifier) & UINT32(PIX_ID_SCREEN_BLIT)) != 0;
    entry.fixed = fixed ? 1 : 0;
    entry.sortBias = fixed ? kFixedBias : 0;
    entry.section = -1;
    table.ModelInUse[model] = 1;
    game.ModelsUsed = INT16(model);
    game.ModelDirty[model] = kAllDirty;
    return model;
}

void ShowModel(int model, int who) {
    ModelTable& table = CurModels();
    if (!inUse(table, model)) return DebugPrint("(ShowModel) Bad ModelNum - %i\n", model);
    forSelectedSeats(*CurGame, who, [&](int, int unit) {
        INT16& slot = table.Models[model].slot[unit];
        if (slot == kNotWanted) slot = kWantedOutOfView;
    });
}

void HideModel(int model, int who) {
    if (model == -1) return;
    GAMEDATA& game = *CurGame;
    ModelTable& table = CurModels();
    if (!inUse(table, model)) return DebugPrint("(HideModel) Bad ModelNum - %i\n", model);
    if (model == kStarfieldModel) DebugPrint("\a\aStarfield Hidemodel !! Game:%i Player:%i\n", game.GameNumber, who);
    bool naughty = false;
    forSelectedSeats(game, who, [&](int seat, int unit) {
        if (naughty || (game.SeatFlags[seat] & SeatAtOtherPc)) return;
        const INT16 slot = table.Models[model].slot[unit];
        if (slot < kWantedOutOfView || slot >= table.ViewSlots) {
            DebugPrint("\n(HideModel) Naughty Status g:%i m:%i s[%i]:%i\n", game.GameNumber, model, unit, slot);
            naughty = true;
        } else if (slot == kWantedOutOfView) {
            table.Models[model].slot[unit] = kNotWanted;
        } else if (slot >= 0) {
            takeOutOfView(table, model, unit);
        }
    });
}

void SetModelPen(int model, int pen, UINT8 red, UINT8 green, UINT8 blue) {
    if (model < 0 || model >= kModelEntries || pen < 0 || pen >= int(PIX_MAX_LOCAL_PENS)) return;
    PIXCOL& colour = ModelAt(model).model.pen[pen];
    colour.red = red;
    colour.green = green;
    colour.blue = blue;
    CurGame->ModelDirty[model] |= PIX_MODEL_PENS;
}

void RemoveAllModels() {
    GAMEDATA& game = *CurGame;
    ModelTable& table = CurModels();
    DebugPrint("***** REMOVE ALL MODELS *****\n");
    for (int seat = 0; seat < kSeats; ++seat) HidePopUp(seat);
    std::array<bool, kUnits> units{};
    for (int seat = 0; seat < kSeats; ++seat) {
        if (game.SeatFlags[seat] & SeatAtOtherPc) continue;
        if (const int unit = ServedUnit(game, seat); unit >= 0) units[unit] = true;
    }
    for (int model = 0; model < kModelEntries; ++model) {
        if (!table.ModelInUse[model]) continue;
        for (int unit = 0; unit < kUnits; ++unit) {
            const INT16 slot = table.Models[model].slot[unit];
            if (!units[unit] || slot == kNotWanted || slot == kWantedOutOfView) continue;
            if (slot < kWantedOutOfView || slot >= table.ViewSlots) {
                DebugPrint("\n(RemoveAllModels) Naughty Status g:%i m:%i s[%i]:%i\n", game.GameNumber, model, unit,
                           slot);
                continue;
            }
            takeOutOfView(table, model, unit);
        }
        table.ModelInUse[model] = 0;
    }
    for (int unit = 0; unit < kUnits; ++unit) {
        if (ViewCounter[unit] != 0)
            DebugPrint("\n(RemoveAllModels) Game:%i ViewCounter[%i] not 0, but %i\n", game.GameNumber, unit,
                       ViewCounter[unit]);
    }
}

void RefreshViews() {
    const auto each = [](auto act) {
        for (INT32 number = 0; number < kGameNumbers; ++number) {
            const GAMEDATA* game = GetGame(number);
            if (!game) continue;
            const ModelTable& table = ModelsOf(*game);
            for (int unit = 0; unit < kUnits; ++unit) {
                for (int slot = 0; slot < kUnitSlots; ++slot) {
                    const bool listed =
                        slot < table.ViewSlots ? table.ViewList[unit][slot] != kNotWanted : game->Attract != 0;
                    if (listed) act(UINT32(unit * kUnitSlots + slot), UINT32(unit + 1));
                }
            }
        }
    };
    each([](UINT32 slot, UINT32 view) {
        if (PIX_RemoveModelFromView(slot, view) != 0) pc::print("RemoveModel Error\n");
    });
    each([](UINT32 slot, UINT32 view) {
        if (PIX_AddModelToView(slot, view) != 0) pc::print("RemoveModel Error\n");
    });
}

}  // namespace plh
