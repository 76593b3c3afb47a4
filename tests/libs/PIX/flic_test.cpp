#include "content/kit/base/random.h"
#include "content/kit/flic/flic_file.h"
#include "pc/file.h"
#include "pix_fixture.h"
#include "tests/support/scratch_folder.h"

using namespace test;
using testing::ElementsAre;

namespace {

constexpr UINT32 kFli = 0xAF11, kFlc = 0xAF12;

std::string header(UINT32 frames, UINT32 magic = kFlc, UINT32 speed = 70) {
    return padded(littleLongs({0, frames << 16 | magic, 200 << 16 | 320, 0, speed}), 128);
}

std::string chunk(const std::string& data, UINT32 type = 0xF1FA) {
    return littleLongs({UINT32(16 + data.size()), 2 << 16 | type, 0, 0}) + data;
}

class Flic : public PixTest {
protected:
    Flic() {
        start();
        recordCommands();
    }

    INT32 openFlic(const std::string& file, INT32 dest = 0, UINT8* buffer = nullptr) {
        pc.write("c:\\a.flc", file);
        return PIX_OpenFlic("a.flc", dest, &info, buffer);
    }

    INT32 show(VBOOL wait = FALSE) { return PIX_ShowFlicFrame(16, 7, wait, &info); }

    static std::string frameArea(UINT32 size) { return std::string(pc::charactersOf(boardBytes(0x150000, size, 2))); }

    PIXFLICINFO info{};
};

TEST_F(Flic, LoopsPastThePrefixAndTheRingFrame) {
    ASSERT_EQ(openFlic(header(3) + chunk("prefix", 0xF100) + chunk("1.") + chunk("2.") + chunk("3.") + chunk("R.")), 0);
    EXPECT_EQ(std::tuple(info.width, info.height, info.frame, info.realSpeed), std::tuple(320, 200, 1, 1));
    std::string shown;
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(info.loopCount, frame / 3);
        show();
        shown += frameArea(1);
    }
    EXPECT_EQ(shown, "12312");
    EXPECT_EQ(info.frame, 3);
}

TEST_F(Flic, TellsTheKernelsWhereToDraw) {
    loadBitmap(targaFile(1, 1, 16, "ab"));
    const INT32 texture = PIX_AllocTexture(1, 1, 0);
    const std::tuple<INT32, int, int> cases[] = {{0x40000000, 0x4016, 0x1200},
                                                 {PIX_FLIC_TEXTURE | texture, 0x8016, 0x1214},
                                                 {0x40000007, 0x4000, 0},
                                                 {0x10000001, 0x1000, 1}};
    for (const auto& [dest, high, low] : cases) {
        openFlic(header(1) + chunk(""), dest);
        show();
        PIX_CloseFlic();
        PIX_CloseFlic();
        EXPECT_THAT(recorder.take(), ElementsAre(54, 0x2000, 0, 54, high, low, 320, 200, 7, 16, 2, 54, 0x2000, 0));
    }
}

TEST_F(Flic, TheDelayFollowsTheFormat) {
    const std::array<INT32, 4> cases[] = {
        {kFlc, 70, 70, 50}, {kFlc, 0, 1, 1}, {kFli, 5, 50, 28}, {kFlc, 40000, 40000, 1}};
    for (const auto& [magic, fileSpeed, speed, delay] : cases) {
        openFlic(header(1, magic, fileSpeed) + chunk(""));
        EXPECT_EQ(info.speed, speed);
        const auto before = pc.clock.now();
        EXPECT_EQ(show(TRUE), delay);
        EXPECT_EQ((pc.clock.now() - before) / std::chrono::milliseconds(1), delay);
        PIX_CloseFlic();
    }
}

