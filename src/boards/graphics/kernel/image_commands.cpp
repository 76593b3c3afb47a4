// The commands that make moving images: FLIC frames and noise.
#include "boards/graphics/kernel/command.h"
#include "boards/graphics/render/lanes.h"

namespace boards::graphics {

using namespace reg::kernel;
using namespace reg::processor_card;

namespace {

void showFlicFrame(Workspace& work, Parameters& in) {
    const std::uint32_t destination = in.u32();
    if (destination == FlicReset) {
        work.flic = {};
        return;
    }
    const int width = in.u16(), height = in.u16(), y = in.i16(), x = in.i16();
    const pc::ByteSpan chunks = work.dram.from(kFlicFrame).first(kFlicFrameEnd - kFlicFrame);
    requireIntact(work.flic.decoder.decode(chunks, in.u16(), width, height), kFlicFrame);

    const std::uint32_t kind = destination & kFlicKindBits, address = destination & ~kFlicKindBits;
    if (kind == FlicToTexture) {
        Texture::paste(work.dram, address, work.flic.decoder.picture(), x, y);
    } else if (kind == FlicToBitmap) {
        Bitmap::paste(work.dram, address, work.flic.decoder.picture(), x, y);
    } else {
        work.flic.onScreen = work.flic.decoder.picture();
        work.flic.at = {x, y};
    }
}

std::size_t flicLength(Words soFar) { return kLongWords + (longAt(soFar, 0) == FlicReset ? 0 : 5); }

// Each grey is a scramble of the seed and the pixel's number, so none waits for the one before.
LANES_FUNCTION void makeStatic(std::span<std::uint32_t> pixels, std::uint32_t seed) {
    constexpr std::uint32_t kScramble = 0x9E3779B1, kGrey = 0x010101;
    const auto scrambled = [](std::uint32_t bits) { return (bits ^ bits >> 15) * kScramble; };
    std::uint32_t number = scrambled(seed);
    for (std::uint32_t& pixel : pixels) pixel = (scrambled(scrambled(number++)) >> 24) * kGrey;
}

void fillWithNoise(Workspace& work, Parameters& in) {
    in.u16();  // there is only one type
    const std::uint32_t address = in.u32(), width = in.u16(), height = in.u16();

    pc::Image& noise = work.noise;
    noise.width = std::min(width, Texture::kMaxSide);
    noise.height = std::min(height, Texture::kMaxSide);
    noise.pixels.resize(std::size_t(noise.width) * noise.height);  // every pixel is made anew
    makeStatic(noise.pixels, in.u32());
    Texture::paste(work.dram, address, noise, 0, 0);
}

constexpr Command kCommands[] = {
    {Opcode::FlicFrame, Audience::AllCards, kLongWords, showFlicFrame, flicLength},
    {Opcode::NoiseTexture, Audience::AllCards, 3 + 2 * kLongWords, fillWithNoise},
};

}  // namespace

std::span<const Command> imageCommands() { return kCommands; }

}  // namespace boards::graphics
