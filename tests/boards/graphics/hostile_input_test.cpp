// Whatever it is sent, a card draws something or stops with an exception. These are at their best under the sanitizers.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tests/boards/graphics/stage/stage.h"

namespace test {
namespace {

class HostileInput : public testing::Test, public Stage {
protected:
    HostileInput() : Stage("VIDEO1 0x240 WIDEPAL_DUAL_32\nCHANNEL1\nVIDEO1 BUSA\nPROC 0x200\n") {}

    void send(std::initializer_list<UINT16> words) {
        for (const UINT16 word : words) PIX_WriteBCFIFO(0x230, word);
    }

    UINT16 wordAt(UINT32 address) {
        UINT16 word = 0;
        PIX_ReadProcMemory(&card_, address, &word);
        return word;
    }
    UINT32 longAt(UINT32 address) { return wordAt(address) * 0x10000u + wordAt(address + 2); }

    // Starts the kernel anew, and gives it a scene that has one of everything.
    void restart() {
        pc.ports.out8(0x200, 0x20);
        pc.ports.out8(0x200, 0x23);
        setWindow();
        PIX_SwitchWindow(PIX_CHANNEL1, PIX_WINDOW1, PIX_ON);
        PIXTEXTURE texture{.type = PIX_TEXTURE_XZ, .map = texture_, .scale = {1, 1}, .update = PIX_UPDATE_ALL};
        PIX_SetTexture(1, &texture);
        for (UINT32 slot = 0; const INT32 id : {model_.id, PIX_ID_SCREEN_BLIT, PIX_ID_WORLD_BLIT}) {
            PIXMODEL record = model_;
            record.id = id;
            record.mat.setRow(QRCMAT::Position, {0, 10, 0});
            record.data = &blit_;
            record.update = PIX_UPDATE_ALL;
            PIX_SetModel(slot, &record);
            PIX_AddModelToView(slot++, PIX_VIEW1);
        }
        PIX_UpdateWithoutRender();
    }

    // Mostly words that mean something: small numbers, the heap's address, and halves of plain and extreme floats.
    UINT16 likelyWord() {
        constexpr UINT16 kTelling[] = {0,      0,      0,      1,      1,      2,      0x16,   0x1200, 0x1000,
                                       0x2000, 0x3F80, 0x42C8, 0xC2C8, 0x7F80, 0x7F7F, 0x8000, 0xFFFF};
        return random_() % 5 ? kTelling[random_() % std::size(kTelling)] : random_();
    }

    static constexpr UINT32 kHeap = 0x161200;

