#include "games/PLH/play/shots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/PLH/core/bodies.h"
#include "games/PLH/play/hits.h"
#include "games/PLH/scene/effects.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/world/entities.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/matrices.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/resources.h"
#include "games/PLH/world/world.h"

namespace plh {
namespace {

// As the game has always written them: pi and 2 pi as single floats, and the bearings of the two axes.
constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr FLOAT32 kTwoPi = 2 * kPi;
constexpr FLOAT32 kBearingPlusX = 4.71238898038469F;
constexpr FLOAT32 kBearingMinusX = 1.570796326794896F;

constexpr FLOAT32 kMuzzle = 430, kLongMuzzle = 560;  // the longer gun from level 4 on
constexpr int kLongMuzzleLevel = 4;
constexpr FLOAT32 kCloseRangeHeight = 1750;
constexpr INT32 kShotSoundEvent = 75;  // plus the kind
constexpr FLOAT32 kMarchStep = 100;
constexpr int kMarchSteps = 75;
constexpr FLOAT32 kNoStrike = 101010104.0F;
constexpr int kTestReach = 5, kCloseReach = 2;
constexpr INT32 kBlockedLead = 2500;
constexpr INT8 kWallBlocked = 25, kMostBlocked = 120;
constexpr UINT8 kTracerBits = PIX_MODEL_ROTATION | PIX_MODEL_POSITION;

enum Crossing : INT32 { CrossedPlusY, CrossedPlusX, CrossedMinusY, CrossedMinusX };

FLOAT32 intoTurn(FLOAT32 angle) {
    while (angle < 0) angle += kTwoPi;
    while (angle > kTwoPi) angle -= kTwoPi;
    return angle;
}

QRCVEC modelPosition(int model) { return ModelAt(model).model.mat.row(QRCMAT::Position); }

// The space of a cell that a shot may cross. A cell that holds no section is solid; a section without a roof
// (ceiling 0) is open above.
struct Span {
    bool open;
    FLOAT32 floor, ceiling;
    bool holds(FLOAT32 z) const { return open && z > floor && z < ceiling; }
};
Span spanOf(INT32 centreX, INT32 centreY) {
    const int gx = centreX / kCellSize, gy = centreY / kCellSize;
    if (CurWorld().sectionAt(gx, gy) == kNoSection) return {false, 0, 0};
    const MapCell& cell = CurWorld().cell(gx, gy);
    return {true, FLOAT32(cell.Floor), cell.roof()};
}

bool isOwnSource(const HitObject& object) {
    if (object.Type == HitPlayer) return Shot.ShotKind == kSeatShot && object.Id == Shot.ShotSource;
    if (object.Type == HitEnemy) return object.Sub == Shot.ShotKind && object.Id == Shot.ShotSource;
    return object.Id == Shot.ShotSource;
}

// The bearings of the object's edges seen from the shot, the left one first.
struct Window {
    FLOAT32 left, right;
    FLOAT32 halfX, halfY;
};
Window windowOf(const HitObject& object, QRCVEC centre) {
    const FLOAT32 x = Shot.ShotX, y = Shot.ShotY;
    if (object.Shape == UprightCylinder) {
        const FLOAT32 dx = centre.x - x, dy = centre.y - y;
        const FLOAT32 distance = std::sqrt(dx * dx + dy * dy);
        const FLOAT32 half = distance == 0 ? kPi / 2 : std::atan(FLOAT32(object.Radius) / distance);
        const FLOAT32 b = Bearing(x, y, centre.x, centre.y);
        return {b + half, b - half, FLOAT32(object.Radius), FLOAT32(object.Radius)};
    }
    // The two corners that bound the box as the shot's quadrant sees it.
    static constexpr FLOAT32 kCorners[4][4] = {{-1, -1, 1, 1}, {1, -1, -1, 1}, {1, 1, -1, -1}, {-1, 1, 1, -1}};
    const int quadrant = std::min(3, static_cast<int>(Shot.ShotAzimuth * 2 / kPi));
    const FLOAT32* c = kCorners[quadrant];
    const FLOAT32 hx = object.HalfX, hy = object.HalfY;
    return {Bearing(x, y, centre.x + c[0] * hx, centre.y + c[1] * hy),
            Bearing(x, y, centre.x + c[2] * hx, centre.y + c[3] * hy), hx, hy};
}

void showTracer(int gunModel, INT32 source, FLOAT32 elevation, FLOAT32 muzzle) {
    GAMEDATA& game = *CurGame;
    TracerRing& ring = TracersOf(game);
    if (LevelEffects().tracers < 0) return;
    const int model = LevelEffects().tracers + ring.Next;
    ModelEntry& tracer = ModelAt(model);
    tracer.model.mat = ModelAt(gunModel).model.mat;
    MatFromTwoAngles(tracer.model.mat, Shot.ShotAzimuth, elevation);
    const QRCVEC forward = tracer.model.mat.row(QRCMAT::Forward);
    tracer.model.mat.setRow(QRCMAT::Position, modelPosition(gunModel) + forward * muzzle);
    const bool seat = Shot.ShotKind == kSeatShot && source >= 0 && source < kSeats;
    tracer.section = seat ? BodyAt(source).BodySection : ModelAt(source).section;
    game.ModelDirty[model] |= kTracerBits;
    ring.Age[ring.Next] = 0;
    ring.Next = INT8((ring.Next + 1) % kTracers);
}

// The nearest object struck in the cells around the shot's cell: kNoHitObject when none was, and no further
// cell is to be looked at once any was.
struct Search {
    INT16 struck = kNoHitObject;
    bool ended = false;
};
Search searchAround() {
    const HitObjectPool& pool = CurHitObjects();
    const int gx = Shot.ShotCellX / kCellSize, gy = Shot.ShotCellY / kCellSize;
    Search search;
    FLOAT32 nearest = kNoStrike;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (!isOnGrid(gx + dx, gy + dy)) continue;
            for (INT16 at = CurWorld().cell(gx + dx, gy + dy).HitList; at != kNoHitObject;
                 at = pool.HitObjects[at].Next) {
                const FLOAT32 result = TestHitObject(at);
                if (result < 0) continue;
                search.ended = true;
                if (result < nearest) nearest = result, search.struck = at;
            }
        }
    }
    return search;
}

