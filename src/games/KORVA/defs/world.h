// The world as its files give it to the game: the files, the stages, the limits of the loaders, the words that
// name the kinds of nodes, and the keywords that name the baddies placed along the track.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "games/KORVA/defs/baddies.h"

namespace korva {

// The stage list names the assembly files in order: the ride's stages, then the tutorial's world.
inline constexpr std::string_view kTrackListFile = "runfiles\\track.dbs";
inline constexpr std::string_view kAimPointFile = "runfiles\\path.dbs";

// The operator's time setting 0 to 6 chooses one; the number is the game time in minutes.
inline constexpr std::array<std::string_view, 7> kStageTimeFiles = {
    "runfiles\\times1.dbs", "runfiles\\times15.dbs", "runfiles\\times2.dbs", "runfiles\\times25.dbs",
    "runfiles\\times3.dbs", "runfiles\\times35.dbs", "runfiles\\times4.dbs",
};

inline constexpr int kMaxStages = 10;
inline constexpr int kTrackGroups = 4;  // TRACK_1 to TRACK_4; the carts ride the first two
inline constexpr int kMaxTrackModels = 74;
inline constexpr int kMaxAimRecords = 70;
inline constexpr int kMaxAimPoints = 20;  // in one path
inline constexpr int kMaxBonusTimes = 3;  // a stage's BONUS lines

// The longest names that the records hold.
inline constexpr std::size_t kNodeNameSize = 24;
inline constexpr std::size_t kPlacementNameSize = 39;  // stage and placement names
inline constexpr std::size_t kTrackNameSize = 19;      // model files of the track list and the aim-point file

// The shipped ride: stages 0 to 6, then the tutorial.
namespace stage {
inline constexpr int kFirst = 0;    // the idle prompt plays here, and model kFirstStageModel hangs over it
inline constexpr int kDescent = 4;  // entered at a speed held to 6000 .. 11000
inline constexpr int kFinale = 6;   // a minimum speed, the far clip pushed out, its own clock
inline constexpr int kRideStages = 7;
}  // namespace stage

// The track and scenery models lie in their own folder, and the world files name them with it.
inline constexpr std::string_view kTrackFolder = "track\\";

// The first stage's own object: the night sky over the hills, which stays about the eye.
inline constexpr int kFirstStageModel = 5;  // its number in the model list
inline constexpr std::string_view kFirstStageSkyFile = "track\\firstsky.bin";

// The aim paths of a section, as the aim-point file and the ride index them.
enum class AimPath { Middle, Left, Right };
inline constexpr int kAimPaths = 3;

// The first word of an assembly line.
namespace keyword {
inline constexpr std::string_view kThis = "THIS";
inline constexpr std::string_view kAssembly = "ASSEMBLY";
inline constexpr std::string_view kPosition = "POSITION";
inline constexpr std::string_view kAdd = "ADD";
inline constexpr std::string_view kPriority = "PRIORITY";
}  // namespace keyword

// Words that begin node names and make their kinds.
namespace node_word {
inline constexpr std::string_view kWorld = "WORLD";
inline constexpr std::string_view kTrack = "TRACK";  // TRACK_n: a track group
inline constexpr std::string_view kScenery = "SCENERY";
inline constexpr std::string_view kCcps = "CCPS";
inline constexpr std::string_view kCameras = "CAMERAS";
inline constexpr std::string_view kGems = "GEMS";
inline constexpr std::string_view kCamera = "CAM_";   // a camera point; it has no model
inline constexpr std::string_view kCcp = "CCP_";      // an enemy placement point; no model either
inline constexpr std::string_view kScene = "SCENE_";  // a scenery object
inline constexpr std::string_view kJump = "RJUMP";    // a section that leaves the rails
inline constexpr std::string_view kLand = "RLAND";    // and the one where the cart lands
inline constexpr std::string_view kCube = "CUBE";     // counts twice in the carts' progress
inline constexpr std::string_view kSplit = "SPLIT";   // an ADD line that starts a branch
inline constexpr std::string_view kEnemyAdd = "CCPADD";
inline constexpr std::string_view kEnemyRemove = "CCPREM";
inline constexpr std::string_view kCameraAdd = "ADD_CAM";
inline constexpr std::string_view kSceneAdd = "SCENEADD";
inline constexpr std::string_view kSceneRemove = "SCENEREM";
}  // namespace node_word

// A camera placement's kind comes from a mark in its name; "_P_" wins over the others.
enum class CameraKind { Track, Middle, Side, Pan };
struct CameraMark {
    std::string_view mark;
    CameraKind kind;
};
inline constexpr CameraMark kCameraMarks[] = {
    {"_T_", CameraKind::Track},
    {"_M_", CameraKind::Middle},
    {"_S_", CameraKind::Side},
};
inline constexpr std::string_view kPanCameraMark = "_P_";

// The baddy types by the keyword that begins their placement's name, in the order in which the loader tries them:
// only the keyword's length is compared, so SWT_MRL must come before SWT_MR.
struct BaddyKeyword {
    std::string_view keyword;
    int type;
};
inline constexpr BaddyKeyword kBaddyKeywords[] = {
    {"SKEL", baddy_type::kSkeleton},
    {"BAR", baddy_type::kBarrier},
    {"GARG", baddy_type::kGargoyle},
    {"BAT", baddy_type::kBat},
    {"ROCK", baddy_type::kRock},
    {"SWT_MRL", baddy_type::kSwitchThreeWay},
    {"SWT_MR", baddy_type::kSwitchMiddleRight},
    {"SWT_ML", baddy_type::kSwitchMiddleLeft},
    {"GHL", baddy_type::kGhoul},
    {"PILER", baddy_type::kPileRight},
    {"PILEL", baddy_type::kPileLeft},
    {"RMAN", baddy_type::kRockman},
    {"SKB", baddy_type::kSkeletonBarrier},
    {"BT", baddy_type::kBonusTime},
    {"REN", baddy_type::kRockEntry},
    {"DRAG", baddy_type::kDragon},
    {"COBL", baddy_type::kCobwebLeft},
    {"COBR", baddy_type::kCobwebRight},
    {"DEM", baddy_type::kDemon},
    {"TBR", baddy_type::kTunnelEntry},
    {"WF", baddy_type::kWaterfall},
    {"WOLF1", baddy_type::kFirstWolf},
    {"WOLF2", baddy_type::kFirstWolf + 1},
    {"WOLF3", baddy_type::kFirstWolf + 2},
    {"WOLF4", baddy_type::kLastWolf},
    {"DVL", baddy_type::kDevil},
    {"BUF", baddy_type::kBuffer},
    {"GOB", baddy_type::kGoblin},
    {"RREN", baddy_type::kRearEntry},
    {"GUN", baddy_type::kPowerGun},
    {"INV", baddy_type::kShield},
    {"TIME", baddy_type::kExtraTime},
    {"SRG", baddy_type::kSecondGhoul},
    {"KORVA", baddy_type::kKorva},
    {"QUAKE", baddy_type::kQuake},
};

}  // namespace korva
