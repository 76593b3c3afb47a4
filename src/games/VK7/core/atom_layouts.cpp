#include "games/VK7/core/atom_layouts.h"

namespace vk7 {
namespace {

constexpr float kFarthest = 1e9f;  // a fallen player waits 1e8 away
constexpr float kLargestAngle = 1000;
constexpr float kLargestAnimValue = 1000;
constexpr int kHighestScore = 9'999'999;

void carryScore(games::Wire& wire, INT32& score) { wire.int32(score, 0, kHighestScore); }
void carrySeconds(games::Wire& wire, int& seconds) { wire.int32(seconds, 1, kLongestClock); }
void carryCharacter(games::Wire& wire, Character& character) {
    wire.int32(character, Character::Sting, Character::Blaize);
}
void carryLiftState(games::Wire& wire, LiftState& state) { wire.int32(state, LiftState::Rising, LiftState::Down); }

void carryState(games::Wire& wire, PlayerState& state) {
    using enum PlayerState;
    wire.oneOf(state, {Walking, Dying, Dead, Fallen, ClimbingBack, Hit, Delivering, PickingUp});
}

void carryAnim(games::Wire& wire, Anim& anim, FigureType figure) {
    wire.int32(anim, Anim::Still, Anim::EggWalk);
    wire.require(std::ranges::any_of(
        kAnimationFiles, [&](const AnimationFile& file) { return file.anim == anim && file.figure == figure; }));
}

void carrySensor(games::Wire& wire, TRKREC& sensor) {
    for (float* angle : {&sensor.az, &sensor.el, &sensor.rl}) wire.real(*angle, kLargestAngle);
    for (float* distance : {&sensor.x, &sensor.y, &sensor.z}) wire.real(*distance, kFarthest);
}

// An egg event is one long: a bit for its source, and below that the zone, the slot and the kind. With no source bit
// it is just the number of a nest's egg.
constexpr UINT32 kArenaObjectBit = 1u << 31;
constexpr UINT32 kGoldenBit = 1u << 30;
constexpr UINT32 kTargetBit = 1u << 29;
constexpr int kZoneShift = 8, kZoneMask = 0xF;
constexpr int kSlotShift = 3, kSlotMask = 0x1F;
constexpr int kKindMask = 0x7;

UINT32 packed(const EggEvent& event) {
    const UINT32 zoneAndKind = event.zone << kZoneShift | games::numberOf(event.kind);
    switch (event.source) {
        case EggEvent::Source::ArenaObject:
            return kArenaObjectBit | zoneAndKind | (event.index & kSlotMask) << kSlotShift;
        case EggEvent::Source::Golden: return kGoldenBit;
        case EggEvent::Source::Target: return kTargetBit | zoneAndKind;
        case EggEvent::Source::Nest: break;
    }
    return event.index;
}

EggEvent unpacked(UINT32 code) {
    const int zone = code >> kZoneShift & kZoneMask;
    const int slot = code >> kSlotShift & kSlotMask;
    const auto kind = static_cast<EggKind>(code & kKindMask);
    if (code & kArenaObjectBit) return {EggEvent::Source::ArenaObject, slot, zone, kind};
    if (code & kGoldenBit) return {EggEvent::Source::Golden};
    if (code & kTargetBit) return {EggEvent::Source::Target, 0, zone, kind};
    return {EggEvent::Source::Nest, static_cast<int>(code)};
}

bool isPossible(const EggEvent& event) {
    const bool ofATeam = event.kind >= EggKind::Red && event.kind <= EggKind::Yellow;
    switch (event.source) {
        case EggEvent::Source::ArenaObject: return ofATeam && isZone(event.zone);
        case EggEvent::Source::Golden: return true;
        case EggEvent::Source::Target: return ofATeam && isOuterZone(event.zone);
        case EggEvent::Source::Nest: break;
    }
    return event.index < kEggCount;
}

}  // namespace

void layout(games::Wire& wire, SeatCreditAtom& atom) {
    wire.index(atom.seat, kSeats);
    wire.flag16(atom.waiting);
}

void layout(games::Wire& wire, GameModeAtom& atom) {
    wire.index(atom.slot, kSlots);
    wire.int32(atom.mode, GameMode::Play, GameMode::Lesson);
}

void layout(games::Wire& wire, PlayerAtom& atom) {
    wire.index(atom.row, kRows);
    wire.index(atom.slot, kSlots);
    wire.vector(atom.pos, kFarthest);
    wire.vector(atom.bulletPos, kFarthest);
    wire.real(atom.heading, kLargestAngle);
    wire.real(atom.animSpeed, kLargestAnimValue);
    wire.real(atom.animTime, kLargestAnimValue);
    carryState(wire, atom.state);
    carryState(wire, atom.prevState);
    wire.oneOf(atom.bulletType, {BulletType::Ready, BulletType::Flying, BulletType::Striking});
    carryAnim(wire, atom.anim, FigureType::Player);
    using enum HitKind;
    wire.oneOf(atom.lastHit, {Floor, Object, Player, Wyvorn, Nothing, KnockOut});
    wire.index(atom.lastHitBy, kRows);
    wire.index(atom.hitPlayer, kRows);
}

void layout(games::Wire& wire, TrackersAtom& atom) {
    wire.index(atom.row, kRows);
    wire.unused(4);
    carrySensor(wire, atom.head);
    carrySensor(wire, atom.hand);
}

void layout(games::Wire& wire, ButtonsAtom& atom) {
    wire.index(atom.seat, kSeats);
    wire.unused(4);
    wire.bits(atom.buttons);
}

void layout(games::Wire& wire, MachineAtom& atom) {
    wire.marker(1);
    wire.int32(atom.role, Role::Unlinked, Role::Slave);
    wire.int32(atom.currentGames, 1, kSlots);
    wire.int32(atom.numPlayers, 1, kRows);
}

void layout(games::Wire& wire, StepAtom& atom) {
    wire.marker(1);
    wire.oneOf(atom.step, {LinkState::Ready, LinkState::CharactersChosen, LinkState::DifficultyChosen});
}

void layout(games::Wire& wire, GameSetupAtom& atom) {
    for (QRCVEC& pos : atom.pos) wire.vector(pos, kFarthest);
    for (PlayerState& state : atom.state) carryState(wire, state);
    wire.vector(atom.wyvornPos, kFarthest);
    carryState(wire, atom.wyvornState);
    carrySeconds(wire, atom.seconds);
    wire.unused(2);
    wire.flag16(atom.showBillboards);
    wire.unused(4);
    for (Character& character : atom.character) carryCharacter(wire, character);
    wire.index(atom.slot, kSlots);
    wire.flag32(atom.advanced);
}

void layout(games::Wire& wire, CreatureAtom& atom) {
    wire.vector(atom.pos, kFarthest);
    wire.real(atom.heading, kLargestAngle);
    wire.index(atom.slot, kSlots);
    carryAnim(wire, atom.anim, FigureType::Wyvorn);
    wire.real(atom.animTime, kLargestAnimValue);
}

// Each table has its own place for the score, and an entry uses the first's.
void layout(games::Wire& wire, HiScoreAtom& atom) {
    const auto inSecondTable = [&] { return atom.index >= kHiScoreRows; };
    INT16 isTableRow = atom.isTableRow;
    INT32 firstScore = inSecondTable() ? 0 : atom.entry.score;
    INT32 secondScore = inSecondTable() ? atom.entry.score : 0;

    wire.int16(isTableRow, 0, 1);
    wire.int32(firstScore, INT32_MIN, INT32_MAX);
    wire.index(atom.index, isTableRow ? 2 * kHiScoreRows : kSlots);
    wire.int32(secondScore, INT32_MIN, INT32_MAX);
    for (Letter& letter : atom.entry.letters) wire.int16(letter, 0, kLetterCount - 1);

    atom.isTableRow = isTableRow;
    atom.entry.score = inSecondTable() ? secondScore : firstScore;
    wire.require(atom.entry.score >= 0 && atom.entry.score <= kHighestScore);
}

void layout(games::Wire& wire, GameStart& atom) {
    carrySeconds(wire, atom.seconds);
    wire.flag16(atom.figureBurst);
    wire.flag16(atom.showBillboards);
    wire.unused(4);
    for (Character& character : atom.character) carryCharacter(wire, character);
    wire.index(atom.slot, kSlots);
    wire.flag32(atom.advanced);
}

void layout(games::Wire& wire, ClockAtom& atom) {
    wire.index(atom.slot, kSlots);
    wire.real(atom.timeLeft, kLongestClock);
    for (int& score : atom.score) carryScore(wire, score);
    wire.flag16(atom.playStarted);
}

void layout(games::Wire& wire, SeatChoice& atom) {
    wire.index(atom.seat, kSeats);
    wire.index(atom.choice, kPlayableCharacters);
}

void layout(games::Wire& wire, CharReplyAtom& atom) {
    wire.marker(1);
    layout(wire, static_cast<SeatChoice&>(atom));
}

void layout(games::Wire& wire, DifficultyAtom& atom) {
    constexpr int kWalkButton = 100;
    int value = atom.advanced + (atom.byWalkButton ? kWalkButton : 0);
    wire.oneOf(value, {0, 1, kWalkButton, kWalkButton + 1});
    atom = {.advanced = value % kWalkButton != 0, .byWalkButton = value >= kWalkButton};
}

void layout(games::Wire& wire, TickAtom&) { wire.marker(1); }

void layout(games::Wire& wire, LiftAtom& atom) {
    wire.index(atom.side, kSides);
    wire.index(atom.slot, kSlots);
    carryLiftState(wire, atom.state);
}

void layout(games::Wire& wire, EggCarriedAtom& atom) {
    wire.index(atom.row, kRows);
    wire.index(atom.slot, kSlots);
    UINT32 code = packed(atom.event);
    wire.bits(code);
    atom.event = unpacked(code);
    wire.require(isPossible(atom.event));
}

void layout(games::Wire& wire, RowEvent& atom) {
    wire.index(atom.row, kRows);
    wire.index(atom.slot, kSlots);
}

void layout(games::Wire& wire, EggTargetAtom& atom) {
    wire.index(atom.egg, kEggCount);
    wire.index(atom.slot, kSlots);
    int team = teamIndex(atom.kind);
    wire.index(team, kTeamCount);
    if (wire.ok()) atom.kind = teamAt(team);
    wire.vector(atom.pos, kFarthest);
}

void layout(games::Wire& wire, AttractSceneAtom& atom) {
    wire.int32(atom.mode, AttractMode::Title, AttractMode::Demo);
    wire.index(atom.scene, kAttractScenes);
}

void layout(games::Wire& wire, EggPlaceAtom& atom) { wire.index(atom.slot, kSlots); }

void layout(games::Wire& wire, GuruAtom&) { wire.marker(1); }

void layout(games::Wire& wire, NestObjectAtom& atom) {
    wire.index(atom.side, kSides);
    wire.index(atom.slot, kSlots);
    carryLiftState(wire, atom.state);
    wire.flag16(atom.eggTaken);
}

void layout(games::Wire& wire, NestEggsAtom& atom) {
    for (EggKind& kind : atom.kind) wire.int32(kind, EggKind::Red, EggKind::Yellow);
    wire.index(atom.slot, kSlots);
    wire.index(atom.side, kSides);
}

void layout(games::Wire& wire, LinkRequestAtom&) { wire.marker(0); }

void layout(games::Wire& wire, LinkAnswerAtom& atom) { wire.flag16(atom.agreed); }

}  // namespace vk7
