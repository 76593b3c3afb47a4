// The cards at their ports, with nothing running on them.
#include <gtest/gtest.h>

#include "tests/boards/graphics/stage/stage.h"

namespace test {
namespace {

class Cards : public testing::Test {
protected:
    // As the memory test fills it: the words written until it is half full, and until it is full.
    std::pair<int, int> fillFifo() {
        PIX_ResetFIFO(&processor_);
        int words = 0, half = 0;
        for (; PIX_FIFOStatus(&processor_) != 0x20; PIX_WriteFIFO(&processor_, words++))
            if (!half && PIX_FIFOStatus(&processor_) == 0xA0) half = words;
        return {half, words};
    }

    std::vector<UINT16> emptyFifo() {
        std::vector<UINT16> words;
        for (UINT16 word = 0; PIX_ReadFIFO(&processor_, &word) == 0;) words.push_back(word);
        return words;
    }

    UINT16 memoryAt(UINT32 address) {
        UINT16 word = 0;
        PIX_ReadProcMemory(&processor_, address, &word);
        return word;
    }

    Pc pc_;
    boards::GraphicsBoards boards_{pc_};
    PIXPROCCARD processor_{.ioAddr = 0x210, .memAddr = 0xE0000};
    PIXVIDEOCARD video_{.ioAddr = 0x240, .device = 0x78};
};

TEST_F(Cards, HaltedFifoFillsAndEmptiesInOrder) {
    EXPECT_EQ(fillFifo(), std::pair(1024, 2046));
    const auto words = emptyFifo();
    EXPECT_EQ(words.size(), 2046u);
    EXPECT_TRUE(std::ranges::is_sorted(words));

    PIX_WriteBCFIFO(0x230, 1);
    EXPECT_EQ(PIX_FIFOStatus(&processor_), 0xE0);
    EXPECT_EQ(pc_.ports.in8(0x200), 0xC0);  // its FIFO is not enabled
    PIX_ResetFIFO(&processor_);
    EXPECT_EQ(PIX_FIFOStatus(&processor_), 0xC0);
}

TEST_F(Cards, HaltedMemoryIsPlainEvenWhereTheKernelKeepsItsWords) {
    const UINT32 addresses[] = {0, 0x2100, 0x215A, 0x2186, 0x2200, 0x100000, 0x7FFFFE};
    for (const UINT32 address : addresses) PIX_WriteProcMemory(&processor_, address, address / 7 + 1);
    PIX_WriteProcMemory(&processor_, 0x800000, 0xDEAD);
    for (const UINT32 address : addresses) EXPECT_EQ(memoryAt(address), UINT16(address / 7 + 1));
}

TEST_F(Cards, FaultsShowWhereTheMemoryTestLooks) {
    boards_.processorFaults(1) = {
        .stuckDramAddress = 0x123456, .fifoHalfWords = 1000, .fifoLosesWord = true, .maskRevision = 8};
    EXPECT_EQ(memoryAt(0x123456), 4);
    EXPECT_EQ(memoryAt(0x123458), 0);
    EXPECT_EQ(fillFifo(), std::pair(1000, 2046));
    EXPECT_EQ(emptyFifo().size(), 2045u);
    pc_.ports.out8(0x210, 0x02);
    EXPECT_EQ(memoryAt(0x2102), 8);

    boards_.videoFaults() = {.stuckDpramBits = 0x10, .stuckPaletteBits = 0x01};
    UINT8 byte = 0;
    UINT32 colour = 0;
    PIX_ReadVideoDPRAM(&video_, PIX_DEVICE_VSYNC, 1, 1000, &byte);
    PIX_ReadVideoRAMDAC(&video_, PIX_DEVICE_RAMDAC_B, PIX_RAMDAC_MAIN, 9, &colour);
    EXPECT_EQ(byte, 0x10);
    EXPECT_EQ(colour, 0x010101u);
}

TEST_F(Cards, VideoTablesBanksAndPalettesAreAllDistinct) {
    for (const bool writing : {true, false}) {
        for (UINT32 n = 0; n < 10; ++n) {
            UINT8 byte = n + 1;
            writing ? PIX_WriteVideoDPRAM(&video_, 2 + n / 2, n % 2, 1023, byte)
                    : PIX_ReadVideoDPRAM(&video_, 2 + n / 2, n % 2, 1023, &(byte = 0));
            EXPECT_EQ(byte, n + 1);
        }
        for (UINT32 n = 0; n < 4; ++n) {
            UINT32 colour = 0x102030 + n;
            writing ? PIX_WriteVideoRAMDAC(&video_, n / 2, n % 2, 15, colour)
                    : PIX_ReadVideoRAMDAC(&video_, n / 2, n % 2, 15, &(colour = 0));
            EXPECT_EQ(colour, 0x102030 + n);
        }
    }
}

TEST_F(Cards, FpgaNeedsADesignBeforeItsTrailer) {
    for (const auto& [design, status] : {std::pair{pc::Bytes{0x0B, 0x0F, 0x0B}, 6}, {pc::Bytes{}, 4}}) {
        for (const std::uint8_t lines : {0, 3}) pc_.ports.out8(0x250, lines);
        EXPECT_EQ(pc_.ports.in8(0x250) & 6, 4);
        for (const std::uint8_t lines : design) pc_.ports.out8(0x250, lines);
        for (int clock = 0; clock < 11; ++clock)
            for (const std::uint8_t lines : {0xFB, 0xFF, 0xFB}) pc_.ports.out8(0x250, lines);
        EXPECT_EQ(pc_.ports.in8(0x250) & 6, status);
    }
}

}  // namespace
}  // namespace test
