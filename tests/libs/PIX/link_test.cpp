#include "link/channel_io.h"
#include "link/fifo.h"
#include "pc/memory.h"
#include "pix_fixture.h"

using testing::ElementsAre;

namespace {

using Link = test::PixTest;

TEST_F(Link, ABlockCrossesPagesAndReachesEveryCard) {
    open();
    const UINT8 bytes[] = {0x12, 0x34, 0x56, 0x78, 0x9A};
    PIXI_WriteChannelLong(3, 0x20002, 0xFFFFFFFF);
    PIXI_TransferBlock(3, 0x1FFFC, bytes, sizeof bytes);
    for (const PIXCHANNEL* channel : {&config().channel[0], &config().channel[1]}) {
        UINT16 words[3];
        for (int i = 0; i < 3; ++i) PIX_ReadProcMemory(channel->procCard, 0x1FFFD + 2 * i, &words[i]);
        EXPECT_THAT(words, ElementsAre(0x1234, 0x5678, 0x9A00));
    }
    EXPECT_THAT(boardBytes(0x1FFFE, 5), ElementsAre(0x56, 0x78, 0x9A, 0x00, 0xFF));
    EXPECT_EQ(pc::peek16(0xE0000), 0xFFFF) << "a card is still mapped";
    EXPECT_EQ(PIXI_WriteChannelLong(4, 0, 0), -1500);
}

TEST_F(Link, AHaltedCardsFifoFillsAndEmptiesInOrder) {
    open();
    PIXPROCCARD* card = config().channel[0].procCard;
    config().activeChannels = 1;
    PIX_ResetFIFO(card);
    EXPECT_EQ(PIXI_FIFOStatus(3, 2), 1u);

    UINT16 count = 0, half = 0, word = 0;
    for (; PIX_WriteFIFO(card, count) == 0; ++count) {
        if (!half && PIX_FIFOStatus(card) == 0xA0) half = count + 1;
    }
    EXPECT_EQ(std::pair(+half, +count), std::pair(1024, 2046));
    EXPECT_EQ(PIX_WriteFIFO(card, 0), 32);
    EXPECT_THAT(
        (std::array{PIXI_FIFOStatus(3, 0), PIXI_FIFOStatus(3, 1), PIXI_FIFOStatus(3, 2), PIXI_FIFOStatus(3, 3)}),
        ElementsAre(1, 1, 0, 0));
    for (UINT16 expected = 0; expected < count; ++expected) {
        ASSERT_EQ(PIX_ReadFIFO(card, &word), 0);
        ASSERT_EQ(word, expected);
    }
    EXPECT_EQ(PIX_ReadFIFO(card, &word), 192);

    PIX_WriteBCFIFO(0x230, 7);
    EXPECT_EQ(PIX_FIFOStatus(card), 0xE0);
    PIX_Close();
    EXPECT_EQ(PIX_FIFOStatus(card), 0xC0);
}

TEST_F(Link, TestAccessKeepsTheVideoCardsMemoriesApart) {
    open();
    PIXVIDEOCARD* card = config().videoCard;
    for (UINT32 i = 4; i < 14; ++i) PIX_WriteVideoDPRAM(card, i / 2, i % 2, 1000, i);
    for (UINT32 i = 0; i < 4; ++i) PIX_WriteVideoRAMDAC(card, i / 2, i % 2, 5, 0x123450 + i);
    PIX_WriteVideoRAMDAC(card, 1, 2, 0, 0x5A);
    PIX_WriteVideoDPRAM(card, 10, 0, 1000, 0xEE);

    UINT8 byte = 0;
    UINT32 colour = 0;
    for (UINT32 i = 4; i < 14; ++i) EXPECT_EQ((PIX_ReadVideoDPRAM(card, i / 2, i % 2, 1000, &byte), byte), i);
    for (UINT32 i = 0; i < 4; ++i)
        EXPECT_EQ((PIX_ReadVideoRAMDAC(card, i / 2, i % 2, 5, &colour), colour), 0x123450 + i);
    EXPECT_EQ((PIX_ReadVideoRAMDAC(card, 1, 2, 0, &colour), colour), 0x5Au);
}

TEST_F(Link, GeometryLimitsGoToOneCardOfTheHighestChannel) {
    open();
    EXPECT_EQ(PIX_SetGeometryLimits(3, 1, 0, 1, 0, 1, TRUE), -1999);
    ASSERT_EQ(PIX_SetGeometryLimits(3, 0, 1, 2, 0.25f, 0.5f, TRUE), 0);
    EXPECT_EQ(pc::charactersOf(boardBytes(0x2108, 24, 2)), test::bigLongs({2, 61, 122, 0x3F800000, 0x40000000, 1}));
    EXPECT_EQ(boardLong(0x2108, 1), 0u);
}

}  // namespace
