#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "games/KORVA/core/atom_codec.h"
#include "tests/support/field_bytes.h"

namespace korva {
namespace {

using test::bytes;

using B = UINT8;
using W = INT16;

struct Sample {
    Atom atom;
    int id;
    pc::Bytes data;
};

std::vector<Sample> samples() {
    return {
        {CommandAtom{kCommandJoinAnswer, 2, 1, 209000}, 1, bytes(B{4}, B{2}, 1, 209000)},
        {CommandAtom{kCommandCreditMode, 0, -7, 0}, 1, bytes(B{0}, B{0}, -7, 0)},
        {CommandAtom{kCommandTutorialChoice, 3, 0x70002, 0}, 1, bytes(B{11}, B{3}, 0x70002, 0)},
        {InputAtom{3, {1, 2}, 0xDEADBEEF}, 2, bytes(B{3}, B{1}, B{2}, 0xDEADBEEFu)},
        {CartAtom{1, 1, 2.5f, {1, 2, 3}, 1, 2, 20, INT32(0x80000007)}, 3,
         bytes(B{1}, B{1}, 2.5f, 1.f, 2.f, 3.f, B{1}, W{2}, B{20}, INT32(0x80000007))},
        {StartAtom{2, 9, {2, 4}}, 4, bytes(B{2}, B{9}, B{2}, B{4})},
        {HeadAtom{0, {10, -20, 30}}, 5, bytes(B{0}, 10.f, -20.f, 30.f)},
        {HitAtom{3, 1, 3, 1, {4, 5, 6}}, 6, bytes(W{3}, W{1}, W{3}, 1, 4.f, 5.f, 6.f)},
        {HitAtom{0, 0, 1, 123456, {4, 5, 6}}, 6, bytes(W{0}, W{0}, W{1}, 123456, 4.f, 5.f, 6.f)},
        {IdAtom{{2, 5, 9, 1, 1, 7}}, 7, bytes(B{2}, B{5}, B{9}, B{1}, B{1}, B{7})},
        {HiscoreAtom{19, 54321, {0, 25, 27}}, 8, bytes(B{19}, 54321, W{0}, W{25}, W{27})},
        {AliveAtom{0}, 9, bytes(B{0})},
        {MissAtom{1, 0, {7, 8, 9}}, 10, bytes(W{1}, W{0}, 7.f, 8.f, 9.f)},
    };
}

TEST(AtomCodec, EachAtomHasItsExactBytesBothWays) {
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.id);
        EXPECT_EQ(idOf(sample.atom), sample.id);
        EXPECT_EQ(encodeAtom(sample.atom), sample.data);
        const auto decoded = decodeAtom(sample.id, sample.data);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(encodeAtom(*decoded), sample.data);
    }
}

TEST(AtomCodec, AShortAtomIsDroppedAndALongOneReadForItsLayout) {
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.id);
        pc::Bytes data = sample.data;
        data.pop_back();
        EXPECT_FALSE(decodeAtom(sample.id, data));
        data = sample.data;
        data.insert(data.end(), {0xFF, 0xFF, 0xFF});
        const auto decoded = decodeAtom(sample.id, data);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(encodeAtom(*decoded), sample.data);
    }
}

TEST(AtomCodec, UnknownIdsAreDropped) {
    for (const int id : {0, 11, 255}) EXPECT_FALSE(decodeAtom(id, pc::Bytes(32, 0)));
}

TEST(AtomCodec, EachFieldOutOfItsRangeDropsTheAtom) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        int id;
        pc::Bytes data;
    } bad[] = {
        {"command's game", 1, bytes(B{9}, B{4}, 0, 0)},
        {"command's negative game", 1, bytes(B{11}, B{0xFF}, 0, 0)},
        {"join answer's requesting game", 1, bytes(B{4}, B{0}, 4, 0)},
        {"join answer's wait time", 1, bytes(B{4}, B{0}, 1, 600001)},
        {"join answer's negative wait time", 1, bytes(B{4}, B{0}, 1, -1)},
        {"tutorial choice", 1, bytes(B{11}, B{1}, 3, 0)},
        {"input's game", 2, bytes(B{4}, B{0}, B{0}, 0)},
        {"cart's game", 3, bytes(B{4}, B{0}, 1.f, 0.f, 0.f, 0.f, B{0}, W{0}, B{0}, 0)},
        {"cart's slot", 3, bytes(B{0}, B{2}, 1.f, 0.f, 0.f, 0.f, B{0}, W{0}, B{0}, 0)},
        {"cart's speed", 3, bytes(B{0}, B{0}, nan, 0.f, 0.f, 0.f, B{0}, W{0}, B{0}, 0)},
        {"cart's branch", 3, bytes(B{0}, B{0}, 1.f, 0.f, 0.f, 0.f, B{0}, W{3}, B{0}, 0)},
        {"cart's aim index", 3, bytes(B{0}, B{0}, 1.f, 0.f, 0.f, 0.f, B{0}, W{0}, B{21}, 0)},
        {"start's game", 4, bytes(B{4}, B{0}, B{0}, B{4})},
        {"start's stage", 4, bytes(B{0}, B{10}, B{0}, B{4})},
        {"start's owner", 4, bytes(B{0}, B{0}, B{5}, B{4})},
        {"head's game", 5, bytes(B{4}, 0.f, 0.f, 0.f)},
        {"head's angle", 5, bytes(B{0}, 0.f, nan, 0.f)},
        {"hit's game", 6, bytes(W{-1}, W{0}, W{1}, 0, 0.f, 0.f, 0.f)},
        {"hit's seat", 6, bytes(W{0}, W{2}, W{1}, 0, 0.f, 0.f, 0.f)},
        {"hit's kind", 6, bytes(W{0}, W{0}, W{2}, 0, 0.f, 0.f, 0.f)},
        {"hit's cart", 6, bytes(W{0}, W{0}, W{3}, 2, 0.f, 0.f, 0.f)},
        {"hit's point", 6, bytes(W{0}, W{0}, W{1}, 0, 0.f, 2e9f, 0.f)},
        {"hi-score's row", 8, bytes(B{20}, 100, W{0}, W{0}, W{0})},
        {"hi-score's score", 8, bytes(B{0}, -1, W{0}, W{0}, W{0})},
        {"hi-score's initial", 8, bytes(B{0}, 100, W{0}, W{28}, W{0})},
        {"miss's seat", 10, bytes(W{0}, W{-1}, 0.f, 0.f, 0.f)},
    };
    for (const auto& atom : bad) EXPECT_FALSE(decodeAtom(atom.id, atom.data)) << atom.what;
}

TEST(AtomCodec, RandomBytesNeverGiveAnAtomOutsideItsRanges) {
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        pc::Bytes data(random() % 30);
        for (UINT8& byte : data) byte = static_cast<UINT8>(random());
        const int id = static_cast<int>(random() % 12);
        const auto atom = decodeAtom(id, data);
        if (!atom) continue;
        // What was read is what it writes back, so nothing beyond the layout or outside a range got through.
        const pc::Bytes again = encodeAtom(*atom);
        ASSERT_LE(again.size(), data.size());
        EXPECT_TRUE(std::equal(again.begin(), again.end(), data.begin()));
    }
}

}  // namespace
}  // namespace korva
