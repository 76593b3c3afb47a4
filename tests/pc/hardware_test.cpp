#include <gmock/gmock.h>

#include "pc/memory.h"
#include "pc/ports.h"
#include "pc/runtime.h"
#include "pc/timing.h"
#include "tests/support/test_pc.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Hardware : testing::Test {
    test::Pc machine;
};

struct Latch : pc::PortDevice {
    std::uint8_t in8(std::uint16_t offset) override { return bytes[offset]; }
    void out8(std::uint16_t offset, std::uint8_t value) override { bytes[offset] = value; }

    std::uint8_t bytes[2]{};
};

TEST_F(Hardware, APortAnswersOnlyWhileItIsClaimed) {
    Latch latch;
    pc::Claim claim = machine.ports.claim(0x300, 2, latch);
    pc::out16(0x300, 0x1234);
    EXPECT_EQ(pc::in8(0x301), 0x12);
    EXPECT_THROW((void)machine.ports.claim(0x301, 2, latch), std::logic_error);
    claim = {};
    EXPECT_EQ(pc::in16(0x300), 0xFFFF);
    EXPECT_EQ(pc::peek32(0x9FFFE), 0xFFFF0000u);
}

TEST_F(Hardware, AlarmsRingInOrderAtTheirOwnMoments) {
    std::vector<pc::Duration> rung;
    const auto note = [&] { rung.push_back(machine.clock.now()); };
    pc::Alarm repeating(machine.clock, note), once(machine.clock, note), cancelled(machine.clock, note);
    repeating.setEvery(4ms);
    once.setIn(5ms);
    cancelled.setIn(1ms);
    cancelled.cancel();
    pc::delay(9);
    EXPECT_THAT(rung, ElementsAre(4ms, 5ms, 8ms));
}

TEST_F(Hardware, TheClocksAgreeAcrossMidnight) {
    EXPECT_EQ(pc::peek32(0x46C), 655'433u);
    pc::delay(14 * 3600 * 1000 + 1000);
    EXPECT_EQ(pc::peek32(0x46C), 18u);
    EXPECT_EQ(pc::processClock(), 5'040'100);
    EXPECT_EQ(pc::dateTime(), (pc::DateTime{1995, 6, 8, 0, 0, 1, 4, 158}));
}

std::vector<int> served;

template <int Line>
void serve() {
    served.push_back(Line);
    if (Line >= 8) pc::out8(0xA0, 0x20);
    pc::out8(0x20, 0x20);
}

TEST_F(Hardware, InterruptsWaitForMaskAndFlagAndComeByPriority) {
    served.clear();
    pc::setInterruptVector(0x0F, serve<7>);
    pc::setInterruptVector(0x77, serve<15>);
    machine.interrupts.raise(7);
    machine.interrupts.raise(15);
    pc::delay(1);
    pc::disableInterrupts();
    pc::out8(0x21, pc::in8(0x21) & 0x7F);
    pc::out8(0xA1, pc::in8(0xA1) & 0x7F);
    pc::delay(1);
    EXPECT_THAT(served, ElementsAre());

    pc::enableInterrupts();
    machine.interrupts.raise(15);
    pc::peek32(0x46C);
    EXPECT_THAT(served, ElementsAre(15, 7, 15));
}

TEST_F(Hardware, AWordChannelCountsWordsAndStopsAtItsEnd) {
    pc::pokeBlock(0x23456, pc::bytesOf("abcdef"));
    const std::pair<int, int> writes[] = {{0xD8, 0},    {0xD6, 0x49}, {0xC4, 0x2B}, {0xC4, 0x1A},
                                          {0x8B, 0x02}, {0xC6, 1},    {0xC6, 0},    {0xD4, 0x01}};
    for (const auto& [port, value] : writes) pc::out8(port, value);

    pc::Bytes bytes(6, '-');
    EXPECT_EQ(machine.dma.fetch(5, bytes), 4u);
    EXPECT_EQ(pc::charactersOf(bytes), "abcd--");
    EXPECT_EQ(machine.dma.bytesWaiting(5), 0u);
    EXPECT_EQ(pc::in8(0xD0), 0x02);
}

TEST_F(Hardware, DosMemoryRunsOutAndIsReused) {
    const auto first = pc::dpmi::allocateDosMemory(0x4000), second = pc::dpmi::allocateDosMemory(0x4000);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(pc::dpmi::allocateDosMemory(0x4000));
    EXPECT_TRUE(pc::dpmi::freeDosMemory(first->selector));
    EXPECT_FALSE(pc::dpmi::freeDosMemory(first->selector));
    EXPECT_EQ(pc::dpmi::allocateDosMemory(0x4000)->segment, first->segment);
}

TEST_F(Hardware, RandomNumbersStartFromOne) {
    for (const int expected : {16838, 5758, 10113}) EXPECT_EQ(pc::rand(), expected);
}

TEST_F(Hardware, RawKeysComeInTwoHalves) {
    for (const char* name : {"shift+a", "UP", "ctrl+c", "alt+F1"}) machine.press(name);
    for (const int expected : {int{'A'}, 0, 0x48, 3, 0, 0x68}) EXPECT_EQ(pc::readRawKey(), expected);
    EXPECT_FALSE(pc::keyWaiting());
}

TEST_F(Hardware, TheConsoleWrapsAndScrollsInEveryMode) {
    for (const auto mode : {pc::VideoMode::Text80x25, pc::VideoMode::Text80x50, pc::VideoMode::Graphics640x480}) {
        pc::bios::setVideoMode(mode);
        pc::write("lost\na\tbx\bc\n" + std::string(81, '=') + std::string(machine.vga.rows() - 3, '\n'));
        EXPECT_THAT(machine.vga.text(), testing::StartsWith("a       bc\n" + std::string(80, '=') + "\n=\n\n"));
    }
}

}  // namespace