INT16 walk(bool real) {
    int count = 0;
    for (;;) {
        const Search search = searchAround();
        if (search.ended) return search.struck;
        const Span left = spanOf(Shot.ShotCellX, Shot.ShotCellY);
        StepCell();
        const Span entered = spanOf(Shot.ShotCellX, Shot.ShotCellY);
        if (!left.holds(Shot.ShotZ) || !entered.holds(Shot.ShotZ)) return kNoHitObject;
        ++count;
        if (!real && count > kTestReach) return kNoHitObject;
        if (!real) ++count;
        if (isCloseRange(Shot.ShotKind) && count > kCloseReach) return kNoHitObject;
    }
}

// A computer-played shooter learns whether its shots get anywhere near where it is heading.
void countBlockedShot(INT16 struck) {
    const GAMEDATA& game = *CurGame;
    const bool seat = Shot.ShotKind == kSeatShot;
    if (seat && (Shot.ShotSource < 0 || Shot.ShotSource >= kSeats || (game.SeatFlags[Shot.ShotSource] & SeatInGame)))
        return;
    if (Shot.ShotKind == kLaserShot) return;
    auto& entities = CurEntities().Entities;
    const auto shooter = std::ranges::find_if(entities, [&](const Entity& entity) {
        return seat ? entity.Type == kComputerPlayer && entity.Num == Shot.ShotSource
                    : entity.Type != kComputerPlayer && entity.Model_ID == Shot.ShotSource;
    });
    if (shooter == entities.end()) return;
    if (struck != kNoHitObject) {
        if (HitObjectAt(struck).Type == HitScenery) shooter->BlockedShots = kWallBlocked;
        return;
    }
    const auto shortOf = [](FLOAT32 from, FLOAT32 ended, INT32 target) {
        return from < FLOAT32(target) ? ended < FLOAT32(target - kBlockedLead) : ended > FLOAT32(target + kBlockedLead);
    };
    int blocked = shooter->BlockedShots;
    blocked += shortOf(shooter->X, Shot.ShotX, shooter->Tac_Mve_X) ? 4 : -1;
    blocked += shortOf(shooter->Y, Shot.ShotY, shooter->Tac_Mve_Y) ? 4 : -1;
    shooter->BlockedShots = INT8(std::clamp(blocked, 0, int(kMostBlocked)));
}

}  // namespace

