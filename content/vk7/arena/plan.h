// The measures that the architecture and the collision boxes share.
// A player is stopped with his eye a hand's breadth from the face of a wall's box, so nothing that is drawn may stand
// before it.
//
// A wing is a flight of stairs, a gatehouse and the court behind it. It is drawn as if it were the north one, with
// its origin on the threshold at the top of the stairs: y leads outwards and the court's floor is z = 0.
#pragma once

#include "content/vk7/arena/palette.h"

namespace temple {

inline constexpr double kCentreEdge = vk7::kPlatforms[vk7::Zone::Centre].halfWidth;
inline constexpr double kCourtHalfSize = vk7::kPlatforms[vk7::Zone::North].halfWidth;
inline constexpr double kCourtLength = 2 * kCourtHalfSize;
inline constexpr double kStairRun = 2 * vk7::kRampHalfRise;  // and their rise
inline constexpr double kThreshold = kCentreEdge + kStairRun;

// A way must be equally wide in every zone that it leads through, or a player could enter a zone inside a wall.
inline constexpr double kWayHalfWidth = 2700;

inline constexpr double kWallInset = 300;      // from a platform's edge to the inner face of its wall
inline constexpr double kButtressDepth = 150;  // before a court's side walls; their boxes take it in
inline constexpr double kWallThickness = 600;
inline constexpr double kStairWallHalfThickness = 250;
inline constexpr double kParapetHeight = 1500;
inline constexpr double kCourtWallHeight = 4800;  // hides the other doors, which show even while their wings don't
inline constexpr double kGateDepth = 1400;
inline constexpr double kJambDepth = 110;  // before and behind the gatehouse; its box takes them in
inline constexpr double kDoorY = 800;
inline constexpr Vec3 kDoorHalfSize{2900, 200, 2600};

// Scenery has a collision box of no size, which would still stop a player, so its origin is put far overhead.
// This is a whole number of repeats of every texture.
inline constexpr double kSceneryAnchor = 9600;

inline constexpr Vec3 kObeliskHalfSize{550, 550, 2100};
inline constexpr Vec3 kBrazierHalfSize{600, 600, 1000};
inline constexpr Vec3 kCentreObelisk{4000, 9200, 0};  // and a quarter turn on, four times; clear of the lesson

// In a wing. The first two are mirrored, and stand clear of the computer player's straight walks.
inline constexpr Vec3 kCourtObelisk{7000, 5000, 0};
inline constexpr Vec3 kCourtBrazier{3600, 23100, 0};
inline constexpr Vec3 kLandmark{0, 30000, 0};
// A target is drawn before the floor and the walls, so it needs open sky behind it.
inline constexpr Vec3 kTarget{-7500, kCourtLength - 100, vk7::kTargetDownHeight - vk7::kOuterFloor};

inline constexpr double kNestOrigin = 771;  // above the floor
inline constexpr double kLampHeight = 8800;

constexpr double headingOf(Side side) { return vk7::kPlatforms[vk7::outerZone(side)].headingDegrees; }

}  // namespace temple
