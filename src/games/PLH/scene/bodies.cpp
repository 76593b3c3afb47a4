#include "games/PLH/scene/bodies.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/PLH/core/animation.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/scene/poses.h"
#include "games/PLH/world/matrices.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/movement.h"
#include "games/shared/geometry.h"

namespace plh {

const std::array<QRCVEC, kBobFrames> kFlyBoyBob{{
    {2.8133F, 0.0F, -0.0665F},   {2.4468F, 0.4996F, 5.503F},  {2.3124F, 1.3617F, 11.3638F},
    {2.3502F, 2.0811F, 16.87F},  {2.5217F, 2.5522F, 21.58F},  {2.7733F, 2.7188F, 25.31F},
    {3.0402F, 2.5710F, 27.86F},  {3.2633F, 2.1445F, 28.91F},  {3.3961F, 1.5138F, 29.003F},
    {3.4161F, 0.7780F, 28.07F},  {3.3284F, 0.0413F, 25.98F},  {3.1640F, -0.6010F, 22.87F},
    {2.9709F, -1.0612F, 18.82F}, {2.8004F, -1.2846F, 14.02F}, {2.6919F, -1.2581F, 8.91F},
    {2.6636F, -1.0122F, 3.72F},  {2.7140F, -0.6141F, -1.18F}, {2.8264F, -0.1520F, -5.41F},
    {2.9756F, 0.2826F, -8.62F},  {3.1332F, 0.5977F, -10.58F}, {3.2720F, 0.7268F, -11.27F},
    {3.3717F, 0.6266F, -10.71F}, {3.4245F, 0.2936F, -9.08F},  {3.4754F, -0.3363F, -6.812F},
}};

namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr int kHand = 5, kUpperArm = 3, kForearm = 4;
constexpr FLOAT32 kUpperArmLength = 400, kForearmLength = 150;
constexpr FLOAT32 kArmAzimuthBias = 0.1428F;
constexpr FLOAT32 kForearmLift = 0.6283185307179586F;
constexpr FLOAT32 kHandBelowHead = 1000;  // from the head tracker down to the body's position
constexpr FLOAT32 kCameraArmElevation = kPi / 4;
constexpr UINT8 kTurnedAndMoved = PIX_MODEL_MATRIX;

bool personPlays(const GAMEDATA& game, int body) {
    return body < kSeats && (game.SeatFlags[body] & SeatInGame) && game.Console[body] != kNoConsole;
}

const std::array<TRKREC, 2>& trackersOf(const GAMEDATA& game, int seat) {
    return game.SeatTrackers[game.Console[seat] & 3];
}

QRCMAT& partMatrix(const Body& body, int part) { return ModelAt(body.PartModels[part]).model.mat; }
bool hasPart(const Body& body, int part) { return body.PartModels[part] >= 0 && body.PartModels[part] < kModelEntries; }
void touched(const Body& body, int part) { CurGame->ModelDirty[body.PartModels[part]] |= kTurnedAndMoved; }

// The heading along which `to` lies from `from`, as a body's heading runs.
FLOAT32 bearing(FLOAT32 dx, FLOAT32 dy) { return std::atan2(-dx, dy); }

// A part placed at its man type's offset from its parent, as the parent is turned.
void hangFromParent(const Body& body, const ManType& type, int part) {
    const ManPart& entry = type.parts[part];
    if (!hasPart(body, entry.FromPart)) return;
    const QRCMAT& parent = partMatrix(body, entry.FromPart);
    const QRCVEC from = parent.row(QRCMAT::Position);
    QRCVEC at;
    games::MAT_transform_point(parent.m, &entry.Offset, &at, &from);
    partMatrix(body, part).setRow(QRCMAT::Position, at);
}

// The hand where the player holds the gun: its offset from the head, turned by the body's heading.
QRCVEC placeHand(const GAMEDATA& game, const Body& body, int seat) {
    const auto& mats = game.SeatTrackerMats[game.Console[seat] & 3];
    QRCMAT& hand = partMatrix(body, kHand);
    hand = mats[1];
    MatRotateZ(hand, body.Heading);
    const QRCVEC d = mats[1].row(QRCMAT::Position) - mats[0].row(QRCMAT::Position);
    const FLOAT32 s = std::sin(body.Heading), c = std::cos(body.Heading);
    const QRCVEC at{c * d.x - s * d.y + body.BodyPos.x, s * d.x + c * d.y + body.BodyPos.y,
                    d.z + kHandBelowHead + body.BodyPos.z};
    hand.setRow(QRCMAT::Position, at);
    touched(body, kHand);
    return at;
}

// Elevation of a limb hanging from `from` that points at `to`: 0 hangs straight down, pi/2 points level.
FLOAT32 elevationTowards(QRCVEC from, QRCVEC to) {
    const FLOAT32 h = std::hypot(to.x - from.x, to.y - from.y);
    return kPi / 2 - std::atan2(from.z - to.z, h);
}

// The arm bends at the elbow so that an upper arm of 400 and a forearm of 150 reach the hand; farther off it
// stays straight.
void bendArm(const ManType& type, const Body& body, QRCVEC hand) {
    QRCMAT& upper = partMatrix(body, kUpperArm);
    const QRCVEC shoulder = upper.row(QRCMAT::Position);
    const QRCVEC d = hand - shoulder;
    const FLOAT32 reach = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const FLOAT32 cosine = reach > 0
                               ? (reach * reach + kUpperArmLength * kUpperArmLength - kForearmLength * kForearmLength) /
                                     (reach * 2 * kUpperArmLength)
                               : 1;
    const FLOAT32 shoulderAngle = std::acos(std::min(1.0F, cosine));
    const FLOAT32 azimuth = bearing(hand.x - shoulder.x, hand.y - shoulder.y) + kArmAzimuthBias;
    MatFromTwoAngles(upper, azimuth, elevationTowards(shoulder, hand) - shoulderAngle);
    touched(body, kUpperArm);
    hangFromParent(body, type, kForearm);
    QRCMAT& forearm = partMatrix(body, kForearm);
    const QRCVEC elbow = forearm.row(QRCMAT::Position);
    MatFromTwoAngles(forearm, azimuth, elevationTowards(elbow, hand) - kForearmLift);
    touched(body, kForearm);
}

void poseArm(const GAMEDATA& game, const Body& body, int seat) {
    const ManType* type = ManTypes[body.ManType].get();
    if (!type || type->PartCount <= kHand || !hasPart(body, kHand) || !hasPart(body, kUpperArm) ||
        !hasPart(body, kForearm))
        return;
    if (!CameraMachine) {
        bendArm(*type, body, placeHand(game, body, seat));
        return;
    }
    for (const int part : {kUpperArm, kForearm}) {
        MatFromTwoAngles(partMatrix(body, part), body.PoseHeading, kCameraArmElevation);
        touched(body, part);
    }
    QRCMAT& hand = partMatrix(body, kHand);
    hand = game.SeatTrackerMats[game.Console[seat] & 3][1];
    MatRotateZ(hand, body.Heading);
    hangFromParent(body, *type, kForearm);
    hangFromParent(body, *type, kHand);
    touched(body, kHand);
}

// In a player's own view only the gun hand of the avatar shows, unless the whole is to be seen.
void showOwnBody(const GAMEDATA& game, const Body& body, int seat) {
    if (game.GameOver > 2 || game.CameraViewMode || CameraMachine) {
        ShowBodyParts(body, seat);
        return;
    }
    HideBodyParts(body, seat);
    if (hasPart(body, kHand)) ShowModel(body.PartModels[kHand], seat);
}

void poseOne(GAMEDATA& game, Body& body, int index) {
    const bool person = personPlays(game, index);
    FLOAT32 heading = body.Heading;
    if (person) {
        const auto& trackers = trackersOf(game, index);
        heading = game.GameOver > 2 ? 0 : BlendedHeading(body.Heading, trackers[0].az, trackers[1].az);
    }
    body.PoseHeading = heading;
    body.PosePosition = body.BodyPos;
    if (body.ManType == FlyBoy) {
        const int frame = std::clamp(static_cast<int>(body.AnimTime), 0, kBobFrames - 1);
        body.PosePosition += kFlyBoyBob[frame] * kBobScale;
    }
    for (const INT32 model : body.PartModels)
        if (model >= 0 && model < kModelEntries) ModelAt(model).section = body.BodySection;
    if (!body.Inactive && PoseBody(body) == PartsDisagree) LogMessage("\nAnimation failure - body %i \n", index);
    if (person && game.GameOver < 3 && body.HeadModel >= 0) {
        const TRKREC& head = trackersOf(game, index)[0];
        MatFromTwoAngles(ModelAt(body.HeadModel).model.mat, head.az + body.Heading, head.el);
        game.ModelDirty[body.HeadModel] |= kTurnedAndMoved;
    }
}

}  // namespace

FLOAT32 BlendedHeading(FLOAT32 heading, FLOAT32 headAzimuth, FLOAT32 handAzimuth) {
    FLOAT32 e = headAzimuth + heading, f = heading + handAzimuth;
    if (e < 0) e += 2 * kPi;
    if (f < 0) f += 2 * kPi;
    const FLOAT32 low = std::min(e, f), difference = std::fabs(e - f);
    return difference <= kPi ? low + difference / 2 : low + difference / 2 - kPi;
}

void UpdateBodies() {
    GAMEDATA& game = *CurGame;
    BodyTable& bodies = BodiesOf(game);
    for (int index = 0; index < game.BodyCount; ++index) poseOne(game, bodies[index], index);
    if (game.GameOver >= 3) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        Body& body = bodies[seat];
        if (!personPlays(game, seat) || body.Action == HitBack) continue;
        poseArm(game, body, seat);
        if (game.seatActive(seat)) showOwnBody(game, body, seat);
    }
}

}  // namespace plh