FLOAT32 Bearing(FLOAT32 x0, FLOAT32 y0, FLOAT32 x1, FLOAT32 y1) {
    if (y1 == y0) return x1 > x0 ? kBearingPlusX : kBearingMinusX;
    FLOAT32 bearing = std::atan((x0 - x1) / (y1 - y0));
    if (y1 < y0) bearing += kPi;
    if (bearing < 0) bearing += kTwoPi;
    return bearing;
}

void TraceShot(const TRKREC& shot, INT32 kind, INT32 source, INT32 gunModel, INT32 real) {
    GAMEDATA& game = *CurGame;
    const FLOAT32 muzzle = game.Level >= kLongMuzzleLevel ? kLongMuzzle : kMuzzle;
    if (game.LevelWinner || game.GameOver) {
        for (int seat = 0; seat < kSeats && LevelEffects().aimMarkers >= 0; ++seat)
            HideModel(LevelEffects().aimMarkers + seat, -1);
        return;
    }
    CurEffects().FlashFailed = 0;
    if (gunModel < 0 || gunModel >= kModelEntries) return;
    const QRCVEC gun = modelPosition(gunModel);
    Shot.ShotX = gun.x;
    Shot.ShotY = gun.y;
    Shot.ShotZ = isCloseRange(kind) ? kCloseRangeHeight : gun.z;
    Shot.ShotAzimuth = intoTurn(shot.az);
    Shot.MinusSinAzimuth = -std::sin(Shot.ShotAzimuth);
    Shot.CosAzimuth = std::cos(Shot.ShotAzimuth);
    Shot.TanAzimuth = std::tan(Shot.ShotAzimuth);
    Shot.SinElevation = std::sin(shot.el);
    Shot.CosElevation = std::cos(shot.el);
    Shot.TanElevation = std::tan(shot.el);
    Shot.ShotKind = kind;
    Shot.ShotSource = source;
    Shot.ShotCellX = gridOf(Shot.ShotX) * kCellSize;
    Shot.ShotCellY = gridOf(Shot.ShotY) * kCellSize;
    if (real && !isCloseRange(kind)) {
        if (kind != kLaserShot)
            PlayWorldSound(game.SoundNumbers[kShotSoundEvent + kind], kEverySeat, ModelAt(gunModel).model.mat);
        showTracer(gunModel, source, shot.el, muzzle);
    }
    const INT16 struck = walk(real != 0);
    const bool byEnemyLogic = Shot.ShotKind != kSeatShot || !(game.SeatFlags[source & 3] & SeatInGame);
    if (real && byEnemyLogic) countBlockedShot(struck);
    if (struck != kNoHitObject) {
        const HitObject& object = HitObjectAt(struck);
        if (object.Type == HitPlayer && object.Id >= 0 && object.Id < kSeats && game.HitTime[object.Id] > 0) return;
    }
    ProcessHit(struck, real);
    if (real) AdvanceHitRecord();
}

