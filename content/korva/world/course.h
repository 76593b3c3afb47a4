// The ride's course: two tracks side by side through each stage, cut into sections. A section is a piece of track
// of one shape; its frame starts where the section before it ended, level, turned by the heading so far. Track 2
// runs kGauge to the right of track 1, and its sections begin beside those of track 1, so the two groups stay in
// step and a cart may cross from one to the other where the tracks split.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/kit/mesh/space.h"

namespace world {

using namespace kit;

inline constexpr double kGauge = 4000;    // from track 1's middle to track 2's
inline constexpr double kRailHalf = 600;  // the aim points lie on the rails
inline constexpr double kSectionLength = 8000;

enum class Realm { Cave, Crypt, Forest, Castle, Rampart };

enum class Shape {
    Straight,
    Left,  // a bend of `turn` degrees
    Right,
    Rise,  // level at both ends, `rise` higher at the far one
    Fall,
    Jump,   // the rails end and the cart flies, up to `rise` above the start
    Land,   // from the top of the flight down by `rise`, onto the rails again
    Gate,   // a castle gate: counts twice in the carts' race
    Split,  // each track may veer towards the other
    Join,   // and the veering carts arrive
};

struct Piece {
    Shape shape = Shape::Straight;
    double turn = 0;  // degrees, to the left
    double rise = 0;
};

// A point of the middle line of a section, in the section's own frame.
struct LinePoint {
    Vec3 position;
    double heading = 0;  // degrees, from the section's
};

// Track 1's line through a piece at t from 0 to 1, or track 2's (side 1) in its own section's frame.
LinePoint lineAt(const Piece& piece, int side, double t);

// The paths of a section's aim points, in its own frame: by aim path, middle, left, right; pairs of left and right
// rail points. A side path that a section doesn't have is empty.
struct AimPair {
    Vec3 first, second;
};
using AimPaths = std::array<std::vector<AimPair>, 3>;
AimPaths aimPathsOf(const Piece& piece, int side);

// Where a section lies in the world.
struct Frame {
    Vec3 origin;
    double heading = 0;  // degrees

    Vec3 toWorld(Vec3 own) const;
};

struct Section {
    Piece piece;
    std::string name;   // BASE::nnn
    std::string model;  // its model file
    Frame frame;        // where it starts
};

// Something that stands by the track: scenery, an enemy's point, a camera.
struct Standing {
    std::string word;  // the placement's word, TORCH01 or SKEL02
    int section = 0;   // shown, or raised, when a cart enters this section of the side
    int side = 0;
    Vec3 position;  // in the world
    double heading = 0;
};

struct Stage {
    std::string world;  // WORLD_...
    std::string file;   // its assembly file
    Realm realm = Realm::Cave;
    std::vector<Piece> pieces;
    std::vector<Section> tracks[2];  // the tutorial has only track 1
    std::vector<Standing> scenery, enemies, cameras;
    bool twoTracks = true;
};

// Puts the sections of the stage's pieces in the world, one after another from the origin.
void layOut(Stage& stage);

// The stages of the ride and the tutorial's, laid out.
std::vector<Stage> theCourse();

std::string modelFileOf(Realm realm, const Piece& piece, int side);

}  // namespace world
