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

// Pens 0 to 7 of every model of a level.
constexpr std::array<std::array<Rgb, kLevelPens>, kLevels> kLevelPalettes{{
    {{{0, 0, 50},
      {255, 170, 0},
      {60, 60, 200},
      {255, 170, 0},
      {0, 0, 50},
      {255, 170, 0},
      {255, 255, 255},
      {100, 150, 200}}},
    {{{0, 0, 50},
      {255, 170, 0},
      {60, 60, 200},
      {255, 170, 0},
      {0, 0, 50},
      {255, 170, 0},
      {255, 255, 255},
      {100, 150, 200}}},
    {{{100, 0, 0},
      {200, 200, 100},
      {200, 200, 100},
      {255, 255, 100},
      {200, 200, 100},
      {200, 0, 0},
      {255, 255, 255},
      {200, 200, 100}}},
    {{{200, 200, 0},
      {100, 100, 100},
      {150, 150, 150},
      {255, 255, 0},
      {100, 100, 0},
      {255, 255, 0},
      {176, 192, 224},
      {112, 128, 176}}},
    {{{144, 160, 176},
      {144, 144, 160},
      {224, 224, 224},
      {176, 192, 224},
      {128, 128, 192},
      {96, 112, 144},
      {208, 208, 208},
      {128, 160, 208}}},
    {{{16, 128, 80},
      {64, 96, 80},
      {112, 144, 144},
      {0, 128, 128},
      {0, 64, 48},
      {80, 64, 64},
      {160, 176, 176},
      {128, 128, 80}}},
    {{{192, 176, 144},
      {160, 144, 144},
      {240, 224, 192},
      {208, 144, 80},
      {80, 64, 128},
      {80, 80, 144},
      {176, 160, 112},
      {112, 112, 144}}},
    {{{0, 80, 32}, {32, 48, 32}, {0, 64, 32}, {32, 48, 0}, {32, 64, 64}, {0, 80, 64}, {0, 64, 32}, {0, 64, 80}}},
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

Rgb LevelPen(int level, int pen) { return kLevelPalettes[std::clamp(level, 0, kLastLevel)][pen & (kLevelPens - 1)]; }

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