TEST_F(Flic, AFailedOpenLeavesThePlayerFree) {
    const std::pair<std::string, INT32> cases[] = {
        {header(1).substr(0, 127), -1851},
        {header(1, 0xAF13) + chunk(""), -1851},
        {header(1), -1853},
        {header(1) + chunk("data").substr(0, 19), -1853},
        {header(1) + littleLongs({15, 0xF1FA, 0, 0}), -1853},
        {header(1) + littleLongs({0, 0xF100, 0, 0}) + chunk(""), -1853},
        {header(1) + littleLongs({0x11000, 0xF1FA, 0, 0}), -1854},
    };
    for (const auto& [file, error] : cases) {
        EXPECT_EQ(openFlic(file), error);
        EXPECT_EQ(show(), -1856);
        EXPECT_EQ(pc::openFileCount(), 0);
    }
    EXPECT_EQ(PIX_OpenFlic("none.flc", 0, &info), -1850);
    EXPECT_EQ(openFlic(header(1) + chunk("")), 0);
    EXPECT_EQ(PIX_OpenFlic("a.flc", 0, &info), -1855);
    EXPECT_EQ(show(), 50);
}

TEST_F(Flic, AnOversizedFrameIsReplacedByTheOneBefore) {
    const std::string largest(0x10FFF - 16, 'a');
    pc::Bytes buffer(70000);
    ASSERT_EQ(openFlic(header(3) + chunk(largest) + chunk(std::string(90000, 'b')) + chunk("cc"), 0, buffer.data()), 0);
    EXPECT_EQ(show(), -1854);
    EXPECT_EQ(show(), 50);
    EXPECT_EQ(frameArea(0x11000), padded(largest, 0x11000));
    EXPECT_EQ(buffer[0], 'c');
}

// Films made by the content kit, played by the kernels.
class Film : public PixTest {
protected:
    static constexpr int kSide = 16;
    static constexpr std::size_t kHeaderSize = 128, kFrameHeaderSize = 16, kChunkHeaderSize = 6;

    Film() { start(); }

    // Two frames: a red square, then one with a blue corner. The first frame is a palette and runs, the second a delta.
    static std::string film() {
        const ScratchFolder folder;
        kit::Output out({}, {folder.path(), folder.path(), folder.path()});
        kit::saveFlic(out, "a.flc", 2, 70, [](int frame) {
            kit::Picture picture(kSide, kSide, kit::Color(0xFF0000));
            if (frame == 1) picture.set(0, 0, kit::Color(0x0000FF));
            return picture;
        });
        return folder.read("a.flc");
    }

    // Where the payload of each sub-chunk of `type` lies, and how long it is.
    static std::vector<std::pair<std::size_t, std::size_t>> payloads(const std::string& file, UINT16 type) {
        std::vector<std::pair<std::size_t, std::size_t>> found;
        pc::ByteReader in(pc::bytesOf(file));
        for (std::size_t frame = kHeaderSize; frame + kFrameHeaderSize <= file.size();) {
            in.seek(frame);
            const std::size_t frameSize = in.u32();
            in.skip(2);
            for (std::size_t chunks = in.u16(), at = frame + kFrameHeaderSize; chunks > 0; --chunks) {
                in.seek(at);
                const std::size_t size = in.u32();
                if (in.u16() == type) found.emplace_back(at + kChunkHeaderSize, size - kChunkHeaderSize);
                at += size;
            }
            frame += frameSize;
        }
        return found;
    }

    static std::string withSide(std::string file, std::size_t offset, UINT16 side) {
        file[offset] = static_cast<char>(side & 0xFF);
        file[offset + 1] = static_cast<char>(side >> 8);
        return file;
    }

    INT32 open(const std::string& file) {
        pc.write("c:\\a.flc", file);
        return PIX_OpenFlic("a.flc", PIX_FLIC_SCREEN, &info);
    }

    // Shows frames until one fails, and returns its error, or 0 if none did.
    INT32 play(int frames) {
        for (; frames > 0; --frames)
            if (const INT32 result = PIX_ShowFlicFrame(0, 0, FALSE, &info); result < 0) return result;
        return PIX_OK;
    }

    // The colour of the screen's top left pixel after a render.
    UINT32 corner() {
        PIX_RenderSwap();
        PIX_SyncRenderFLIC();
        return boards.picture(0).pixels[0];
    }

