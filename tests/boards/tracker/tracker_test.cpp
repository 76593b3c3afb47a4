#include <gmock/gmock.h>

#include <set>

#include "boards/tracker/insidetrak.h"
#include "boards/tracker/spacepad.h"

namespace {

using namespace std::chrono_literals;
using std::numbers::pi;
using testing::ElementsAre;

struct Trackers : testing::Test {
    std::vector<int> replies(int data, int status, int waiting) {
        std::vector<int> words;
        while (machine.ports.in8(status) & waiting)
            words.push_back(static_cast<std::int16_t>(machine.ports.in16(data)));
        return words;
    }
    std::vector<int> insideTrakRecord(int station) {
        machine.ports.out8(0x260 + station, 0);
        return replies(0x260, 0x261, 1);
    }
    std::vector<int> askPad(std::uint16_t word) {
        machine.ports.out16(0x270, word);
        return replies(0x270, 0x272, 2);
    }
    void type(std::string_view text) {
        for (const char c : text) machine.ports.out8(0x260, c);
    }

    pc::Machine machine;
    boards::InsideTrak insideTrak{machine, 0x260, {}};
    boards::SpacePad pad{machine, 0x270};
};

TEST_F(Trackers, InsideTrakRecordWords) {
    insideTrak.setPose(1, {600, -3000, 9999, 0.7 * pi, -0.1 * pi, 0.6 * pi});
    EXPECT_THAT(insideTrakRecord(2), ElementsAre(0, 6553, -32767, 32767, 6553, -3277, 13107, 0x0A0D));
}

TEST_F(Trackers, SpacePadRecordWords) {
    pad.setPose(2, {914.4, -457.2, 1828.8, pi / 2, pi / 4, -pi / 8});
    EXPECT_THAT(askPad(0xF342), ElementsAre(-4096, 8192, -16384, -16384, 8192, -4096));
}

TEST_F(Trackers, InsideTrakIgnoresMalformedLines) {
    insideTrak.setPose(0, {100, 200, 300, 1, 0.5, 0.25});
    const auto record = insideTrakRecord(1);
    type("hello\rA1,0,0,0,1,1,1,2,2,2\rA1,5\rs9,1,2,3\rs1,1,2,x\rl0,0\rA" + std::string(1000, '1') + "\r");
    EXPECT_EQ(insideTrakRecord(1), record);
}

TEST_F(Trackers, SpacePadForgetsACommandThatStopsShort) {
    askPad(0x4800);
    machine.clock.spend(100ms);
    EXPECT_EQ(askPad(0xF142).size(), 6u);
}

TEST_F(Trackers, BothAnswerAfterGarbageAndAReset) {
    std::minstd_rand random;
    for (int i = 0; i < 20'000; ++i) {
        machine.ports.out8(0x260 + (i % 50 == 0 ? random() % 4 : 0), random());
        machine.ports.out16(0x270, random());
    }
    type("WS");
    EXPECT_EQ(replies(0x260, 0x261, 1).size(), 28u);
    machine.ports.out16(0x272, 0);
    machine.ports.out16(0x272, 1);
    EXPECT_THAT(askPad(0x4F0F), ElementsAre(0x5350, 0x4143, 0x4550, 0x4144, 0x2020));
}

TEST_F(Trackers, JitterStaysWithinItsSize) {
    pad.faults.jitter = 10;
    std::set<int> heights;
    for (int i = 0; i < 200; ++i) heights.insert(askPad(0xF142)[2]);
    EXPECT_NEAR(*heights.begin(), -85, 5);  // 10 mm is 90 counts
    EXPECT_NEAR(*heights.rbegin(), 85, 5);
}

}  // namespace
