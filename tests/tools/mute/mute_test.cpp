#include <gtest/gtest.h>

#include "boards/format/format_card.h"
#include "pc/runtime.h"
#include "tests/support/test_pc.h"

using Mixer = boards::FormatMixer;

TEST(Mute, SilencesTheListedCardAndNoOther) {
    test::Pc pc;
    boards::FormatCard listed(pc, 0x300, 0xC8000);
    boards::FormatCard other(pc, 0x308, 0xC8800);
    for (const int port : {0x305, 0x30D}) {
        for (const int byte : {0x92, 31, 0x81, 63}) pc.ports.out8(port, byte);
    }
    pc.write("c:\\config.qrc", "[CTRL] FORMAT_CARD IO_ADDRESS 0x300");

    char name[] = "mute";
    char* arguments[] = {name, nullptr};
    EXPECT_EQ(programMain(1, arguments), 0);
    EXPECT_EQ(listed.mixer().route(Mixer::Source::Cd, Mixer::Channel::Right).level, 0);
    EXPECT_EQ(listed.mixer().master(Mixer::Output::Headset, Mixer::Channel::Left), 0);
    EXPECT_EQ(other.mixer().gain(Mixer::Source::Cd, Mixer::Output::Headset, Mixer::Channel::Left), 1);
}