    PIXFLICINFO info{};
};

TEST_F(Film, APictureTheKernelsCannotDrawIsRefusedAtOpen) {
    const std::tuple<std::size_t, UINT16, INT32> cases[] = {
        {8, 2049, PIX_ERR_FLIC_SIZE}, {10, 2049, PIX_ERR_FLIC_SIZE}, {8, 2048, PIX_OK}, {10, 2048, PIX_OK}};
    for (const auto& [offset, side, error] : cases) {
        EXPECT_EQ(open(withSide(film(), offset, side)), error) << offset << " " << side;
        PIX_CloseFlic();
        EXPECT_EQ(pc::openFileCount(), 0);
    }
    EXPECT_STREQ(PIX_GetErrorText(PIX_ERR_FLIC_SIZE), "FLIC picture is too big for the boards");
}

TEST_F(Film, AFrameTheKernelsRefuseEndsTheFilmAndLeavesTheCardsDrawing) {
    ASSERT_EQ(open(film()), 0);
    ASSERT_EQ(play(1), 0);
    EXPECT_EQ(corner(), 0xFF0000u);
    PIX_CloseFlic();

    // A palette's count of packets, a delta's first line, every byte of the runs.
    const std::tuple<UINT16, std::size_t, std::string> damages[] = {
        {4, 0, "\xFF\xFF"}, {12, 0, std::string{0, 0x40}}, {15, 0, std::string(kSide * 2, '\0')}};
    for (const auto& [type, offset, bytes] : damages) {
        std::string file = film();
        const auto [at, size] = payloads(file, type).at(0);
        ASSERT_LE(offset + bytes.size(), size) << type;
        file.replace(at + offset, bytes.size(), bytes);

        ASSERT_EQ(open(file), 0) << type;
        EXPECT_EQ(play(3), PIX_ERR_FLIC_FRAME) << type;
        EXPECT_EQ(PIX_GetProcessorStatus(), 0) << type;
        EXPECT_EQ(play(1), PIX_ERR_FLIC_INACTIVE) << type;
        EXPECT_EQ(pc::openFileCount(), 0) << type;
        EXPECT_EQ(corner(), 0u) << type;  // the film has left the screen

        ASSERT_EQ(open(film()), 0) << type;
        ASSERT_EQ(play(1), 0) << type;
        EXPECT_EQ(corner(), 0xFF0000u) << type;
        PIX_CloseFlic();
    }
}

// However a hundredth of its payload is changed, a film either plays on or ends, and the cards go on.
TEST_F(Film, LightDamageNeverStopsTheCards) {
    const std::string whole = film();
    std::vector<std::size_t> payload;
    for (const UINT16 type : {4, 12, 15})
        for (const auto& [at, size] : payloads(whole, type))
            for (std::size_t i = 0; i < size; ++i) payload.push_back(at + i);

    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        kit::Random random(seed);
        std::string file = whole;
        for (std::size_t n = 0; n <= payload.size() / 100; ++n)
            file[payload[random.below(static_cast<int>(payload.size()))]] = static_cast<char>(random.below(256));
        ASSERT_EQ(open(file), 0) << seed;
        const INT32 result = play(4);
        EXPECT_TRUE(result == PIX_OK || result == PIX_ERR_FLIC_FRAME) << seed << ": " << result;
        EXPECT_EQ(PIX_GetProcessorStatus(), 0) << seed;
        PIX_CloseFlic();
    }
}

// A processor stopped by something else stays stopped, for the program to find.
TEST_F(Film, AnEarlierFaultIsLeftStanding) {
    PIX_WriteBCFIFO(0x230, 0x1234);  // no such command
    ASSERT_NE(PIX_GetProcessorStatus(), 0);
    ASSERT_EQ(open(film()), 0);
    EXPECT_EQ(play(1), 0);
    EXPECT_NE(PIX_GetProcessorStatus(), 0);
}

}  // namespace
