#include "pix_fixture.h"

#include "config/config.h"
#include "link/channel_io.h"
#include "tests/support/graphics_files/graphics_files.h"

namespace test {
namespace {

std::string longs(std::initializer_list<UINT32> values, std::endian order) {
    pc::ByteWriter out(order);
    for (const UINT32 value : values) out.u32(value);
    return std::string(pc::charactersOf(out.bytes()));
}

std::string textOf(const pc::Bytes& bytes) { return std::string(pc::charactersOf(bytes)); }

}  // namespace

PixTest::PixTest() {
    config() = {};
    PIXI_ConfigReset();
}

PixTest::~PixTest() {
    PIX_CloseFlic();
    PIX_DeleteAll();
}

void PixTest::configure(const std::string& lines) {
    pc.write("c:\\config.qrc", "[MISC]\nPROC 1\n[pix]\nBROADCASTFIFO 0x230\nPROCMEM 0xE0000\n" + lines);
    config() = {};
    PIXI_ConfigReset();
}

void PixTest::open(const std::string& lines) {
    configure(lines);
    ASSERT_EQ(PIX_Open("01.05.65"), 0);
}

void PixTest::start(const std::string& lines) {
    open(lines);
    ASSERT_EQ(PIX_InitChannel(PIX_ALL_CHANNELS, PIX_CONFIGURED_MODE), 0);
}

PIXCONFIG& PixTest::config() { return pix::config(); }

pc::Bytes PixTest::boardBytes(UINT32 address, UINT32 size, UINT32 channel) {
    pc::Bytes bytes(size);
    PIXI_GetBlock(channel, address, bytes.data(), size);
    return bytes;
}

UINT32 PixTest::boardLong(UINT32 address, UINT32 channel) { return PIXI_ReadChannelLong(channel, address); }

void PixTest::recordCommands() { config().bcAddr = PortRecorder::kPort; }

INT32 PixTest::loadModel(const std::string& file) {
    pc.write("c:\\models\\test.bin", file);
    return PIX_LoadModel("models\\test.bin");
}

INT32 PixTest::loadBitmap(const std::string& file, UINT16 format) {
    pc.write("c:\\test.vst", file);
    return PIX_LoadBitmap("test.vst", format);
}

std::string bigLongs(std::initializer_list<UINT32> values) { return longs(values, std::endian::big); }

std::string littleLongs(std::initializer_list<UINT32> values) { return longs(values, std::endian::little); }

std::string padded(std::string text, std::size_t size) {
    text.resize(size);
    return text;
}

std::string textureFile(const std::string& payload) { return textOf(blockFile("TEX 0103", {pc::bytesOf(payload)})); }

std::string targaFile(int width, int height, int depth, const std::string& pixels) {
    return textOf(targaHeader(width, height, depth)) + pixels;
}

std::string modelFile(std::initializer_list<std::string> blocks) {
    std::vector<pc::ByteSpan> spans;
    for (const std::string& block : blocks) spans.push_back(pc::bytesOf(block));
    return textOf(blockFile("BIN 0300", spans));
}

std::string modelPart(UINT32 type, UINT32 vertices, UINT32 normals) {
    return bigLongs({type, 40, 44, 48, 52, 0, 0, 0, 0, 0, vertices, normals, 0, 0});
}

}  // namespace test
