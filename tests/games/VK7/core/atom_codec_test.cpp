#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "games/VK7/core/atom_codec.h"
#include "pc/bytes.h"
#include "tests/support/field_bytes.h"

namespace vk7 {
namespace {

struct Encoded {
    int id;
    pc::Bytes data;
};

Encoded encoded(const Atom& atom) {
    static Encoded last;
    atomSink = [](UINT8 id, pc::ByteSpan data) { last = {id, {data.begin(), data.end()}}; };
    sendAtom(atom);
    return last;
}

// An int is 32 bits, a float too, and a Word 16.
using Word = INT16;

using test::bytes;

struct Sample {
    Atom atom;
    int id;
    pc::Bytes data;
};

std::vector<Sample> samples() {
    using enum Character;
    using enum PlayerState;
    using Source = EggEvent::Source;
    return {
        {SeatCreditAtom{1, true}, 1, bytes(1, Word{1})},
        {GameModeAtom{1, GameMode::PostGame}, 3, bytes(1, 7)},
        {PlayerAtom{2,
                    1,
                    {1, 2, 1e8},
                    {4, 5, 6},
                    0.5f,
                    1.5f,
                    7.25f,
                    Hit,
                    ClimbingBack,
                    BulletType::Striking,
                    Anim::EggWalk,
                    HitKind::KnockOut,
                    3,
                    1},
         5, bytes(2, 1, 1.f, 2.f, 1e8f, 4.f, 5.f, 6.f, 0.5f, 1.5f, 7.25f, 10, 7, 3, 33, 16, 3, 1)},
        {TrackersAtom{1, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, 6,
         bytes(1, 0, 4.f, 5.f, 6.f, 1.f, 2.f, 3.f, 10.f, 11.f, 12.f, 7.f, 8.f, 9.f)},
        {ButtonsAtom{1, 3}, 7, bytes(1, 0, 3)},
        {MachineAtom{Role::Slave, 1, 4}, 8, bytes(Word{1}, 2, 1, 4)},
        {StepAtom{LinkState::CharactersChosen}, 9, bytes(Word{1}, 10)},
        {GameSetupAtom{{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}},
                       {Walking, Fallen, Hit, PickingUp},
                       {13, 14, 15},
                       Walking,
                       205,
                       true,
                       {Blaize, Vega, Stealth, Sting},
                       0,
                       true},
         10,
         bytes(1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f, 9.f, 10.f, 11.f, 12.f, 0, 6, 10, 13, 13.f, 14.f, 15.f, 0, 205,
               Word{0}, Word{1}, 0, 3, 2, 1, 0, 0, 1)},
        {CreatureAtom{{1, 2, 3}, -1, 1, Anim::WyvornFly, 6}, 11, bytes(1.f, 2.f, 3.f, -1.f, 1, 4, 6.f)},
        {HiScoreAtom{true, 19, {{0, 1, 27}, 500}}, 12, bytes(Word{1}, 500, 19, 0, Word{0}, Word{1}, Word{27})},
        {HiScoreAtom{true, 25, {{0, 1, 2}, 48}}, 12, bytes(Word{1}, 0, 25, 48, Word{0}, Word{1}, Word{2})},
        {HiScoreAtom{false, 1, {{0, 1, 2}, 900}}, 12, bytes(Word{0}, 900, 1, 0, Word{0}, Word{1}, Word{2})},
        {StartTwoAtom{{120, true, {Vega, Blaize}, 0, true}}, 13, bytes(120, Word{0}, Word{1}, 0, 2, 3, 0, 1)},
        {StartOneAtom{{120, false, {Stealth, Vega}, 1, false}}, 14, bytes(120, 0, 0, 1, 2, 1, 0)},
        {ClockAtom{1, 42, {100, 2900}, true}, 15, bytes(1, 42.f, 100, 2900, Word{1})},
        {CharacterAtom{{1, 3}}, 16, bytes(1, 3)},
        {DifficultyAtom{true, true}, 17, bytes(101)},
        {DifficultyAtom{true, false}, 17, bytes(1)},
        {TickAtom{}, 18, bytes(Word{1})},
        {LiftAtom{3, 1, LiftState::Sinking}, 19, bytes(3, 1, 2)},
        {EggCarriedAtom{3, 1, {Source::Nest, 15}}, 20, bytes(3, 1, 15)},
        {EggCarriedAtom{0, 0, {Source::Golden}}, 20, bytes(0, 0, 0x40000000)},
        {EggCarriedAtom{0, 0, {Source::Target, 0, 7, EggKind::Blue}}, 20, bytes(0, 0, 0x20000703)},
        {EggCarriedAtom{0, 0, {Source::ArenaObject, 31, 8, EggKind::Red}}, 20, bytes(0, 0, 0x800008F9)},
        {EggDeliveredAtom{{2, 1}}, 21, bytes(2, 1)},
        {HitAtom{{3, 1}}, 22, bytes(3, 1)},
        {EggTargetAtom{9, 1, EggKind::Yellow, {1, 2, 3}}, 23, bytes(9, 1, 3, 1.f, 2.f, 3.f)},
        {AttractSceneAtom{AttractMode::Demo, 7}, 24, bytes(2, 7)},
        {EggPlaceAtom{1}, 25, bytes(1)},
        {GuruAtom{}, 26, bytes(Word{1})},
        {NestObjectAtom{2, 1, LiftState::Rising, true}, 27, bytes(2, 1, 0, Word{1})},
        {NestEggsAtom{{EggKind::Yellow, EggKind::Red, EggKind::Red, EggKind::Green}, 1, 3}, 28,
         bytes(4, 1, 1, 2, 1, 3)},
        {CharRequestAtom{{0, 2}}, 29, bytes(0, 2)},
        {CharReplyAtom{{1, 2}}, 30, bytes(Word{1}, 1, 2)},
        {LinkRequestAtom{}, 31, bytes(Word{0})},
        {LinkAnswerAtom{true}, 32, bytes(Word{1})},
    };
}

TEST(Atoms, HaveTheirWireLayoutBothWays) {
    for (const auto& [atom, id, data] : samples()) {
        SCOPED_TRACE(id);
        EXPECT_EQ(encoded(atom).id, id);
        EXPECT_EQ(encoded(atom).data, data);

        const auto decoded = decodeAtom(id, data);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->index(), atom.index());
        EXPECT_EQ(encoded(*decoded).data, data);
    }
}

TEST(Atoms, AreDroppedWhenShortButNotWhenLong) {
    for (auto [atom, id, data] : samples()) {
        EXPECT_FALSE(decodeAtom(id, pc::ByteSpan(data).first(data.size() - 1))) << id;
        data.push_back(0xFF);
        EXPECT_TRUE(decodeAtom(id, data)) << id;
    }
    for (const int unknown : {0, 2, 4, 33}) EXPECT_FALSE(decodeAtom(unknown, pc::Bytes(200)));
}

TEST(Atoms, AreDroppedForOneFieldOutOfRange) {
    struct Damage {
        int id, offset;
        pc::Bytes with;
    };
    const Damage damages[] = {
        {1, 0, bytes(2)},           {3, 0, bytes(-1)},          {3, 4, bytes(14)},         {5, 0, bytes(4)},
        {5, 8, bytes(NAN)},         {5, 32, bytes(INFINITY)},   {5, 40, bytes(1e12f)},     {5, 44, bytes(5)},
        {5, 52, bytes(2)},          {5, 56, bytes(9)},          {5, 56, bytes(4)},         {5, 56, bytes(0x10001)},
        {5, 60, bytes(12)},         {5, 64, bytes(4)},          {5, 68, bytes(-1)},        {6, 0, bytes(4)},
        {7, 0, bytes(2)},           {8, 2, bytes(3)},           {9, 2, bytes(15)},         {10, 80, bytes(0)},
        {10, 104, bytes(4)},        {11, 20, bytes(1)},         {12, 6, bytes(40)},        {12, 0, bytes(Word{0})},
        {12, 0, bytes(Word{2})},    {12, 2, bytes(-1)},         {12, 18, bytes(Word{28})}, {13, 20, bytes(2)},
        {15, 4, bytes(600.f)},      {15, 8, bytes(-1000)},      {16, 4, bytes(4)},         {17, 0, bytes(2)},
        {19, 0, bytes(4)},          {19, 8, bytes(4)},          {20, 8, bytes(16)},        {20, 8, bytes(0x20000401)},
        {20, 8, bytes(0x80000901)}, {20, 8, bytes(0x80000105)}, {22, 0, bytes(4)},         {23, 0, bytes(16)},
        {23, 8, bytes(4)},          {24, 4, bytes(8)},          {27, 0, bytes(4)},         {28, 12, bytes(0)},
        {28, 20, bytes(4)},         {30, 2, bytes(2)},
    };
    const auto all = samples();
    for (const auto& [id, offset, with] : damages) {
        pc::Bytes data = std::ranges::find(all, id, &Sample::id)->data;
        std::ranges::copy(with, data.begin() + offset);
        EXPECT_FALSE(decodeAtom(id, data)) << "atom " << id << " at " << offset;
    }
}

TEST(Atoms, WhatSurvivesDamageIsStillASoundAtom) {
    std::mt19937 random(1);
    for (const Sample& sample : samples()) {
        for (int round = 0; round < 200; ++round) {
            pc::Bytes data = sample.data;
            data[random() % data.size()] = random();
            const auto atom = decodeAtom(sample.id, data);
            ASSERT_TRUE(!atom || decodeAtom(sample.id, encoded(*atom).data)) << sample.id;
        }
    }
}

}  // namespace
}  // namespace vk7
