#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "games/PLH/core/link.h"
#include "games/PLH/core/link_atoms.h"

namespace plh {
namespace {

pc::Bytes bytes(std::initializer_list<int> values) {
    pc::Bytes out;
    for (const int value : values) out.push_back(static_cast<UINT8>(value));
    return out;
}

void putFloat(pc::Bytes& data, std::size_t at, float value) {
    const auto word = std::bit_cast<UINT32>(value);
    for (int i = 0; i < 4; ++i) data[at + i] = static_cast<UINT8>(word >> (8 * i));
}

void putU32(pc::Bytes& data, std::size_t at, UINT32 word) {
    for (int i = 0; i < 4; ++i) data[at + i] = static_cast<UINT8>(word >> (8 * i));
}

TEST(LinkAtoms, AMessageAndAGameSwitchAsTheirBytes) {
    EXPECT_EQ(EncodeLinkAtom(MessageAtom{2, CodeGameFinished}), bytes({2, 0, 0, 0, 7, 0, 0, 0}));
    EXPECT_EQ(EncodeLinkAtom(GameSwitchAtom{3, true}), bytes({3, 1}));
    EXPECT_EQ(EncodeLinkAtom(StartAtom{1, 0b1010, true, false}), bytes({1, 0, 1, 0, 1, 1, 0}));
    const auto start = DecodeLinkAtom(StartAtomType, bytes({1, 0, 1, 0, 1, 1, 0}));
    ASSERT_TRUE(start);
    EXPECT_EQ(std::get<StartAtom>(*start).playerIn, 0b1010u);
}

// A body packs its small fields into bits: the body index above the game, and -1 as the nibble 15.
TEST(LinkAtoms, ABodyPacksItsFieldsIntoBits) {
    const BodyAtom body{.game = 1,
                        .body = 5,
                        .bodyClass = 0x3A,
                        .inactive = true,
                        .anim = 9,
                        .action = 4,
                        .nextAction = -1,
                        .x = 0x12345,
                        .y = 77000,
                        .z = -1200,
                        .heading = 1.5f,
                        .headAzimuth = 90,
                        .section = 12,
                        .animTime = 3.25f};
    const pc::Bytes data = EncodeLinkAtom(body);
    ASSERT_EQ(data.size(), 28u);
    EXPECT_EQ(pc::Bytes(data.begin(), data.begin() + 12),
              bytes({1 | 5 << 2, 0x1A, 9 | 4 << 4, 15, 0x45, 0x23, 0x01, 0, 0xC8, 0x2C, 0x01, 0}));
    const auto back = DecodeLinkAtom(BodyAtomType, data);
    ASSERT_TRUE(back);
    const auto& taken = std::get<BodyAtom>(*back);
    EXPECT_EQ(taken.nextAction, -1);
    EXPECT_EQ(taken.bodyClass, 0xA);
    EXPECT_EQ(taken.z, -1200);
    EXPECT_EQ(taken.section, 12);
    EXPECT_FLOAT_EQ(taken.animTime, 3.25f);
}

TEST(LinkAtoms, EveryFixedAtomHasItsOwnLength) {
    const std::vector<std::pair<AtomType, int>> lengths{
        {MessageAtomType, 8},  {BodyAtomType, 28},     {TrackerAtomType, 100},      {HitAtomType, 44},
        {StartAtomType, 7},    {AttractAtomType, 12},  {ChoiceAtomType, 18},        {GameDataAtomType, 40},
        {LaserAtomType, 6},    {BalloonAtomType, 2},   {SpecialReleaseAtomType, 2}, {SpecialCountAtomType, 2},
        {HiscoreAtomType, 80}, {GameSwitchAtomType, 2}};
    for (const auto& [type, length] : lengths) {
        const pc::Bytes right(static_cast<std::size_t>(length), 0);
        EXPECT_EQ(AtomLength(type), length) << int(type);
        for (const int wrong : {length - 1, length + 1}) {
            const pc::Bytes data(static_cast<std::size_t>(wrong), 0);
            EXPECT_FALSE(DecodeLinkAtom(type, data)) << int(type) << " of " << wrong;
        }
    }
    EXPECT_FALSE(DecodeLinkAtom(2, bytes({0, 0})));
    EXPECT_FALSE(DecodeLinkAtom(8, bytes({0, 0})));
}

// Each row: a sound atom, one field spoiled.
struct Spoiled {
    const char* what;
    AtomType type;
    pc::Bytes sound;
    std::size_t at;
    UINT8 bad;
};

pc::Bytes soundBody() { return EncodeLinkAtom(BodyAtom{.body = 3, .x = 5000, .y = 5000, .section = 2}); }
pc::Bytes soundTrackers() { return EncodeLinkAtom(TrackerAtom{.game = 1, .machineBase = 2}); }
pc::Bytes soundAttract() { return EncodeLinkAtom(AttractStateAtom{.machineBase = 2, .timeLimitSeconds = 75}); }
pc::Bytes soundChoice() { return EncodeLinkAtom(ChoiceAtom{.chosenBy = {1, 0, 3, 0}, .machineBase = 0}); }
pc::Bytes soundGameData() { return EncodeLinkAtom(GameDataAtom{.game = 2, .levelWinner = 4, .knockedOutSeat = 1}); }

TEST(LinkAtoms, ABadFieldDropsTheWholeAtom) {
    pc::Bytes nan = soundBody();
    putFloat(nan, 14, std::bit_cast<float>(0x7FC00000u));
    pc::Bytes far = soundBody();
    putU32(far, 4, 122'500);  // its cell would lie past the grid's 25
    pc::Bytes negativeTime = soundBody();
    putFloat(negativeTime, 24, -1);
    pc::Bytes hugeSection = soundBody();
    hugeSection[22] = 0x90, hugeSection[23] = 0x01;  // 400
    pc::Bytes hitGame(44, 0);
    hitGame[0] = 4;
    pc::Bytes hiscoreName(80, 0);
    hiscoreName[0] = 0x07;

    const std::vector<Spoiled> rows{
        {"the body index past 48", BodyAtomType, soundBody(), 0, 48 << 2},
        {"the next action 8", BodyAtomType, soundBody(), 3, 8},
        {"the tracker's sender base 1", TrackerAtomType, soundTrackers(), 99, 1},
        {"the tracker's game 4", TrackerAtomType, soundTrackers(), 0, 4},
        {"the message's game 4", MessageAtomType, EncodeLinkAtom(MessageAtom{}), 0, 4},
        {"the message code 10", MessageAtomType, EncodeLinkAtom(MessageAtom{}), 4, 10},
        {"the message code 0", MessageAtomType, EncodeLinkAtom(MessageAtom{}), 4, 0},
        {"a start for no seat", StartAtomType, bytes({0, 1, 0, 0, 0, 0, 0}), 1, 0},
        {"a start's seat flag 2", StartAtomType, bytes({0, 1, 0, 0, 0, 0, 0}), 2, 2},
        {"a start's game 4", StartAtomType, bytes({0, 1, 0, 0, 0, 0, 0}), 0, 4},
        {"the attract sender base 3", AttractAtomType, soundAttract(), 9, 3},
        {"the attract time limit 46", AttractAtomType, soundAttract(), 10, 46},
        {"a seat waiting 2", AttractAtomType, soundAttract(), 2, 2},
        {"a character chosen by seat 5", ChoiceAtomType, soundChoice(), 2, 5},
        {"the choice's sender base 1", ChoiceAtomType, soundChoice(), 13, 1},
        {"the level winner 5", GameDataAtomType, soundGameData(), 6, 5},
        {"the knocked-out seat 5", GameDataAtomType, soundGameData(), 39, 5},
        {"the game data's game 4", GameDataAtomType, soundGameData(), 0, 4},
        {"laser 16", LaserAtomType, EncodeLinkAtom(LaserAtom{0, 15, 1}), 1, 16},
        {"balloon 8", BalloonAtomType, bytes({0, 7}), 1, 8},
        {"the special seat 4", SpecialReleaseAtomType, bytes({0, 3}), 1, 4},
        {"the special countdown 41", SpecialCountAtomType, bytes({0, 40}), 1, 41},
        {"game number 4 switched", GameSwitchAtomType, bytes({3, 0}), 0, 4},
        {"a switch flag 2", GameSwitchAtomType, bytes({3, 0}), 1, 2},
    };
    for (const Spoiled& row : rows) {
        EXPECT_TRUE(DecodeLinkAtom(row.type, row.sound)) << "sound: " << row.what;
        pc::Bytes spoiled = row.sound;
        spoiled[row.at] = row.bad;
        EXPECT_FALSE(DecodeLinkAtom(row.type, spoiled)) << row.what;
    }
    EXPECT_FALSE(DecodeLinkAtom(BodyAtomType, nan));
    EXPECT_FALSE(DecodeLinkAtom(BodyAtomType, far));
    EXPECT_FALSE(DecodeLinkAtom(BodyAtomType, negativeTime));
    EXPECT_FALSE(DecodeLinkAtom(BodyAtomType, hugeSection));
    EXPECT_FALSE(DecodeLinkAtom(HitAtomType, hitGame));
    EXPECT_FALSE(DecodeLinkAtom(HiscoreAtomType, hiscoreName));
}

// The text has no 0 of its own: it keeps exactly the bytes that came.
TEST(LinkAtoms, TextAndPaddingTakeAnyLength) {
    const auto text = DecodeLinkAtom(TextAtomType, bytes({'h', 'i', '!'}));
    ASSERT_TRUE(text);
    EXPECT_EQ(std::get<TextAtom>(*text).text, "hi!");
    const auto pad = DecodeLinkAtom(PadAtomType, pc::Bytes(1295, 0));
    ASSERT_TRUE(pad);
    EXPECT_EQ(std::get<PadAtom>(*pad).length, 1295);
}

struct SentAtom {
    UINT8 type;
    std::size_t length;
};
std::vector<std::vector<SentAtom>> packets;
std::vector<SentAtom> building;

class Packets : public testing::Test {
protected:
    Packets() {
        packets.clear();
        building.clear();
        PacketBytes = 0;
        Port = {[](UINT8 type, pc::ByteSpan data) {
                    building.push_back({type, data.size()});
                },
                [] { packets.push_back(std::exchange(building, {})); }};
    }
    ~Packets() override { Port = {}; }
};

TEST_F(Packets, AnAtomThatWouldPassTheLimitFirstSendsThePacketPadded) {
    const pc::Bytes body(28, 0);
    for (int atom = 0; atom < 42; ++atom) SendAtom(BodyAtomType, body, false);  // 42 x 33 = 1386
    EXPECT_TRUE(packets.empty());
    SendAtom(BodyAtomType, body, false);
    ASSERT_EQ(packets.size(), 1u);
    ASSERT_EQ(packets[0].size(), 42u);  // 1386 is above 1300: no pad
    EXPECT_EQ(PacketBytes, 33);

    PacketBytes = 0;
    building.clear();
    const pc::Bytes big(1000, 0);
    SendAtom(TextAtomType, big, false);
    SendAtom(TextAtomType, pc::Bytes(396, 0), false);  // 1005 + 396 = 1401
    ASSERT_EQ(packets.size(), 2u);
    ASSERT_EQ(packets[1].size(), 2u);
    EXPECT_EQ(packets[1][1].type, PadAtomType);
    EXPECT_EQ(packets[1][1].length, 295u);  // 1005 + 295 = 1300, and the pad's own 5 makes 1305
}

TEST_F(Packets, AnUrgentAtomGoesAtOnceAndIsPaddedOnlyBelow1300) {
    SendMessage(0, CodeHello, true);
    ASSERT_EQ(packets.size(), 1u);
    ASSERT_EQ(packets[0].size(), 2u);
    EXPECT_EQ(packets[0][1].length, 1300u - 13u);
    EXPECT_EQ(PacketBytes, 0);

    for (int atom = 0; atom < 39; ++atom) SendAtom(BodyAtomType, pc::Bytes(28, 0), false);  // 1287
    SendMessage(0, CodeAnswer, true);                                                       // 1300
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[1].size(), 40u);
    EXPECT_EQ(packets[1].back().type, MessageAtomType);
}

TEST(LinkAtomsUnsent, NothingLeavesWithoutAPort) {
    Port = {};
    PacketBytes = 0;
    SendMessage(0, CodeHello, true);
    EXPECT_EQ(PacketBytes, 0);
}

HiscoreEntry entry(const char* name, INT32 score) {
    HiscoreEntry made{.score = score};
    for (int i = 0; i < 3 && name[i]; ++i) made.name[i] = name[i];
    return made;
}

TEST(HiscoreMerge, KnownEntriesChangeNothingAndANewScoreRanksIn) {
    std::array<HiscoreEntry, kHiscoreEntries> table{};
    for (int place = 0; place < kHiscoreEntries; ++place) table[place] = entry("AAA", 1000 - 100 * place);
    table[3] = entry("", 700);  // a place whose name was never entered

    std::array<HiscoreEntry, kHiscoreEntries> received = table;
    received[3] = entry("BOB", 700);
    auto merged = table;
    MergeHiscores(merged, received);
    auto expected = table;
    expected[3] = entry("BOB", 700);
    for (int place = 0; place < kHiscoreEntries; ++place) {
        EXPECT_EQ(merged[place].name, expected[place].name) << place;
        EXPECT_EQ(merged[place].score, expected[place].score) << place;
    }

    received = {};
    received[0] = entry("NEW", 850);
    received[1] = entry("LOW", 50);  // beats none of the ten
    MergeHiscores(merged, received);
    EXPECT_EQ(merged[1].score, 900);
    EXPECT_EQ(merged[2].name, entry("NEW", 0).name);
    EXPECT_EQ(merged[3].score, 800);
    EXPECT_EQ(merged[9].score, 200);  // 100 fell off the end
}

TEST(HiscoreMerge, AReceivedNameEndsAtItsFourthByte) {
    std::array<HiscoreEntry, kHiscoreEntries> table{};
    for (int place = 0; place < kHiscoreEntries; ++place) table[place] = entry("AAA", 1000 - 100 * place);
    std::array<HiscoreEntry, kHiscoreEntries> received{};
    received[0] = {{'W', 'X', 'Y', 'Z'}, 2000};
    received[1] = {{'A', 'A', 'A', 'Q'}, 1000};  // the first place's, whatever follows its three letters
    MergeHiscores(table, received);
    EXPECT_EQ(table[0].name, entry("WXY", 0).name);
    EXPECT_EQ(table[1].name, entry("AAA", 0).name);
    EXPECT_EQ(table[2].score, 900);
}

}  // namespace
}  // namespace plh
