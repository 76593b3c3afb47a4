// The crew as the models, the animation database and the films all draw them: the fifteen parts of a body in the
// avatar's order, where each hangs from its parent, and what each of the four looks like.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "content/kit/rig/rig.h"
#include "games/PLH/defs/models.h"

namespace cast {

using namespace kit;

enum CrewPart {
    Hips,
    Chest,
    Head,
    RArmU,
    RArmL,
    RHand,
    LArmU,
    LArmL,
    LHand,
    RThigh,
    RShin,
    RFoot,
    LThigh,
    LShin,
    LFoot
};
inline constexpr int kCrewParts = 15;

enum Crook { Jim, Eddy, Hoagie, Claudia };
inline constexpr int kCrooks = 4;

// A body stands with its hips this high over the floor; from the hips down to the soles the legs take it all.
inline constexpr double kRestHeight = plh::kCrewHipHeight;
inline constexpr double kHipJoint = 100;  // below the hips' origin
inline constexpr double kThigh = 630, kShin = 640, kSole = 90;
static_assert(kHipJoint + kThigh + kShin + kSole == kRestHeight);
inline constexpr double kUpperArm = 400, kForearm = 150;

struct Joint {
    int parent;   // an earlier part; the hips hang from nothing
    Vec3 offset;  // of the part's joint from its parent's, in the parent's axes
};
extern const std::array<Joint, kCrewParts> kCrewJoints;

// The crew's clothes take the pens that the game sets from the seat's colour set: the jacket and its sleeves pen 1
// (the seat's colour), the trousers, the gloves, the shoes and the gun shades of pen 0 (grey), the belt pen 2, the
// gun's lamp pen 4. The finale turns pens 0 and 1 to stone, so the winner's whole statue greys. Faces, hair and hats
// keep their own colours, whatever the seat: they tell the four apart.
inline constexpr std::uint8_t kTrousersPen = 0, kJacketPen = 1, kBeltPen = 2, kLampPen = 4;
// The statue's stone: the finale's lighter grey.
inline const Surface kStone = Surface::pen(kJacketPen).smooth();

// Each with its joint at its origin: limbs run down -z, faces and feet look along +y. Hands and limbs are the same
// for all four; the chest and the head tell them apart.
Mesh crewPart(Crook who, CrewPart part);
Mesh statueHead(Crook who);  // the head in stone, for the finale
// For pictures drawn here rather than by the boards: the pens as the game sets them for a seat, in the colours the
// boards show for the linear light a pen holds.
Color shownColour(plh::PenColour pen, double gamma = 2.0);
Mesh inPenColours(const Mesh& drawn, std::span<const plh::PenColour> pens);
Mesh inSeatColours(const Mesh& drawn, int seat);
Mesh gunHand(const Surface& metal);
Mesh fist();

// The bank's security robot: legs, the body on them, and two jointed arms, the left one first.
enum MechPart { MechLegs, MechBody, MechLUp, MechLLo, MechRUp, MechRLo };
inline constexpr int kMechParts = 6;
inline constexpr double kMechHipHeight = plh::kMechHipHeight;  // of the body's joint over the floor
extern const std::array<Joint, kMechParts> kMechJoints;
Mesh mechPart(MechPart part);
const Rig& mechRig();
std::string_view boneOf(MechPart part);

// The flying enemies' models, by their file names: the droid "droid2", the night flyer's "batbod", "batra", "batla",
// "batrh" and "batlh", the spinner's booms "batrw" and "batlw", the robot flyer's "robod", "rthrust" and "lthrust".
Mesh flyerModel(std::string_view name);

// The bones are named after the parts, as the rig's mirroring wants: "thigh.left", "thigh.right" and so on.
const Rig& crewRig();
std::string_view boneOf(CrewPart part);
std::array<Mesh, kCrewParts> crewParts(Crook who);

}  // namespace cast
