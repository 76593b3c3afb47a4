// Who draws in which of the boards' 512 model slots, and at which priority.
#pragma once

namespace vk7 {

namespace slots {

constexpr int figure(int row) { return 16 * row; }         // 16 parts
constexpr int wyvorn(int slot) { return 64 + 10 * slot; }  // 10 parts

// An arena copy's objects, then its four billboards.
constexpr int firstArena(int slot) { return slot == 0 ? 84 : 227; }
constexpr int lastArena(int slot) { return slot == 0 ? 226 : 370; }

constexpr int debris(int row) { return 495 + 3 * row; }  // 3 pieces
constexpr int bullet(int row) { return 507 + row; }
inline constexpr int kStarField = 511;

// Each seat has a block of slots, which every mode shares out afresh: overlay(seat, kSight).
inline constexpr int kOverlays = 62;
constexpr int overlay(int seat, int offset = 0) { return 371 + kOverlays * seat + offset; }

// The operator's menu, in the block of seat 0.
inline constexpr int kMenuBackground = 0;
inline constexpr int kMenuCursor = 1;
inline constexpr int kMenuChoices = 2;  // 4

// Attract. The title and the shows use 0 to 53 as they please; the demo uses the slots of play.
inline constexpr int kDemoCards = 50;  // 4, shared with the fall tunnels: send one whole whenever it is shown
inline constexpr int kAttractObject = 54;
inline constexpr int kCoinSign = 55;
inline constexpr int kCoinSignShadow = 56;

// The ready count-down and the character choice.
inline constexpr int kPregameShadow = 1;  // of the message
inline constexpr int kPregameMessage = 2;
inline constexpr int kPregameHeading = 3;
inline constexpr int kNameSigns = 3;  // 4, once the heading has gone
inline constexpr int kPregamePanel = 21;
inline constexpr int kPregameDigits = 22;  // 2

// Four figures don't fit a block, so the first two borrow the slots of the seat's own rows.
constexpr int selectionFigure(int seat, int character) {
    return character < 2 ? figure(2 * seat + character) : overlay(seat, 30) + figure(character - 2);
}

// The difficulty choice.
inline constexpr int kChoicePlatforms = 0;  // and 2
inline constexpr int kChoiceSigns = 1;      // and 3
inline constexpr int kChoicePanel = 6;      // and its shadow

// The lesson.
inline constexpr int kLessonNest = 0;
inline constexpr int kLessonEgg = 1;
inline constexpr int kLessonDoors = 2;   // 4
inline constexpr int kLessonPanels = 6;  // 3

// Play: these four are in the block of the game's slot...
inline constexpr int kEggs = 1;         // 16
inline constexpr int kThrownEggs = 18;  // by row
inline constexpr int kGoldenEgg = 38;
inline constexpr int kFallTunnels = 50;  // by row

// ...and these in that of the seat.
inline constexpr int kSight = 17;
inline constexpr int kBanner = kSight;
inline constexpr int kBannerShadow = 46;
inline constexpr int kClock = 22;        // 6
inline constexpr int kScoreDigits = 28;  // 5, each with a shadow
inline constexpr int kEggCounter = 39;   // a plate, and 2 digits with shadows
inline constexpr int kGaugeFrame = 44;
inline constexpr int kGaugeBar = 45;
inline constexpr int kClockShadows = 56;  // 6

// The hi-score entry.
inline constexpr int kEntryScreen = 0;  // 53

// The spectator has one seat, and takes the other's block for its displays.
inline constexpr int kSpectatorScores = 433;  // 40
inline constexpr int kVersusPanels = 478;     // 2
inline constexpr int kVersusTitle = 482;

}  // namespace slots

// Higher draws in front. The arena's own come from its database.
namespace priority {

inline constexpr int kStarField = -1000;
inline constexpr int kBillboard = -999;
inline constexpr int kUnsorted = 10;  // in front of the arena until the zones' priorities are next applied
inline constexpr int kSight = 1990;
inline constexpr int kOverlay = 2000;
inline constexpr int kOverlayFace = 2001;  // over its own shadow
inline constexpr int kMessage = 2010;
inline constexpr int kVersus = 2110;

}  // namespace priority

}  // namespace vk7
