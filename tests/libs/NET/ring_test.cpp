#include "network_fixture.h"

using namespace std::chrono_literals;

namespace {

constexpr std::uint32_t kFirstHeader = 0xD0700;

struct Ring : Network {
    Ring() { NET_SetDefaultHandler(record<'?'>); }

    static std::string block(int seed, std::size_t size) {
        std::string data(size, 0);
        for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>(seed + i % 251);
        return data;
    }

    void broadcast(const std::string& data) { arrive(frame(kEveryone, atom(1, data))); }
};

TEST_F(Ring, StoresAFrameBehindItsHeaderOnPageSeven) {
    broadcast(block(0, 300));
    EXPECT_EQ(pc.memory.read32(kFirstHeader), 0x0143'09'21u);  // 323 bytes, next page 9, intact and group-addressed
}

TEST_F(Ring, PutsTogetherFramesThatWrapAtEveryPlace) {
    for (int round = 0; round < 200; ++round) {
        const std::string data = block(round, 1497 - round * 7);
        broadcast(data);
        ASSERT_THAT(process(), ElementsAre('?' + data)) << round;
    }
}

TEST_F(Ring, KeepsTheOldestFramesInAnOverflowAndThenWorksAgain) {
    for (int round = 0; round < 3; ++round) {
        for (int number = 0; number < 200; ++number) broadcast(block(number, 1450));
        const auto kept = process();
        ASSERT_EQ(kept.size(), 9u);  // six pages each, of 57
        EXPECT_EQ(kept.back(), '?' + block(8, 1450));
        broadcast("after");
        EXPECT_THAT(process(), ElementsAre("?after"));
    }
}

TEST_F(Ring, StrandsNoFrameThatArrivesWhileAnotherIsHandled) {
    for (auto delay = 0us; delay < 40us; delay += 1us) {
        pc::Alarm second(pc.clock, [&] { broadcast("second"); });
        broadcast("first");
        second.setIn(delay);
        NET_ProcessPackets();
        pc.clock.spend(1ms);
        ASSERT_THAT(process(), ElementsAre("?first", "?second")) << delay.count();
    }
}

TEST_F(Ring, DropsAllItHoldsAfterABadNextPointer) {
    for (const int nextPage : {0, 5, 7, 20, 65}) {
        ASSERT_EQ(open(kSection), 0);
        broadcast("one");
        broadcast("two");
        pc.memory.write8(kFirstHeader + 1, nextPage);
        EXPECT_THAT(process(), IsEmpty()) << nextPage;
        EXPECT_EQ(pc.takeOutput(), "Boundary updated to 0x8 because of bad NextPointer\n");
        broadcast("three");
        EXPECT_THAT(process(), ElementsAre("?three"));
    }
}

TEST_F(Ring, DropsOnlyTheFrameWhoseByteCountIsBad) {
    for (const int count : {0, 3, 257, 0xFFFF}) {
        ASSERT_EQ(open(kSection), 0);
        broadcast("one");
        broadcast("two");
        pc.memory.write16(kFirstHeader + 2, count);
        EXPECT_THAT(process(), ElementsAre("?two")) << count;
    }
}

TEST_F(Ring, SurvivesAnyValuesInTheCardsRegisters) {
    std::uint32_t noise = 1;
    for (int round = 0; round < 3000; ++round) {
        noise = noise * 1664525 + 1013904223;
        pc.ports.out8(0x280 + (noise >> 16) % 32, noise >> 24);
        broadcast(block(round, noise % 1400));
        if (round % 10 == 0) process();
    }
    ASSERT_EQ(open(kSection), 0);
    broadcast("well");
    EXPECT_THAT(process(), ElementsAre("?well"));
}

}  // namespace
