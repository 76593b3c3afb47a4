#include "games/PLH/world/level_builder.h"

#include <numbers>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/side_table.h"
#include "games/PLH/world/entities.h"
#include "games/PLH/world/grid.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_objects.h"
#include "games/PLH/world/matrices.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/placement.h"
#include "games/PLH/world/sections.h"
#include "pix.h"

namespace plh {
namespace {

constexpr INT32 kStarfieldBias = -10000000;
constexpr INT32 kTeleportBias = -9000000;
constexpr FLOAT32 kTeleportDepth = -10000;
constexpr int kEffectsCellX = 14, kEffectsCellY = 14;  // the section that the effect models start in

void startSection(World& world, const LevelRecord& record) {
    const int cell = cellIndex(record.gx, record.gy);
    if (world.SectionGrid[cell] != kNoSection) return;
    if (world.SectionCount >= kMostSections) {
        ReportBuildLimit("\n\nERROR - TOO MANY ROOM SECTIONS !!\n");
        return;
    }
    const int index = world.SectionCount++;
    world.Sections[index] = {UINT8(record.subtype), UINT8(record.direction & 3), record.gx * kCellSize,
                             record.gy * kCellSize, INT16(cell)};
    world.SectionGrid[cell] = INT16(index);
}

void buildRecord(GAMEDATA& game, World& world, const LevelRecord& record) {
    ObjectBuild build{game, world, record};
    switch (record.kind) {
        case SectionObject:
            startSection(world, record);
            if (world.sectionAt(record.gx, record.gy) != kNoSection) BuildSection(world, game.Level, record);
            return;
        case TargetObject: BuildTarget(build); return;
        case EnemyObject: BuildEnemy(build); return;
        case PlayerStart: BuildPlayer(build); return;
        case WeaponObject: DebugPrint("Weapon object not yet implemented\n"); return;
        case ItemObject: BuildItem(build); return;
        default: return;
    }
}

// A block of models of one kind, all in one section and at one place until they are used.
struct EffectBlock {
    INT16 EffectModels::*first;
    int count;
    std::string_view identifier, name;
    QRCVEC at;
    INT32 bias;
    bool onlyInPlay;  // levels 1 to 7, and not on a camera machine
};

constexpr QRCVEC kAside{70000, 70000, 500};
constexpr QRCVEC kAway{60000, 60000, 500};
constexpr std::string_view kWorldBitmap = "world bitmap", kScreenBitmap = "screen bitmap";

constexpr std::array<EffectBlock, 15> kEffectBlocks{{
    {&EffectModels::flashes, 64, kWorldBitmap, "Explosion", kAside, 5, false},
    {&EffectModels::puffs, 10, kWorldBitmap, "Smokie", kAside, 5, false},
    {&EffectModels::aimMarkers, 4, kWorldBitmap, "XHair", kAway, 90000, false},
    {&EffectModels::compasses, 4, kScreenBitmap, "Compass", kAway, 100000, true},
    {&EffectModels::panels, 4, kScreenBitmap, "Panel", kAway, 99999, true},
    {&EffectModels::timers, 4, kScreenBitmap, "Timer", kAway, 100000, true},
    {&EffectModels::targetIcons, 4 * kOwnTargetsOfASeat, kScreenBitmap, "Target icon", kAway, 100000, false},
    {&EffectModels::popUps, 4, kScreenBitmap, "PopUp", kAway, 99000, false},
    {&EffectModels::tracers, 32, "identifier 0", "Flash", kAside, 5, false},
    {&EffectModels::fotoFlashes, 4, kScreenBitmap, "FotoFlash", kAway, 199975, false},
    {&EffectModels::endScores, 4 * 40, kScreenBitmap, "End Score", kAway, 200100, false},
    {&EffectModels::endScoreBackground, 1, kScreenBitmap, "End Score Background", kAway, 200000, false},
    {&EffectModels::endGame, 1, kScreenBitmap, "EndGame", kAway, 199000, false},
    {&EffectModels::winDollar, 1, kScreenBitmap, "Win Dollar", kAway, 200100, false},
    {&EffectModels::turboIcon, 1, kScreenBitmap, "Turbo Icon", kAway, 100000, false},
}};

// On a level in play each active seat sees its own compass and panel, and every seat the clock's digits; the rest
// of the effect models wait until they are used.
void showHud(const GAMEDATA& game) {
    if (LevelEffects().compasses < 0) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!game.seatActive(seat)) continue;
        ShowModel(LevelEffects().compasses + seat, seat);
        if (LevelEffects().panels >= 0) ShowModel(LevelEffects().panels + seat, seat);
    }
    if (game.Attract || LevelEffects().timers < 0) return;
    for (int digit = 0; digit < kSeats; ++digit) ShowModel(LevelEffects().timers + digit, -1);
}

