// A game's level as the builder makes it from the level file: its sections, doors and grid cells, the models it
// lays out and the lists of its objects. Every game record has one beside it, emptied before each build.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "games/PLH/core/game_data.h"
#include "games/PLH/defs/grid.h"
#include "games/PLH/defs/level_records.h"
#include "games/PLH/defs/sections.h"
#include "matrix.h"

namespace plh {

inline constexpr INT16 kNoSection = -1;
inline constexpr INT16 kNoModel = -1;
inline constexpr int kNoEntry = kModelEntries;  // what a full model table gives instead of an entry
inline constexpr int kStaticSlots = 8;
inline constexpr UINT8 kEmptySlot = 255;

// What a static slot holds: the section's own geometry, or an object that has no hit object of its own.
enum StaticKind : UINT8 { SectionGeometry = 0, StaticObject = 2 };

struct MapCell {
    std::array<UINT8, kUnits> Visible{};  // per display unit: the cell's models are shown in its views
    std::array<UINT8, kUnits> SeenNow{};  // scratch of the visibility update
    std::array<INT16, kStaticSlots> StaticModels{};
    std::array<UINT8, kStaticSlots> StaticKinds{};
    INT16 Ceiling = 0;  // 0: open above
    INT16 Floor = 0;    // bodies walk only where it is 0

    // The ceiling, or a height that nothing reaches where the cell is open above.
    FLOAT32 roof() const { return Ceiling == 0 ? 1.0e9F : FLOAT32(Ceiling); }
    SectionWalls Walls{};
    INT16 HitList = -1;  // the first hit object standing in the cell
};

struct Section {
    UINT8 shape;
    UINT8 facing;
    INT32 x, y;  // the cell's centre
    INT16 cell;
};

struct Door {
    INT32 outerFrame, leftLeaf, rightLeaf, innerFrame;  // models
    INT32 facing;
    INT32 x, y, floor;
    INT32 open;    // 0 closed
    INT32 moving;  // ticks of sliding still to do, positive while opening
    INT32 section;
    INT32 openedDistance;  // 0 to the leaf's whole travel
    INT32 cell;
};

// A model as the builder lays it out. Its index in the level's list is the entry it takes in the game's model
// table, which the builder fills in file order from an empty table.
struct Placement {
    std::string_view model;  // its file, or what kind of bitmap it is
    std::string_view name;   // a label for readers
    QRCVEC position;
    INT32 quarterTurns;
    INT16 section;
    INT32 sortBias;
    bool coloured = false;  // pen 0 takes `pen` in place of the level's palette
    Rgb pen{};
};

// A list of model entries that never grows past its size.
template <int N>
struct ModelList {
    std::array<INT16, N> models;
    INT16 count = 0;

    ModelList() { models.fill(kNoModel); }
    bool add(int model) {
        if (count == N) return false;
        models[count++] = static_cast<INT16>(model);
        return true;
    }
    static constexpr int capacity() { return N; }
};

// Where the builder put the blocks of effect and display models: the first entry of each, the others after it.
struct EffectModels {
    INT16 flashes = kNoModel, puffs = kNoModel, aimMarkers = kNoModel, compasses = kNoModel, panels = kNoModel,
          timers = kNoModel, targetIcons = kNoModel, popUps = kNoModel, tracers = kNoModel, fotoFlashes = kNoModel,
          endScores = kNoModel, endScoreBackground = kNoModel, endGame = kNoModel, winDollar = kNoModel,
          turboIcon = kNoModel;
};

struct World {
    std::array<INT16, kGridCells> SectionGrid;
    std::array<Section, kMostSections> Sections{};
    INT16 SectionCount = 0;
    std::array<Door, kMostDoors> Doors{};
    INT16 DoorCount = 0;
    std::array<MapCell, kGridCells> MapCells{};
    INT16 DoorsOpen = 0;  // every door counts as occupied

    std::vector<Placement> Models;

    ModelList<kMostArrows> ArrowModels;
    ModelList<kMostPipeEndings> PipeEndModels;
    ModelList<kMostBalloons> BalloonModels, BalloonLauncherModels;
    ModelList<kMostLasers> LaserSourceModels, LaserLauncherModels;
    ModelList<kMostTargets> TargetList;
    ModelList<kMostCoins> CoinModels;
    ModelList<kMostCrates> CrateModels;
    ModelList<kMostCameras> CameraModels;
    ModelList<kMostTargets> BigDollarModels;
    std::array<UINT8, kMostCameras> CameraFacing{};
    std::array<INT16, kMostEnemies> EnemyBodies{};
    INT16 EnemyCount = 0;
    std::array<FLOAT32, kSeats> StartHeading{};  // radians, from the level file's player starts
    std::array<INT16, kSeats> HostModels{kNoModel, kNoModel, kNoModel, kNoModel};  // each seat's in the start room
    std::array<std::array<INT16, 4>, kSeats> SelectHeads = [] {  // each seat's four heads in the start room
        std::array<std::array<INT16, 4>, kSeats> none;
        for (auto& heads : none) heads.fill(kNoModel);
        return none;
    }();
    INT16 BeginnerSign = kNoModel, AdvancedSign = kNoModel;
    EffectModels Effects;                  // each game's own: two games on one PC lay their levels out differently
    INT32 VaultCellX = 0, VaultCellY = 0;  // of the last special target

    World() { SectionGrid.fill(kNoSection); }

    MapCell& cell(int gx, int gy) { return MapCells[cellIndex(gx, gy)]; }
    const MapCell& cell(int gx, int gy) const { return MapCells[cellIndex(gx, gy)]; }
    INT16 sectionAt(int gx, int gy) const { return isOnGrid(gx, gy) ? SectionGrid[cellIndex(gx, gy)] : kNoSection; }
};

// The level beside a game record. A record that is none of the game's ends the program.
World& WorldOf(const GAMEDATA& game);
// The level of CurGame.
inline World& CurWorld() { return WorldOf(*CurGame); }

}  // namespace plh
