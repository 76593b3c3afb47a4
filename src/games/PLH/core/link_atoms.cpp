#include "games/PLH/core/link_atoms.h"

#include <algorithm>
#include <utility>

#include "games/PLH/defs/grid.h"
#include "games/PLH/defs/level_records.h"
#include "games/PLH/defs/settings.h"
#include "games/shared/wire.h"

namespace plh {
namespace {

constexpr UINT8 kLastGame = kGameNumbers - 1;
constexpr UINT8 kLastSeatPlusOne = kSeats;
constexpr UINT8 kMasterBase = 0, kSlaveBase = 2;
constexpr INT32 kFirstCode = CodeHello, kLastCode = CodeSelectRelease;

constexpr UINT32 kLow20 = 0xFFFFF;
constexpr INT32 kFarthestOnGrid = kGridSide * kCellSize - kHalfCell - 1;  // its cell is still on the grid
constexpr UINT8 kNoActionNibble = 15;                                     // -1 in four bits
constexpr UINT8 kLastActionNibble = 7;

constexpr float kLargestAngle = 1e4f;     // radians or degrees, many turns included
constexpr float kLongestTime = 1e7f;      // seconds, or frames of an animation
constexpr float kFarthestTracker = 1e6f;  // millimetres, or degrees
constexpr INT32 kHighestScore = 99'999'999;

void game8(games::Wire& wire, UINT8& game) { wire.uint8(game, 0, kLastGame); }
void flag8(games::Wire& wire, bool& flag) {
    UINT8 byte = flag;
    wire.uint8(byte, 0, 1);
    flag = byte != 0;
}
void machineBase(games::Wire& wire, UINT8& base) {
    wire.uint8(base);
    wire.require(base == kMasterBase || base == kSlaveBase);
}

void layout(games::Wire& wire, MessageAtom& atom) {
    wire.int32(atom.game, 0, INT32{kLastGame});
    wire.int32(atom.code, kFirstCode, kLastCode);
}

// The x or y field: twenty bits of a position, the rest carrying nothing.
void groundPosition(games::Wire& wire, INT32& position) {
    UINT32 word = static_cast<UINT32>(position) & kLow20;
    wire.bits(word);
    position = static_cast<INT32>(word & kLow20);
    wire.require(position <= kFarthestOnGrid);
}

void layout(games::Wire& wire, BodyAtom& atom) {
    UINT8 first = static_cast<UINT8>((atom.game & 3) | (atom.body << 2));
    wire.uint8(first);
    atom.game = first & 3;
    atom.body = first >> 2;
    wire.require(atom.body < kBodies);

    UINT8 second = static_cast<UINT8>((atom.bodyClass & 0xF) | (atom.inactive ? 0x10 : 0));
    wire.uint8(second);
    atom.bodyClass = second & 0xF;
    atom.inactive = (second & 0x10) != 0;

    UINT8 third = static_cast<UINT8>((atom.anim & 0xF) | ((atom.action & 7) << 4));
    wire.uint8(third);
    atom.anim = third & 0xF;
    atom.action = static_cast<INT8>((third >> 4) & 7);

    UINT8 fourth = static_cast<UINT8>(atom.nextAction & 0xF);
    wire.uint8(fourth);
    fourth &= 0xF;
    wire.require(fourth <= kLastActionNibble || fourth == kNoActionNibble);
    atom.nextAction = fourth == kNoActionNibble ? INT8{-1} : static_cast<INT8>(fourth);

    groundPosition(wire, atom.x);
    groundPosition(wire, atom.y);
    wire.int16(atom.z);
    wire.real(atom.heading, kLargestAngle);
    wire.real(atom.headAzimuth, INT16_MAX);
    wire.int16(atom.section, INT16_MIN, kMostSections - 1);
    wire.real(atom.animTime, kLongestTime);
    wire.require(atom.animTime >= 0);
}

void layout(games::Wire& wire, TrackerAtom& atom) {
    game8(wire, atom.game);
    for (TRKREC& record : atom.trackers)
        for (FLOAT32* value : {&record.x, &record.y, &record.z, &record.az, &record.el, &record.rl})
            wire.real(*value, kFarthestTracker);
    for (INT8& buttons : atom.buttons) wire.int8(buttons);
    machineBase(wire, atom.machineBase);
}

void layout(games::Wire& wire, HitAtom& atom) {
    wire.raw(atom.record);
    games::Wire game(pc::ByteSpan(atom.record).first(4));
    INT32 number = 0;
    game.int32(number, 0, INT32{kLastGame});
    wire.require(game.ok());
    atom.game = number;
}

void layout(games::Wire& wire, StartAtom& atom) {
    game8(wire, atom.game);
    for (int seat = 0; seat < kSeats; ++seat) {
        bool in = (atom.playerIn >> seat) & 1;
        flag8(wire, in);
        atom.playerIn = (atom.playerIn & ~(1u << seat)) | (in ? 1u << seat : 0);
    }
    wire.require(atom.playerIn != 0);
    flag8(wire, atom.network);
    flag8(wire, atom.noticeOnly);
}

void layout(games::Wire& wire, AttractStateAtom& atom) {
    for (INT8& busy : atom.seatBusy) wire.int8(busy, -1, 1);
    for (UINT8& waiting : atom.seatWaiting) wire.uint8(waiting, 0, 1);
    flag8(wire, atom.exitRequested);
    wire.real(atom.netStartTime, kLongestTime);
    machineBase(wire, atom.machineBase);
    wire.int16(atom.timeLimitSeconds);
    wire.require(std::ranges::find(kTimeLimitSeconds, atom.timeLimitSeconds) != kTimeLimitSeconds.end());
}

void layout(games::Wire& wire, ChoiceAtom& atom) {
    game8(wire, atom.game);
    for (UINT8& chooser : atom.chosenBy) wire.uint8(chooser, 0, kLastSeatPlusOne);
    for (UINT8& stage : atom.selectStage) wire.uint8(stage);
    for (auto* pair : {&atom.seatReady, &atom.seatNoFire, &atom.seatFrozen})
        for (UINT8& flag : *pair) wire.uint8(flag, 0, 1);
    machineBase(wire, atom.machineBase);
    wire.real(atom.signAngle, kLargestAngle);
}

void layout(games::Wire& wire, GameDataAtom& atom) {
    game8(wire, atom.game);
    wire.real(atom.timeLeft, kLongestTime);
    flag8(wire, atom.keepHiscores);
    wire.uint8(atom.levelWinner, 0, kLastSeatPlusOne);
    for (auto* scores : {&atom.bankedScore, &atom.score})
        for (INT32& score : *scores) wire.int32(score, -kHighestScore, kHighestScore);
    wire.uint8(atom.knockedOutSeat, 0, kLastSeatPlusOne);
}

void layout(games::Wire& wire, LaserAtom& atom) {
    game8(wire, atom.game);
    wire.uint8(atom.laser, 0, kMostLasers - 1);
    wire.real(atom.secondsToChange, kLongestTime);
}

void layout(games::Wire& wire, BalloonTimeAtom& atom) {
    game8(wire, atom.game);
    wire.uint8(atom.balloon, 0, kMostBalloons - 1);
}

void layout(games::Wire& wire, SpecialSeatAtom& atom) {
    game8(wire, atom.game);
    wire.uint8(atom.value);
    wire.require(atom.value < kSeats || atom.value == kNoSpecial);
}

void layout(games::Wire& wire, SpecialCountdownAtom& atom) {
    game8(wire, atom.game);
    wire.uint8(atom.countdown);
    wire.require(atom.countdown <= kSpecialCountdown || atom.countdown == kNoSpecial);
}

// A name of three letters and a byte: printable characters, or 0 where nothing was entered.
void layout(games::Wire& wire, HiscoreAtom& atom) {
    for (HiscoreEntry& entry : atom.entries) {
        for (CHAR& letter : entry.name) {
            auto byte = static_cast<UINT8>(letter);
            wire.uint8(byte);
            wire.require(byte == 0 || (byte >= ' ' && byte <= '~'));
            letter = static_cast<CHAR>(byte);
        }
        wire.int32(entry.score, 0, kHighestScore);
    }
}

void layout(games::Wire& wire, GameSwitchAtom& atom) {
    game8(wire, atom.game);
    flag8(wire, atom.on);
}

struct AtomKind {
    AtomType type;
    INT32 length;  // 0: any
};
// In the order of the variant's alternatives.
constexpr std::array<AtomKind, std::variant_size_v<LinkAtom>> kKinds{{
    {MessageAtomType, 8},
    {TextAtomType, 0},
    {PadAtomType, 0},
    {BodyAtomType, 28},
    {TrackerAtomType, 100},
    {HitAtomType, 44},
    {StartAtomType, 7},
    {AttractAtomType, 12},
    {ChoiceAtomType, 18},
    {GameDataAtomType, 40},
    {LaserAtomType, 6},
    {BalloonAtomType, 2},
    {SpecialReleaseAtomType, 2},
    {SpecialCountAtomType, 2},
    {HiscoreAtomType, 80},
    {GameSwitchAtomType, 2},
}};

}  // namespace

INT32 AtomLength(INT32 type) {
    for (const AtomKind& kind : kKinds)
        if (kind.type == type) return kind.length;
    return -1;
}

std::optional<LinkAtom> DecodeLinkAtom(INT32 type, pc::ByteSpan data) {
    const auto kind = std::ranges::find_if(kKinds, [&](const AtomKind& known) { return known.type == type; });
    auto atom = games::BlankAtom<LinkAtom>(static_cast<std::size_t>(kind - kKinds.begin()));
    if (!atom) return std::nullopt;
    const INT32 length = AtomLength(type);
    if (length != 0 && std::cmp_not_equal(data.size(), length)) return std::nullopt;
    bool sound = true;
    std::visit(
        [&](auto& fields) {
            using Atom = std::decay_t<decltype(fields)>;
            if constexpr (std::is_same_v<Atom, TextAtom>) {
                fields.text.assign(data.begin(), data.end());
            } else if constexpr (std::is_same_v<Atom, PadAtom>) {
                fields.length = static_cast<INT32>(data.size());
            } else {
                games::Wire wire(data);
                layout(wire, fields);
                sound = wire.ok();
            }
        },
        *atom);
    return sound ? atom : std::nullopt;
}

AtomType TypeOf(const LinkAtom& atom) { return kKinds[atom.index()].type; }

pc::Bytes EncodeLinkAtom(const LinkAtom& atom) {
    return std::visit(
        [](const auto& fields) -> pc::Bytes {
            using Atom = std::decay_t<decltype(fields)>;
            if constexpr (std::is_same_v<Atom, TextAtom>) {
                return {fields.text.begin(), fields.text.end()};
            } else if constexpr (std::is_same_v<Atom, PadAtom>) {
                return pc::Bytes(static_cast<std::size_t>(fields.length), 0);
            } else {
                Atom copy = fields;
                games::Wire wire;
                layout(wire, copy);
                return {wire.bytes().begin(), wire.bytes().end()};
            }
        },
        atom);
}

}  // namespace plh
