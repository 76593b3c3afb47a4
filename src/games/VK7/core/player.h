// The record of a figure, player or creature, and what several modules keep for each player's row.
#pragma once

#include "games/VK7/core/objects.h"
#include "games/VK7/defs/animations.h"
#include "games/VK7/defs/arena.h"

namespace vk7 {

enum class PlayerState : INT32 {
    Walking = 0,
    Dying = 3,  // this and the next are known to the spectator only; no pod sends them
    Dead = 4,
    Fallen = 6,
    ClimbingBack = 7,
    Hit = 10,
    Delivering = 11,
    PickingUp = 13,
};

enum class CcpState : INT32 { Hunt = 1, Kneel = 8, Fire = 10, Gesture = 11, GoToNest = 13, GoHome = 14 };

// The egg that a player is about to take.
struct EggEvent {
    enum class Source { Nest, Target, Golden, ArenaObject };

    Source source = Source::Nest;
    int index = 0;                 // Nest: the egg, 0 to 15; ArenaObject: its slot in the zone, below 32
    int zone = 0;                  // Target and ArenaObject
    EggKind kind = EggKind::None;  // likewise

    bool operator==(const EggEvent&) const = default;
};

inline constexpr float kTopWalkingSpeed = 5000;

// In PLAYERREC::object: what a computer player touches is another player.
inline constexpr int kTouchingPlayer = 99;

struct PLAYERREC {
    FigureType figureType = FigureType::Player;
    Character character = Character::Sting;
    EggKind team = EggKind::Yellow;
    bool human = false;

    // A state's entry step runs when it differs from prevState.
    PlayerState state = PlayerState::Walking;
    PlayerState prevState = PlayerState::Walking;

    QRCVEC pos{};  // of the root part
    float heading = 0;
    float throttle = 0;     // -1 to 1
    float speedLimit = 0;   // units a second
    float accel = 0;        // of speedLimit
    QRCVEC pushVelocity{};  // knock-back; its z is 0
    float vz = 0;
    bool onSpecial = false;  // touching something solid...
    int object = 0;          // ...in this slot of the zone

    Anim anim = Anim::Still;
    float animTime = 0;  // in frames
    float animSpeed = 1;

    // As of the last pose that did not wrap.
    Anim prevAnim = Anim::Still;
    int lastFrame = -1;
    float posedHeading = 0;
    QRCVEC posedPos{};

    EggKind egg = EggKind::None;  // carried
    EggEvent eggEvent;

    int lastHitBy = 0;   // a row
    int hitCount = 0;    // within the present hit window
    float hitTimer = 0;  // seconds since that opened

    CcpState CCPstate = CcpState::GoToNest;
    CcpState ccpSavedState = CcpState::GoToNest;  // to go back to after a kneel, shot or gesture
    bool ccpWalking = false;
    float ccpMoveHeading = 0;

    // From this player's eye to each row's figure. The creature's are from each window's eye to itself.
    PerRow<float> dist{};
    PerRow<float> viewCos{};
    PerRow<bool> nearDetail{};

    float nearRadius = 0;  // from nearer than this it is drawn whatever the view's direction
    QRCVEC size{};         // half-extents
    QRCVEC hitBox{};       // the creature's, for bullets

    std::array<PARTOBJ, kFigureParts> part{};

    bool carriesEgg() const { return egg != EggKind::None; }
    int frame() const { return static_cast<int>(animTime); }
    bool atNewFrame() const { return frame() != lastFrame; }
    std::span<PARTOBJ> parts() {
        return std::span(part).first(figureType == FigureType::Wyvorn ? kWyvornParts : kFigureParts);
    }

    void startAnim(Anim next) {
        anim = next;
        animTime = 0;
        lastFrame = -1;
    }
};

extern PerRow<PLAYERREC> players;
extern PerSlot<PLAYERREC> wyvorns;

// Whether the row is a person in one of this pod's seats.
inline bool isSeated(int row) { return players[row].human && isLocalRow(row); }

// Always a real zone: over no platform a row keeps its last. Set it with PLAYER_locate.
inline PerRow<int> playerZone{};
inline PerRow<int> lastZone{};  // Zone::None makes the next zone update count as a change
inline PerRow<QRCVEC> prevPos{};

// Brings playerZone up to date with the row's position. False if that is over no platform.
bool PLAYER_locate(int row);

inline PerSeat<float> gauge{};  // the sprint gauge, 0 to 1
inline PerRow<int> ccpNestZone{Zone::None, Zone::None, Zone::None, Zone::None};
inline PerRow<QRCVEC> ccpTarget{};

inline PerSlot<int> wyvornZone{Zone::NorthRamp, Zone::NorthRamp};  // the last real one
inline PerSlot<int> wyvornNewZone{};                               // at the last change; may be Zone::None
inline PerSlot<bool> wyvornHitCry{};                               // it is to cry out

// The four figures of each seat's character choice.
struct SelectionFigure {
    PLAYERREC figure;
    ARENAOBJ nameSign;
};
extern PerSeat<games::EnumArray<Character, SelectionFigure, kPlayableCharacters>> selectionFigures;

}  // namespace vk7
