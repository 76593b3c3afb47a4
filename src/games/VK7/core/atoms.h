// What the pods tell each other and the spectator. Rows and slots are in the sender's numbering.
// A received atom has been through decodeAtom, so its indices fit their tables and its numbers are finite.
#pragma once

#include <variant>

#include "games/VK7/core/arena.h"
#include "games/VK7/core/bullet.h"
#include "games/VK7/core/hiscores.h"
#include "games/VK7/core/link.h"
#include "games/VK7/core/player.h"

namespace vk7 {

struct SeatCreditAtom {
    int seat;
    bool waiting;
};

struct GameModeAtom {
    int slot;
    GameMode mode;
};

struct PlayerAtom {
    int row, slot;
    QRCVEC pos, bulletPos;
    float heading, animSpeed, animTime;
    PlayerState state, prevState;
    BulletType bulletType;
    Anim anim;
    HitKind lastHit;
    int lastHitBy, hitPlayer;
};

struct TrackersAtom {
    int row;
    TRKREC head, hand;
};

struct ButtonsAtom {
    int seat;
    UINT32 buttons;
};

// The first atom of every packet.
struct MachineAtom {
    Role role;
    int currentGames, numPlayers;
};

struct StepAtom {
    LinkState step;  // Ready, CharactersChosen or DifficultyChosen
};

// A four-player game starts.
struct GameSetupAtom {
    PerRow<QRCVEC> pos;
    PerRow<PlayerState> state;
    QRCVEC wyvornPos;
    PlayerState wyvornState;
    int seconds;  // with the intro
    bool showBillboards;
    PerRow<Character> character;
    int slot;
    bool advanced;
};

struct CreatureAtom {
    QRCVEC pos;
    float heading;
    int slot;
    Anim anim;
    float animTime;
};

// A row of the master's tables, or an entry made on the slave.
struct HiScoreAtom {
    bool isTableRow;
    int index;  // 0 to 39 through both tables, or the entry's slot
    HiScore entry;
};

// A game of two rows starts.
struct GameStart {
    int seconds;  // with the intro
    bool showBillboards;
    std::array<Character, 2> character;
    int slot;
    bool advanced;
    bool figureBurst = false;  // the spectator is to blow dying figures apart; no pod asks for it
};
struct StartTwoAtom : GameStart {};
struct StartOneAtom : GameStart {};

struct ClockAtom {
    int slot;
    float timeLeft;
    std::array<int, 2> score;
    bool playStarted;
};

// A choice is a sector of the character scene, 0 to 3, and not a Character.
struct SeatChoice {
    int seat, choice;
};
struct CharacterAtom : SeatChoice {};
struct CharRequestAtom : SeatChoice {};
struct CharReplyAtom : SeatChoice {};

struct DifficultyAtom {
    bool advanced;
    bool byWalkButton;
};

// The last regular atom of every packet.
struct TickAtom {};

struct LiftAtom {
    int side, slot;
    LiftState state;
};

struct EggCarriedAtom {
    int row, slot;
    EggEvent event;
};

struct RowEvent {
    int row, slot;
};
struct EggDeliveredAtom : RowEvent {};
struct HitAtom : RowEvent {};  // the row has been hit and drops its egg

struct EggTargetAtom {
    int egg, slot;
    EggKind kind;
    QRCVEC pos;
};

enum class AttractMode : INT32 { Title, Show, Demo };
inline constexpr int kAttractScenes = 8;

struct AttractSceneAtom {
    AttractMode mode;
    int scene;
};

// The slave asks the master to bring an egg back.
struct EggPlaceAtom {
    int slot;
};

struct GuruAtom {};

struct NestObjectAtom {
    int side, slot;
    LiftState state;
    bool eggTaken;
};

struct NestEggsAtom {
    std::array<EggKind, kEggsPerNest> kind;
    int slot, side;
};

struct LinkRequestAtom {};

struct LinkAnswerAtom {
    bool agreed;
};

// In the order of their ids.
using Atom = std::variant<SeatCreditAtom, GameModeAtom, PlayerAtom, TrackersAtom, ButtonsAtom, MachineAtom, StepAtom,
                          GameSetupAtom, CreatureAtom, HiScoreAtom, StartTwoAtom, StartOneAtom, ClockAtom,
                          CharacterAtom, DifficultyAtom, TickAtom, LiftAtom, EggCarriedAtom, EggDeliveredAtom, HitAtom,
                          EggTargetAtom, AttractSceneAtom, EggPlaceAtom, GuruAtom, NestObjectAtom, NestEggsAtom,
                          CharRequestAtom, CharReplyAtom, LinkRequestAtom, LinkAnswerAtom>;

// Encodes it and hands it to atomSink.
void sendAtom(Atom atom);

// Where the program takes this pass's atoms; null in one that sends none.
inline void (*atomSink)(UINT8 id, std::span<const UINT8> data) = nullptr;

}  // namespace vk7
