// What the kinds of baddy share: their makers' parts, the seat carts they look at, their sounds on the two cards,
// their death, and the debris and events they hand to the carts. Only the baddies' own modules include it.
#pragma once

#include <cmath>
#include <numbers>
#include <string_view>

#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/play/baddy_outside.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/sound.h"

namespace korva::baddy {

// Update bits of the models that the baddies send.
inline constexpr UINT32 kSendPriority = PIX_MODEL_OTHER;
inline constexpr UINT32 kSendPens = PIX_MODEL_PENS;
inline constexpr UINT32 kSendPosition = PIX_MODEL_POSITION;
inline constexpr UINT32 kSendPlaced = PIX_MODEL_OTHER | PIX_MODEL_MATRIX;
inline constexpr UINT32 kSendMoved = PIX_MODEL_MATRIX;

inline constexpr FLOAT32 kSoundRange = kGameRange;
inline constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;

// Makers and processes, one pair a kind.
using Maker = int (*)(BADDY& b);
using Process = void (*)(BADDY& b);

// The figure's part count, within what a baddy can hold.
int figurePartsOf(BaddyKind kind);
// Defines parts 0 .. count - 1 with the figure's models and gives them the baddy's priority (with its pens where
// `update` says so). On a failure every part is freed, the message printed, and 1 answered.
int defineParts(BADDY& b, BaddyKind kind, int count, std::string_view failure, UINT32 update = kSendPriority);
// Places the first part at the position, turned by the heading.
void placeFirstPart(BADDY& b);
void sendAll(BADDY& b, UINT32 update);

// The two carts of the game whose pass runs.
CART* seatCart(int seat);
inline bool concerns(const BADDY& b, const CART& cart) { return b.actsOnSide(cart.track_side & 1); }
inline bool inStage(const BADDY& b, const CART& cart) { return cart.stage == b.stage; }
inline bool ridden(int game, int seat) {
    const CartMode mode = game_setup[game].slot[seat].mode;
    return mode == CartMode::Rider || mode == CartMode::OtherSeat;
}

inline FLOAT32 flat2(QRCVEC a, QRCVEC b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
inline FLOAT32 space2(QRCVEC a, QRCVEC b) { return flat2(a, b) + (a.z - b.z) * (a.z - b.z); }
inline FLOAT32 space(QRCVEC a, QRCVEC b) { return std::sqrt(space2(a, b)); }
inline FLOAT32 bearing(QRCVEC from, QRCVEC to) { return std::atan2(-(to.x - from.x), to.y - from.y); }
// Where a part of the figure is; a figure with fewer parts answers its first part's.
inline QRCVEC partAt(const BADDY& b, int part) {
    return b.part[part < b.part_count ? part : 0].model.mat.row(QRCMAT::Position);
}
inline const QRCMAT& poseOf(const BADDY& b, int part = 0) { return b.part[part < b.part_count ? part : 0].model.mat; }

// Poses, and answers kPoseWrapped in the pass in which the animation came round.
INT16 pose(BADDY& b);
// The whole frame came to `frame` in this pose.
inline bool movedInto(const BADDY& b, int frame) {
    const int now = static_cast<int>(b.anim_frame);
    return now != b.prev_frame && now == frame;
}

// Sounds, on each card whose channel shows the first part. Start holds the slot when the card's is free; play
// stops the held one first; fire keeps nothing.
bool shownOn(const BADDY& b, int card);
void startSound(BADDY& b, int card, int sound, int volume, QRCVEC at);
void startAtLevel(BADDY& b, int card, int sound, int level, QRCVEC at);  // a level, not a volume entry
void startWhereShown(BADDY& b, int sound, int volume, QRCVEC at);
void playWhereShown(BADDY& b, int sound, int volume, QRCVEC at);
void fireWhereShown(const BADDY& b, int sound, int volume, QRCVEC at);
// Keeps a sound going: starts it where shown with none held, else moves the held one (when `moves`) and lets it
// go when it has ended.
void loopSound(BADDY& b, int sound, int volume, QRCVEC at, bool moves);
// Moves the held sounds to the baddy and lets them go when they have ended.
void followSounds(BADDY& b);
void stopSounds(BADDY& b);
FLOAT32 soundClock();
int volumeOf(int entry);

// Hides every part in use on both channels, or on the channels of the game's view.
void hideParts(BADDY& b);
void hideOnView(BADDY& b);
// Used up: recorded for its stage, no longer active, in its final mode, and hidden unless dormant.
void die(BADDY& b, INT8 finalMode, bool viewOnly = false);

// Debris into the list of the game whose pass runs (the pod's first, for a game that both seats ride).
void debris(int type, const QRCMAT& at, QRCVEC vector, int seat, const BADDY* figure = nullptr);

inline void post(CART& cart, INT32 event) { cart.event = event; }

void damageBarShow(BADDY& b, int channels);
void damageBarFree(BADDY& b);
// Frees the damage bar when a ridden cart in the stage, on the baddy's side, is within reach of it.
void damageBarFreeNear(BADDY& b);

// Makers and processes of each family of kinds.
int makeSkeleton(BADDY& b);
int makeBarrier(BADDY& b);
int makeRock(BADDY& b);
int makeGhoul(BADDY& b);
int makeRockman(BADDY& b);
int makeWolf(BADDY& b);
int makeDevil(BADDY& b);
void processSkeleton(BADDY& b);
void processBarrier(BADDY& b);
void processRock(BADDY& b);
void processGhoul(BADDY& b);
void processRockman(BADDY& b);
void processWolf(BADDY& b);
void processDevil(BADDY& b);

int makeBat(BADDY& b);
int makeGargoyle(BADDY& b);
int makeDragon(BADDY& b);
int makeDemon(BADDY& b);
int makeGoblin(BADDY& b);
void processFlier(BADDY& b);  // bats and gargoyles
void processDragon(BADDY& b);
void processDemon(BADDY& b);
void processGoblin(BADDY& b);

int makeSwitch(BADDY& b);
int makeRockPile(BADDY& b);
int makeSkeletonBarrier(BADDY& b);
int makeRockEntry(BADDY& b);
int makeCobweb(BADDY& b);
int makeWaterfall(BADDY& b);
int makeBuffer(BADDY& b);
void processSwitch(BADDY& b);
void processRockPile(BADDY& b);
void processSkeletonBarrier(BADDY& b);
void processRockEntry(BADDY& b);
void processCobweb(BADDY& b);
void processWaterfall(BADDY& b);
void processBuffer(BADDY& b);

int makeBonusTime(BADDY& b);
int makePowerUp(BADDY& b);
int makeKorva(BADDY& b);
int makeQuake(BADDY& b);
void processBonusTime(BADDY& b);
void processPowerUp(BADDY& b);
void processKorva(BADDY& b);
void processQuake(BADDY& b);

}  // namespace korva::baddy
