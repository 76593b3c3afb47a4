// The two copies of the arena, one for each game slot, and the question of what lies under a point.
#pragma once

#include "games/VK7/core/objects.h"
#include "games/VK7/defs/arena.h"

namespace vk7 {

struct ZoneBox {
    QRCVEC halfSize{};  // as turned by the object's heading, so any component may be negative
    QRCVEC centre{};

    QRCVEC low() const { return centre - absolute(halfSize); }
    QRCVEC high() const { return centre + absolute(halfSize); }
};

template <class T>
using PerZone = std::array<T, kZoneCount>;
template <class T>
using PerSide = std::array<T, kSides>;
template <class T>
using PerArenaObject = PerSlot<PerZone<std::array<T, kZoneObjects>>>;  // [game slot][zone][object]

extern PerArenaObject<ARENAOBJ> arenaObjects;
extern PerArenaObject<ZoneBox> zoneBoxes;
inline PerSlot<PerZone<int>> zoneCount{};
inline PerSlot<int> platformCount{};

inline std::span<ARENAOBJ> objectsOf(int slot, int zone) {
    return std::span(arenaObjects[slot][zone]).first(zoneCount[slot][zone]);
}

inline games::EnumArray<ObjectType, INT32, kObjectTypeCount> arenaModels{};  // handles

inline PerZone<PerZone<int>> zonePriority{};    // of the second zone, seen from the first
inline PerZone<PerZone<QRCVEC>> zoneVectors{};  // where to walk from the first zone to reach the second

// Objects that the rules move or restyle, by their index within their zone; the same in both copies.
struct ZoneSlot {
    int zone = Zone::Centre;
    int slot = 0;
};
inline std::array<ZoneSlot, 4> type11List{};  // the inner pits
inline std::array<ZoneSlot, 4> type16List{};  // the outer pits
inline int type18Slot = 0;                    // the hub; it and the next three are in Zone::Centre
inline std::array<int, 4> type40Slots{};      // the delivery cups
inline games::EnumArray<Character, int, kPlayableCharacters> scoreBoardSlots{};
inline PerSide<int> type50Slots{};       // the nests' lamps
inline PerZone<int> type22SlotByZone{};  // the lifts
inline PerZone<int> type56SlotByZone{};  // the targets' cages
inline PerZone<int> type57SlotByZone{};  // the targets
inline float type12Height = 0;           // of the centre's roof
inline float type14Height = 0;           // of the other roofs

inline ARENAOBJ& scoreBoard(int slot, Character character) {
    return arenaObjects[slot][Zone::Centre][scoreBoardSlots[character]];
}

// The lifts and the targets' cages go through the same round.
enum class LiftState : INT32 { Rising, Up, Sinking, Down };

struct Lift {
    LiftState state = LiftState::Down;
    LiftState previousState = LiftState::Down;
    float holdTime = 0;
};

struct NestTarget {
    LiftState state = LiftState::Down;
    LiftState previousState = LiftState::Down;
    float upTime = 0;
    bool eggTaken = false;
};

inline PerSlot<PerSide<Lift>> lifts{};
inline PerSlot<PerSide<NestTarget>> nestTargets{};

// Whether a zone is an outer one of the current slot, with its door down.
inline bool isShutOff(int zone) { return isOuterZone(zone) && lifts[curGame][sideOf(zone)].state == LiftState::Down; }

inline std::array<bool, kBeaconCount> beaconFlag{};  // a player has come near since it last sounded
inline PerSlot<bool> beaconsMuted{};

// All three are about the current slot's arena. The first gives the zone that holds a point, or Zone::None.
int MOVE_floor_height(QRCVEC point);
bool isRamp(int zone);  // false for what is no zone

// The height of a zone's floor under a point; on a ramp it is carried on beyond the ends.
float floorUnder(int zone, QRCVEC point);

}  // namespace vk7