// The starfield and the teleport shaft stand behind everything, never clipped, in every seat's view.
void placeBackdrop(World& world, std::string_view model, std::string_view name, QRCVEC at, INT32 bias) {
    const int entry = PlaceModel(world, {model, name, at, 0, kNoSection, bias});
    if (entry == kNoEntry) return;
    ModelAt(entry).fixed = 1;
    ModelAt(entry).model.priority = bias;
    ShowModel(entry, -1);
}

// The FlyBoys glow from black through red; their pens are set before any view takes them.
void glowFlyBoys(const GAMEDATA& game) {
    for (int b = kSeats; b < game.BodyCount; ++b) {
        const Body& body = BodiesOf(game)[b];
        if (body.BodyClass == kBodyNotInUse || body.ManType != FlyBoy) continue;
        for (const INT32 model : body.PartModels) {
            if (model < 0 || model >= kModelEntries) continue;
            for (std::size_t pen = 0; pen < kFlyBoyPens.size(); ++pen) {
                const PenColour glow = kFlyBoyPens[pen];
                ModelAt(model).model.pen[pen] = {glow.red, glow.green, glow.blue, 0};
            }
        }
    }
}

void buildEffects(const GAMEDATA& game, World& world) {
    const INT16 section = world.sectionAt(kEffectsCellX, kEffectsCellY);
    const bool inPlay = game.Level > 0 && !CameraMachine;
    LevelEffects() = {};
    for (const EffectBlock& block : kEffectBlocks) {
        LevelEffects().*block.first = kNoModel;
        if (block.onlyInPlay && !inPlay) continue;
        for (int i = 0; i < block.count; ++i) {
            const int entry = PlaceModel(world, {block.identifier, block.name, block.at, 0, section, block.bias});
            if (i == 0 && entry != kNoEntry) LevelEffects().*block.first = INT16(entry);
        }
    }
    AttachEffectBitmaps();
    showHud(game);
}

// Every seat waits frozen, without firing, until the induction lets it go; outside the start room none does.
void clearSelectValues(GAMEDATA& game) {
    const UINT8 held = game.Induction ? 1 : 0;
    game.SeatFrozen.fill(held);
    game.SeatNoFire.fill(held);
    if (!game.Induction) return;
    game.BeginnerFlag = -1;
    game.ChosenBy.fill(0);
    game.BodiesBuilt = 0;  // the select figures go with the model table of the level before
    game.WaitingSeats = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!game.seatActive(seat)) continue;
        ++game.WaitingSeats;
        game.Select[seat].SelectStage = 0;
        game.MarkerSeen[seat] = game.MarkerShot[seat] = 0;
    }
}

INT16 placeSign(World& world, std::string_view sign, PIXBITMAP& record) {
    const int entry = PlaceModel(world, {kWorldBitmap, sign, {60000, 60000, 60000}, 0, kNoSection, 90000});
    if (entry == kNoEntry) return kNoModel;
    ModelAt(entry).fixed = 1;
    ModelAt(entry).model.data = &record;
    CurGame->ModelDirty[entry] |= PIX_MODEL_DATA;
    return INT16(entry);
}

// The four heads that stand on the seat's select screen, facing it.
void placeSelectHeads(World& world, int seat, QRCVEC start, INT16 section) {
    static constexpr std::array<std::array<std::string_view, 2>, 4> kHeads{{{"head01", "Select head 1"},
                                                                            {"head02", "Select head 2"},
                                                                            {"head03", "Select head 3"},
                                                                            {"head04", "Select head 4"}}};
    constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
    for (int k = 0; k < 4; ++k) {
        const QRCVEC at{start.x + 400.0f * FLOAT32(k) - 600, start.y + 350, -12500};
        const int entry = PlaceModel(world, {kHeads[k][0], kHeads[k][1], at, 0, section, 5});
        if (entry == kNoEntry) continue;
        MatFromTwoAngles(ModelAt(entry).model.mat, kPi, kPi / 2);
        SetModelPen(entry, 0, 200, 200, 200);
        SetModelPen(entry, 1, 255, 171, 0);
        world.SelectHeads[seat][k] = INT16(entry);
    }
}