FLOAT32 TestHitObject(INT16 index) {
    const HitObject& object = HitObjectAt(index);
    if (isOwnSource(object)) return -1.0F;
    const QRCVEC centre = HitObjectCentre(object);
    const Window window = windowOf(object, centre);
    // A cylinder's edges may lie either side of the heading 0; taken round into [0, 2 pi) like a box's corners,
    // the turn past 2 pi below finds the window wherever it lies.
    FLOAT32 left = intoTurn(window.left), right = intoTurn(window.right);
    if (left == kTwoPi) left = 0;
    if (right == kTwoPi) right = 0;
    if (left < right) left += kTwoPi;
    FLOAT32 azimuth = Shot.ShotAzimuth;
    if (azimuth < right) azimuth += kTwoPi;
    if (azimuth > left) return -1.0F;

    const QRCVEC start{Shot.ShotX, Shot.ShotY, Shot.ShotZ};
    const QRCVEC step{kMarchStep * Shot.MinusSinAzimuth, kMarchStep * Shot.CosAzimuth, kMarchStep * Shot.SinElevation};
    const FLOAT32 cellX = FLOAT32(Shot.ShotCellX), cellY = FLOAT32(Shot.ShotCellY);
    QRCVEC at = start;
    for (int count = 0;; ++count) {
        if (std::fabs(at.x - centre.x) <= window.halfX && std::fabs(at.y - centre.y) <= window.halfY) break;
        if (count == kMarchSteps) return -1.0F;
        at += step;
        if (std::fabs(at.x - cellX) > kHalfCell || std::fabs(at.y - cellY) > kHalfCell) return -1.0F;
    }
    HitObject& struck = HitObjectAt(index);
    struck.ImpactX = at.x;
    struck.ImpactY = at.y;
    struck.ImpactZ = at.z;
    if (at.z < struck.ZLow || at.z > struck.ZHigh) return -1.0F;
    const QRCVEC d = at - start;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

INT32 StepCell() {
    const FLOAT32 azimuth = Shot.ShotAzimuth;
    const int quadrant = std::min(3, static_cast<int>(azimuth * 2 / kPi));
    // The corner of the cell ahead of the shot, and the borders on either side of it.
    struct Ahead {
        FLOAT32 cornerX, cornerY;
        Crossing beyond, before;  // crossed when the heading turns past the corner, or short of it
    };
    static constexpr Ahead kAhead[4] = {{-1, 1, CrossedMinusX, CrossedPlusY},
                                        {-1, -1, CrossedMinusY, CrossedMinusX},
                                        {1, -1, CrossedPlusX, CrossedMinusY},
                                        {1, 1, CrossedPlusY, CrossedPlusX}};
    const Ahead& ahead = kAhead[quadrant];
    const FLOAT32 cornerX = FLOAT32(Shot.ShotCellX) + ahead.cornerX * kHalfCell;
    const FLOAT32 cornerY = FLOAT32(Shot.ShotCellY) + ahead.cornerY * kHalfCell;
    const Crossing crossing =
        azimuth >= Bearing(Shot.ShotX, Shot.ShotY, cornerX, cornerY) ? ahead.beyond : ahead.before;
    FLOAT32 run = 0;  // along the ground
    if (crossing == CrossedPlusY || crossing == CrossedMinusY) {
        const FLOAT32 t = cornerY - Shot.ShotY;
        Shot.ShotX -= Shot.TanAzimuth * t;
        Shot.ShotY += t;
        if (Shot.CosAzimuth != 0) run = t / Shot.CosAzimuth;
        Shot.ShotCellY += crossing == CrossedPlusY ? kCellSize : -kCellSize;
    } else {
        const FLOAT32 t = cornerX - Shot.ShotX;
        Shot.ShotX += t;
        if (t != 0 && Shot.TanAzimuth != 0) Shot.ShotY -= t / Shot.TanAzimuth;
        if (Shot.MinusSinAzimuth != 0) run = t / Shot.MinusSinAzimuth;
        Shot.ShotCellX += crossing == CrossedPlusX ? kCellSize : -kCellSize;
    }
    if (Shot.CosElevation != 0)
        Shot.ShotZ += std::copysign(std::fabs(Shot.SinElevation * run / Shot.CosElevation), Shot.SinElevation);
    return crossing;
}

}  // namespace plh