    PIXPROCCARD card_{.ioAddr = 0x200, .memAddr = 0xE0000, .control = 0x23};
    PIXMODEL model_ = model({{.faces = {{panel(-50, 50, -50, 50, 100), {kRed, kBlue}, Kind::Texture, 1, kGouraud},
                                        {panel(-9, 9, -9, 9, 50), {kWhite}, Kind::Material, 0, kTwoSided}}},
                             {.stars = {{{0, 90, 0}, kWhite}}}});
    INT32 texture_ = PIX_LoadTexture(file(textureFile({{2, 2, kRed}, {1, 1}})));
    PIXBITMAP blit_ = bitmap({2, 2, kGreen});
    std::mt19937 random_{1995};
};

TEST_F(HostileInput, BadCommandsStopProcessorAWithTheCulpritInR2) {
    send({46});
    EXPECT_EQ(PIX_GetProcessorStatus(), 5);
    EXPECT_EQ(longAt(longAt(0x214C) + 8), 46u);
    frame();  // the host is not left waiting

    restart();
    EXPECT_EQ(PIX_GetProcessorStatus(), 0);
    send({11, 512, 0, 0});
    EXPECT_EQ(PIX_GetProcessorStatus(), 7);
    EXPECT_EQ(longAt(longAt(0x214C) + 8), 512u);
}

// Clearing both exception words lets the card go on, with what came meanwhile lost.
TEST_F(HostileInput, AStoppedCardGoesOnOnceTheHostClearsItsExceptions) {
    send({46});
    send({11, 512});  // lost, so the next command's words are not taken as the rest of this one
    for (const UINT32 word : {0x2148, 0x214A, 0x2150, 0x2152}) PIX_WriteProcMemory(&card_, word, 0);
    EXPECT_EQ(PIX_GetProcessorStatus(), 0);
    send({11, 513, 0, 0});
    EXPECT_EQ(PIX_GetProcessorStatus(), 7);
    EXPECT_EQ(longAt(longAt(0x214C) + 8), 513u);
}

TEST_F(HostileInput, ADamagedModelStopsProcessorBButAnotherKindOfBlockIsPassedOver) {
    show(PIXMODEL{.id = texture_, .mat = MAT_IDENTITY, .scale = {1, 1, 1}});
    send({11, 0, 0x0016, 0x2000});
    frame();
    EXPECT_EQ(PIX_GetProcessorStatus(), 0);

    restart();
    PIX_WriteProcMemory(&card_, kHeap + 16 + 36 + 42, 3);  // too few vertices for the faces
    frame();
    EXPECT_EQ(longAt(0x2150), 3u);
    EXPECT_EQ(longAt(longAt(0x2154) + 8), kHeap);
}

TEST_F(HostileInput, StatisticsCountTheWork) {
    restart();
    frame();
    EXPECT_GT(longAt(0x212C), 0u);
    EXPECT_EQ((std::array{longAt(0x2134), longAt(0x2138), longAt(0x213C), longAt(0x2140)}),
              (std::array{3u, 3u, 9u, 1u}));
}

TEST_F(HostileInput, EveryHalfwordOfTheHeapDamagedInTurn) {
    const UINT32 used = 0x69BE00 - PIX_GetFreeMemory();
    int stops = 0;
    restart();
    for (UINT32 address = kHeap; address < kHeap + used; address += 2) {
        const UINT16 sound = wordAt(address);
        for (const UINT16 damaged : {UINT16(0x7F80), likelyWord()}) {
            PIX_WriteProcMemory(&card_, address, damaged);
            frame();
            if (PIX_GetProcessorStatus() == 0) continue;
            ++stops;
            restart();
        }
        PIX_WriteProcMemory(&card_, address, sound);
    }
    EXPECT_GT(stops, 50);
}

TEST_F(HostileInput, EveryOpcodeWithRandomParameters) {
    for (int round = 0; round < 15; ++round)
        for (UINT16 opcode = 0; opcode <= 67; ++opcode) {
            restart();
            const UINT16 first = round % 2 ? random_() % 3 : 0xFFFF;  // an index, or the top of a channel mask
            send({opcode, first, UINT16(round % 2 ? likelyWord() : 0xFFFF)});
            for (int words = random_() % 80; words > 0 && PIX_GetProcessorStatus() == 0; --words) send({likelyWord()});
            frame();
        }
    restart();
    frame();
    EXPECT_EQ(PIX_GetProcessorStatus(), 0);
}

TEST_F(HostileInput, WildNumbersInEveryFloatOfTheScene) {
    PIXVIEW view{.mat = MAT_IDENTITY};
    PIXLIGHT light{.ambInt = 0.5f, .dirInt = 0.5f, .dirVec = {0, -1, 0}};
    model_.lights = 1;
    blit_.mode = PIX_BLIT_PERSPECTIVE | PIX_BLIT_RAMP;
    for (float* field : {&window.fov, &window.nearClip, &window.farClip, &view.mat[0][0], &view.mat[1][1],
                         &view.mat[3][2], &model_.mat[0][1], &model_.scale.x, &model_.scale.y, &light.dirInt,
                         &light.dirVec.y, &blit_.dstdx, &blit_.dstdy, &blit_.dstoffx})
        for (const float wild : {0.0f, -1.0f, 1e-40f, 1e12f, -3e38f, INFINITY, NAN}) {
            const float sound = std::exchange(*field, wild);
            restart();
            view.update = light.update = PIX_UPDATE_ALL;
            PIX_SetView(PIX_VIEW1, &view);
            PIX_SetLightSource(PIX_LIGHT1, &light);
            PIX_SetDepthCue(wild);
            frame();
            EXPECT_EQ(PIX_GetProcessorStatus(), 0);
            *field = sound;
        }
}

}  // namespace
}  // namespace test
