// A PC with the graphics boards in it, and small files of the kinds that the library loads.
#pragma once

#include <gmock/gmock.h>

#include "boards/graphics/graphics_boards.h"
#include "pix.h"
#include "tests/support/test_pc.h"

namespace test {

// Stands at eight spare ports, and notes what is written there.
class PortRecorder final : pc::PortDevice {
public:
    static constexpr std::uint16_t kPort = 0x238;
    using Values = std::vector<int>;

    explicit PortRecorder(pc::Machine& machine) : claim_(machine.ports.claim(kPort, 8, *this)) {}

    Values take() { return std::exchange(written_, {}); }

    std::uint8_t answer = 0;

private:
    std::uint8_t in8(std::uint16_t) override { return answer; }
    void out8(std::uint16_t, std::uint8_t value) override { written_.push_back(value); }
    void out16(std::uint16_t, std::uint16_t value) override { written_.push_back(value); }

    Values written_;
    pc::Claim claim_;
};

class PixTest : public testing::Test {
protected:
    static constexpr char kTwoChannels[] =
        "VIDEO1 0x240 WIDEPAL_DUAL_32\n"
        "CHANNEL1\nVIDEO1 BUSA\nPROC 0x200\n"
        "CHANNEL2\nVIDEO1 BUSB\nPROC 0x210\n";

    PixTest();
    ~PixTest() override;

    // These three take the lines of [PIX] that follow the pod's FIFO and window addresses.
    void configure(const std::string& lines);
    void open(const std::string& lines = kTwoChannels);
    void start(const std::string& lines = kTwoChannels);

    static PIXCONFIG& config();
    static pc::Bytes boardBytes(UINT32 address, UINT32 size, UINT32 channel = 1);
    static UINT32 boardLong(UINT32 address, UINT32 channel = 1);

    // From now on commands go to `recorder`, and not to the boards.
    void recordCommands();

    INT32 loadModel(const std::string& file);
    INT32 loadBitmap(const std::string& file, UINT16 format = 1);

    Pc pc;
    boards::GraphicsBoards boards{pc};
    PortRecorder recorder{pc};
};

std::string bigLongs(std::initializer_list<UINT32> values);
std::string littleLongs(std::initializer_list<UINT32> values);
std::string padded(std::string text, std::size_t size);

std::string textureFile(const std::string& payload);
std::string targaFile(int width, int height, int depth, const std::string& pixels);

// A block begins with its big-endian type. The part has counts, and nothing to draw.
std::string modelFile(std::initializer_list<std::string> blocks);
std::string modelPart(UINT32 type = 6, UINT32 vertices = 0, UINT32 normals = 0);

}  // namespace test