// The host stands two cells ahead of the seat's start, and a shot can hit him there; beyond the grid's edge he
// has no section and no hit object.
void placeHost(World& world, int seat, QRCVEC start, int gx, int gy) {
    constexpr int kRestingFrame = 13;
    const int host =
        PlaceModel(world, {kWorldBitmap, "Orvel", {start.x, start.y + 10000, 0}, 0, world.sectionAt(gx, gy + 2), 5});
    if (host == kNoEntry) return;
    world.HostModels[seat] = INT16(host);
    ModelAt(host).model.data = &Hud.hostFrames[kRestingFrame];
    CurGame->ModelDirty[host] |= PIX_MODEL_DATA;
    if (isOnGrid(gx, gy + 2)) CreateHitObject(HitItem, MarkerSub, host, gx, gy + 2, 1, 0);
    ShowModel(host, CameraMachine ? -1 : seat);
}

void buildStartRoom(GAMEDATA& game, World& world) {
    clearSelectValues(game);
    if (!game.Induction) return;
    world.BeginnerSign = placeSign(world, "Beginner", Hud.beginner);
    world.AdvancedSign = placeSign(world, "Advanced", Hud.advanced);
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!game.seatActive(seat)) continue;
        const int gx = game.BodyGridX[seat], gy = game.BodyGridY[seat];
        const QRCVEC start{FLOAT32(gx * kCellSize), FLOAT32(gy * kCellSize), 0};
        placeSelectHeads(world, seat, start, BodiesOf(game)[seat].BodySection);
        placeHost(world, seat, start, gx, gy);
    }
}

// The four cells around the vault keep walkers out of it: each gets a low wall on the side that faces it.
void barVault(World& world) {
    const int gx = world.VaultCellX / kCellSize, gy = world.VaultCellY / kCellSize;
    for (int side = 0; side < kDirections; ++side) {
        const int nx = gx + kSteps[side].dx, ny = gy + kSteps[side].dy;
        if (isOnGrid(nx, ny)) world.cell(nx, ny).Walls[opposite(side)] += kVaultWallBit;
    }
}

}  // namespace

void ResetLevelTables() {
    World& world = CurWorld();
    const INT16 doorsOpen = world.DoorsOpen;
    world = World{};
    world.DoorsOpen = doorsOpen;
    ClearGrid(world);
    BodiesOf(*CurGame) = BodyTable();
    ResetHitObjects(*CurGame);
    EntitiesOf(*CurGame) = EntityTable();
    CurGame->EntityCount = 0;
    CurEntityIndex = -1;
}

void BuildLevel(std::span<const LevelRecord> records) {
    GAMEDATA& game = *CurGame;
    World& world = CurWorld();
    world.SectionGrid.fill(kNoSection);
    PIX_SetTwinkleFrame(TwinkleFrame);
    placeBackdrop(world, "identifier 0", "Background Starfield", {}, kStarfieldBias);
    placeBackdrop(world, "teleport", "Teleport model", {0, 0, kTeleportDepth}, kTeleportBias);
    bool vault = false;
    for (const LevelRecord& record : records) {
        if (record.kind == EndOfLevel) break;
        buildRecord(game, world, record);
        vault = vault || (record.kind == TargetObject && record.subtype == SpecialTarget);
    }
    if (world.CoinModels.count + world.CrateModels.count > kMostCoins)
        ReportBuildLimit("**WARNING**   Coins+Crates > MAX_COINS. \n");
    buildEffects(game, world);
    buildStartRoom(game, world);
    for (int b = 0; b < game.BodyCount; ++b) BodiesOf(game)[b].PosedPosition = BodiesOf(game)[b].BodyPos;
    if (vault) barVault(world);
    ModelsOf(game).ViewCell.fill({});
    for (MapCell& cell : world.MapCells) cell.Visible = cell.SeenNow = {};
    game.VisibilityDirty = 1;
    glowFlyBoys(game);
    game.ModelsUsed = INT16(world.Models.size());
}

}  // namespace plh
