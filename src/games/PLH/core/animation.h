// The animation database: up to twenty animations, each a list of frames that give every part of a figure its
// turn, and up to ten man types, each the tree of a figure's parts with their offsets from their parents. It is
// read once at start-up from a text file, which may name further files to be read in its place.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/PLH/core/bodies.h"
#include "games/PLH/defs/files.h"
#include "matrix.h"

namespace plh {

inline constexpr int kAnims = 20;
inline constexpr int kManTypes = 10;
inline constexpr int kMostFileDepth = 8;  // files named within files, the first one counted

constexpr bool isIndex(int value, int count) { return value >= 0 && value < count; }

struct PartPose {
    QRCMAT3 rotation;
    QRCVEC offset;  // read, and not used in posing
};

struct Anim {
    UINT16 FrameCount = 0;
    UINT16 PartCount = 0;
    FLOAT32 FrameRate = 0;        // frames a second
    std::vector<PartPose> poses;  // frame by frame, each PartCount long

    const PartPose& pose(int frame, int part) const { return poses[frame * PartCount + part]; }
};

struct ManPart {
    QRCVEC Offset{};     // from the parent part, in its turn
    UINT8 FromPart = 0;  // the parent, which comes before it; part 0 is the root
    INT16 ModelNumber = 0;
};

struct ManType {
    UINT8 TypeNumber = 0;
    UINT8 PartCount = 0;
    std::array<ManPart, kMostParts> parts{};
};

inline std::array<std::unique_ptr<Anim>, kAnims> Anims;
inline std::array<std::unique_ptr<ManType>, kManTypes> ManTypes;
inline std::array<std::array<INT16, kBodyActions>, kManTypes> ActionAnims{};

// Empties both tables and sets the animation of each man type's actions.
void AnimReset();
// Reads a database file and the files it names. Any fault in them ends the program; so does a loaded man type
// whose actions name an animation that none of them defined.
int LoadAnimDatabase(const std::string& path);
void AnimFree();

// Asks a body for an action. The one it is doing already repeats when its animation ends; any other starts now
// and goes back to standing at its end.
void SetBodyAnim(Body& body, int action);

}  // namespace plh
