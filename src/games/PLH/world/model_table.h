// The game's table of 1300 models and the graphics library's 256 model slots of each display unit, kept in
// step: an entry is allocated once a level, wanted or not in each seat's view, put into a slot of the unit's
// view while it is wanted and near enough, and only its changed parts are sent each frame.
#pragma once

#include <array>
#include <string_view>

#include "games/PLH/core/game_data.h"
#include "games/PLH/defs/level_records.h"
#include "pix.h"

namespace plh {

inline constexpr int kUnitSlots = 256;     // library model slots of a display unit: unit u has u * 256 onwards
inline constexpr int kAttractSlots = 176;  // of a unit's slots during attract; the rest are attract's own
inline constexpr int kScannedEntries = kModelEntries + 1;  // housekeeping looks at one entry twice a round
inline constexpr int kStarfieldModel = 0;

// Of an entry's slot: a library slot 0 to 255, or one of these.
inline constexpr INT16 kNotWanted = -1;
inline constexpr INT16 kWantedOutOfView = -2;

inline constexpr UINT8 kAllDirty = 0xFF;
inline constexpr INT32 kFixedBias = 100000;

struct ModelEntry {
    PIXMODEL model;  // row 3 of `mat` is the position, z up
    INT16 section;   // of the level, for drawing order
    INT32 sortBias;  // added to the section's key
    std::array<INT16, kUnits> slot;
    UINT8 fixed;  // 1: never clipped by distance, drawn at sortBias alone
};

struct ViewCellXY {
    UINT8 gx = 0, gy = 0;
    bool operator==(const ViewCellXY&) const = default;
};

// The part of a game record that the model table keeps.
struct ModelTable {
    std::array<ModelEntry, kModelEntries> Models{};
    std::array<INT16, kModelEntries> ModelInUse{};
    std::array<std::array<INT16, kUnitSlots>, kUnits> ViewList{};
    INT16 ViewSlots = kUnitSlots;
    INT16 ViewLimit = 240;
    std::array<std::array<INT32, kUnits>, kMostSections> SectionKey{};
    std::array<ViewCellXY, kSeats> ViewCell{};
    std::array<INT16, kUnits> HouseKeepPos{}, SlotSearchPos{};

    ModelTable();
    void freeSlots();  // every entry unwanted and every slot free, as a level starts
};

ModelTable& ModelsOf(const GAMEDATA& game);
inline ModelTable& CurModels() { return ModelsOf(*CurGame); }
inline ModelEntry& ModelAt(int model) { return CurModels().Models[model]; }

// Per display unit: the models in its view and their polygons, and this frame's sends, for the statistics.
inline std::array<INT32, kUnits> ViewCounter{};
inline std::array<INT32, kUnits> ViewPolys{};
inline INT32 SetModelCalls = 0, WholeModelSends = 0;

// Pen 0 to 7 of every model of the level, from the level's colour table; the last one also colours materials 0 and
// 1 through the level.
inline constexpr int kMaterialPen = 7;
Rgb LevelPen(int level, int pen);

// The entry, or kModelEntries when the table is full: that names no entry, and the caller makes nothing.
int AllocModel(INT32 identifier, std::string_view name);

// who: a seat; -1 every seat but the knocked-out one; below -1 (ShowModel only) every seat but -who - 2.
void ShowModel(int model, int who);
void HideModel(int model, int who);
void SetModelPen(int model, int pen, UINT8 red, UINT8 green, UINT8 blue);
void RemoveAllModels();
void RefreshViews();

// The per-frame steps for a view: a seat 0 to 3, or 4 for a camera machine's view of its followed seat.
inline constexpr int kCameraView = 4;
void SortSections(int view);
INT32 ModelPriority(int model, int view);
void DoViewUpdates(int view, bool all);
void ViewHouseKeeping(int view);
void MarkDoorSection(int door, int seat);
// What the render step does for a seat after its view was placed.
void UpdateSeatModels(int view, bool cellChanged);

// The display unit that shows a view: a seat's by its console, and unit 0 for the camera machine's view, as for
// every seat that a camera machine follows outside attract; -1 for a seat without a console.
int UnitOfView(const GAMEDATA& game, int view);
// The display unit that serves the seat on this PC, or -1.
int ServedUnit(const GAMEDATA& game, int seat);

}  // namespace plh
