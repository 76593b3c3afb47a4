#include "boards/format/format_card.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Source = boards::FormatMixer::Source;
using Output = boards::FormatMixer::Output;
using Channel = boards::FormatMixer::Channel;

struct FormatCard : testing::Test {
    void out(int port, std::initializer_list<int> bytes) {
        for (const int byte : bytes) machine.ports.out8(port, byte);
    }

    pc::Machine machine;
    boards::FormatCard card{machine, 0x300, 0xC8000};
};

TEST_F(FormatCard, TheTimerCountsDownFromItsLoadAndHoldsWhatWasLatched) {
    machine.clock.spend(1s);
    out(0x303, {0x74});
    out(0x301, {0xFF, 0xFF});
    out(0x303, {0xB4});
    out(0x302, {0xFF, 0xFF});
    machine.clock.spend(std::chrono::microseconds(0x01020304));
    out(0x303, {0xDC});
    machine.clock.spend(1s);
    for (const auto& [port, byte] : {std::pair{0x301, 0xFB}, {0x301, 0xFC}, {0x302, 0xFD}, {0x302, 0xFE}})
        EXPECT_EQ(machine.ports.in8(port), byte);
}

TEST_F(FormatCard, ASourceReachesTheOtherOutputOnlyThroughItsBus) {
    out(0x305, {7, 0x99, 0x81, 63, 0x82, 5, 0x92, 31});  // a stray value and a stray register come first
    EXPECT_EQ(card.mixer().gain(Source::Cd, Output::Headset, Channel::Left), 1);
    EXPECT_EQ(card.mixer().gain(Source::Cd, Output::External, Channel::Right), 0);
    out(0x305, {0xD6, 0x3F});
    EXPECT_FLOAT_EQ(card.mixer().gain(Source::Cd, Output::External, Channel::Right), 1 / 3.0f);
    EXPECT_EQ(card.mixer().gain(Source::Cd, Output::External, Channel::Left), 0);
}

TEST_F(FormatCard, AnyCommandEmptiesTheMailboxAndInputsCannotBeWritten) {
    for (int command = 1; command < 256; ++command) {
        machine.memory.write8(0xC8400, command);
        EXPECT_EQ(machine.memory.read8(0xC8400), 0);
    }
    machine.memory.write8(0xC800A, 0);
    EXPECT_EQ(machine.memory.read8(0xC800A), 127);
}

}  // namespace
