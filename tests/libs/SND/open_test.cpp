#include <gmock/gmock.h>

#include "pc/dpmi.h"
#include "pc/interrupts.h"
#include "pc/ports.h"
#include "snd_dma.h"
#include "snd_driver.h"
#include "tests/support/fresh_process.h"
#include "tests/support/sound/sound_rig.h"

namespace {

using testing::HasSubstr;

struct SoundOpen : testing::Test {
    SoundOpen() { rig.configure(rig.kSoundSection); }
    ~SoundOpen() override { SND_Close(); }

    static SNDCONFIG config() {
        SNDCONFIG copy;
        SND_GetConfig(&copy);
        return copy;
    }
    static UINT32 cardsOpen() { return config().cardsOpen; }

    test::SoundRig rig;
};

TEST_F(SoundOpen, BringsUpBothCardsAndKeepsWhatTheySay) {
    ASSERT_EQ(SND_Open("00.01.56"), 0);
    EXPECT_LT(pc::toSeconds(rig.clock.now()), 0.5);  // no wait has run out
    EXPECT_EQ(cardsOpen(), 3U);
    for (const SNDPLAYERCONFIG& card : {config().player1, config().player2}) {
        EXPECT_EQ(card.kernalMajor, 1);
        EXPECT_EQ(card.kernalMinor, 2);
        EXPECT_EQ(+card.kernalSize, 512);
        EXPECT_EQ(+card.maxPrograms, 256);
        EXPECT_EQ(+card.maxSamples, 512);
    }
}

TEST_F(SoundOpen, ReadsItsSection) {
    rig.configure(
        "[CD]\nsound1\n[snd]\nirq 3\nDMA 0 5 9\nsound2 io_address 0x360 irq 9 nonsense\n"
        "dmadrq low dmadack HIGH sbenable yes\nsound3\n[NET]\nirq 5\n");
    const SNDCONFIG read = config();
    EXPECT_EQ(read.numOfCards, 1);
    EXPECT_THAT(read.dma, testing::ElementsAre(1, 0, 0, 0, 0, 1, 0, 0));
    EXPECT_EQ(read.player1.irq, 15);
    EXPECT_EQ(+read.player2.basePort, 0x360);
    EXPECT_EQ(read.player2.irq, 9);
    EXPECT_EQ(read.player2.dMAConfig, 0x20);
    EXPECT_EQ(read.player2.sbEnable, 1);
}

TEST_F(SoundOpen, EachConfigurationOpensTheCardsThatItCan) {
    const struct {
        const char* section;
        INT32 result;
        UINT32 cards;
    } cases[] = {
        {"", 0, 0},
        {"[SND]\nsound1\n", -7308, 0},
        {"[SND]\ndma 2 4\nsound1\n", -7308, 0},
        {"[SND]\ndma 1 2\nsound1\n", 0, 1},
        {"[SND]\ndma 7\nsound1 irq 9\nsound2 irq 12\n", 0, 3},
        {"[SND]\ndma 1\nsound1 port 0x390\nsound2\n", -7308, 2},
        {"[SND]\ndma 1\nsound1\nsound2 irq 5\n", -7308, 1},
    };
    for (const auto& [section, result, cards] : cases) {
        SCOPED_TRACE(section);
        rig.configure(section);
        EXPECT_EQ(SND_Open(SND_VERSION), result);
        EXPECT_EQ(cardsOpen(), cards);
        SND_Close();
    }
    EXPECT_LT(pc::toSeconds(rig.clock.now()), 3);
}

TEST_F(SoundOpen, RefusesAnotherVersion) {
    EXPECT_EQ(SND_Open("00.01.49"), -7309);
    SND_PrintError(5);
    EXPECT_EQ(rig.takeOutput(), "SND Error : (-7309) The SND library says - No, wrong HPP version, try again\n");
    EXPECT_EQ(cardsOpen(), 0U);
    EXPECT_STREQ(SND_GetErrorText(-7408), "Unrecognized error occurred");
}

TEST_F(SoundOpen, CarriesOnWithoutAnAbsentCard) {
    rig.cards[0].setPresent(false);
    EXPECT_EQ(SND_Open(SND_VERSION), -7308);
    EXPECT_EQ(SND_StartSound(0, 1, 127, 1), -7401);
    EXPECT_EQ(SND_StartSound(0, 1, 127, 2), 0);
}

TEST_F(SoundOpen, LogsAKernelFileThatIsMissingOrDamaged) {
    rig.setEnvironment("qrclog", "SND");
    rig.write("c:\\system\\SNDSCAPE.COD", rig.read("c:\\system\\SNDSCAPE.COD").substr(0, 100));
    EXPECT_EQ(SND_Open(SND_VERSION), -7308);
    EXPECT_THAT(rig.read("c:\\snd.log"), HasSubstr("Kernel Load returning -7300"));

    rig.setEnvironment("SNDCODE", "c:\\");
    EXPECT_EQ(SND_Open(SND_VERSION), -7308);
    EXPECT_THAT(rig.read("c:\\snd.log"), HasSubstr("Kernel Load returning -7306"));
}

// A changed configuration stands for the program's life, so this test changes it in a process of its own.
TEST_F(SoundOpen, SendsAnOddKernelThroughASmallWorkspaceInWords) {
    test::inFreshProcess([&] {
        rig.configure("[SND]\ndma 5\nsound1\n");
        rig.write("c:\\SNDSCAPE.COD", rig.read("c:\\system\\SNDSCAPE.COD") + std::string("\x01\x00\xFF", 3));
        SNDCONFIG wanted = config();
        wanted.dmaAllocation = 101;
        SND_UpdateConfig(&wanted);
        EXPECT_EQ(SND_Open(SND_VERSION), 0);
        EXPECT_EQ(+config().player1.kernalSize, 515);
    });
}

TEST_F(SoundOpen, GivesBackWhatItTookEvenWhenOpenedTwice) {
    const auto freeMemory = pc::dpmi::largestFreeBlock();
    const auto vectors = rig.interrupts.vectors;
    ASSERT_EQ(SND_Open(SND_VERSION), 0);
    ASSERT_EQ(SND_Open(SND_VERSION), 0);
    EXPECT_LT(pc::toSeconds(rig.clock.now()), 1);  // the running kernels answered
    EXPECT_EQ(pc::in8(0x21), 0x38);
    EXPECT_EQ(pc::in8(0xA1), 0x1C);

    EXPECT_EQ(SND_Close(), 0);
    EXPECT_EQ(SND_Close(), 0);
    EXPECT_EQ(pc::in8(0x21), 0xB8);
    EXPECT_EQ(pc::in8(0xA1), 0x9C);
    EXPECT_EQ(rig.interrupts.vectors, vectors);
    EXPECT_EQ(pc::dpmi::largestFreeBlock(), freeMemory);
}

TEST_F(SoundOpen, KeepsTheWorkspaceWithinOnePage) {
    const struct {
        UINT32 blockAt, request, address, size;
    } cases[] = {
        {0x3F000, 0x10000, 0x40000, 0xF000},
        {0x43000, 0x8000, 0x43000, 0x8000},
        {0x44000, 0x10000, 0x44000, 0xC000},
        {0x40000, 0, 0x40000, 0x10000},
    };
    for (const auto& [blockAt, request, address, size] : cases) {
        const auto first = pc::dpmi::allocateDosMemory(1);
        const auto filler = pc::dpmi::allocateDosMemory(blockAt / 16 - first->segment - 1);
        ASSERT_EQ(SNDI_OpenDMA(request), 0);
        EXPECT_EQ(SNDI_DMARealBuffer(), address);
        EXPECT_EQ(SNDI_DMABufferSize(), static_cast<INT32>(size));
        SNDI_CloseDMA();
        pc::dpmi::freeDosMemory(filler->selector);
        pc::dpmi::freeDosMemory(first->selector);
    }
}

TEST_F(SoundOpen, KernelSettingsAreReadBackOrRefused) {
    ASSERT_EQ(SND_Open(SND_VERSION), 0);
    INT16 tuning = 0;
    UINT16 mask = 0;
    UINT8 value = 0;
    EXPECT_EQ(SND_SetTuning(-300, 2) | SND_GetTuning(&tuning, 2), 0);
    EXPECT_EQ(tuning, -300);
    EXPECT_EQ(SND_SetMIDIChannelEnable(0xC081, 1) | SND_GetMIDIChannelEnable(&mask, 1), 0);
    EXPECT_EQ(mask, 0xC081);
    EXPECT_EQ(SND_SetControlValue(26, 0x85, 1) | SND_GetControlValue(26, &value, 1), 0);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(SND_SetSynthMode(3, 1) | SND_SetSynthGate(4, 1) | SND_SetMIDIEmulation(6, 1), 0);
    EXPECT_EQ(SND_GetSynthGate(&value, 1), 0);
    EXPECT_EQ(value, 4);

    EXPECT_EQ(SND_SetControlValue(27, 0, 1), 17);
    EXPECT_EQ(SND_SetChannelPriority(16, 0, 2), 14);
    EXPECT_EQ(SND_GetChannelPriority(16, &value, 2), -7300);
}

}  // namespace
