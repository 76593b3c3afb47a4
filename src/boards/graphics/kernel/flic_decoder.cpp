#include "boards/graphics/kernel/flic_decoder.h"

#include "registers/kernel.h"

namespace boards::graphics {

namespace {

enum ChunkType : std::uint16_t {
    Colours256 = 4,
    WordDelta = 7,
    Colours64 = 11,
    ByteDelta = 12,
    Black = 13,
    ByteRuns = 15,
    Uncompressed = 16,
};

constexpr std::size_t kChunkHeaderSize = 6;

// The top two bits of the words that open a line of a word delta.
constexpr std::uint16_t kLineWordKind = 0xC000;
constexpr std::uint16_t kSkipLines = 0xC000;
constexpr std::uint16_t kLastPixel = 0x8000;

}  // namespace

bool FlicDecoder::decode(pc::ByteSpan chunks, unsigned chunkCount, int width, int height) {
    if (width > reg::kernel::kFlicLargestSide || height > reg::kernel::kFlicLargestSide) return false;
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        indices_.assign(width * height, 0);
    }
    // A chunk is not held to its stated size: some encoders state that of an uncompressed one two bytes short.
    for (; chunkCount > 0; --chunkCount) {
        pc::ByteReader in(chunks);
        const std::size_t size = in.u32();
        const std::uint16_t type = in.u16();
        if (size < kChunkHeaderSize || size > chunks.size()) return false;
        if (!decodeChunk(type, size - kChunkHeaderSize, in) || !in.ok()) return false;
        chunks = chunks.subspan(size);
    }
    return true;
}

bool FlicDecoder::decodeChunk(std::uint16_t type, std::size_t size, pc::ByteReader& in) {
    switch (type) {
        case Colours256: readColours(in, Components::EightBit); break;
        case Colours64: readColours(in, Components::SixBit); break;
        case WordDelta: return readWordDelta(in);
        case ByteDelta: return readByteDelta(in);
        case Black: std::ranges::fill(indices_, 0); break;
        case ByteRuns: readRuns(in); break;
        case Uncompressed: readWhole(in, size); break;
    }
    return true;  // thumbnails and the like are passed over
}

void FlicDecoder::readColours(pc::ByteReader& in, Components components) {
    const auto component = [&]() -> std::uint8_t {
        const std::uint8_t value = in.u8();
        return components == Components::SixBit ? value << 2 | (value >> 4 & 3) : value;
    };
    std::size_t entry = 0;
    for (unsigned packets = in.u16(); packets > 0 && in.ok(); --packets) {
        entry += in.u8();
        const std::size_t stated = in.u8();
        for (std::size_t count = stated ? stated : palette_.size(); count > 0; --count) {
            const std::uint8_t red = component(), green = component(), blue = component();
            palette_[entry++ % palette_.size()] = pc::rgb(red, green, blue);
        }
    }
}

// Some encoders pad each row to two bytes or to four; the chunk's size tells.
void FlicDecoder::readWhole(pc::ByteReader& in, std::size_t size) {
    std::size_t rowBytes = width_;
    for (const std::size_t unit : {2, 4})
        if (const std::size_t padded = (width_ + unit - 1) / unit * unit; size >= padded * height_) rowBytes = padded;
    for (int y = 0; y < height_; ++y) put(0, y, in.take(rowBytes));
}

void FlicDecoder::readRuns(pc::ByteReader& in) {
    for (int y = 0; y < height_; ++y) {
        in.skip(1);  // a count of packets, which overflows in wide pictures
        for (int x = 0; x < width_ && in.ok();) {
            const int count = in.i8();
            x = count < 0 ? put(x, y, in.take(-count)) : put(x, y, in.take(1), count);
        }
    }
}

bool FlicDecoder::readByteDelta(pc::ByteReader& in) {
    const int first = in.u16(), end = first + in.u16();
    if (end > height_) return false;
    for (int y = first; y < end; ++y)
        for (int packets = in.u8(), x = 0; packets > 0; --packets) {
            x += in.u8();
            const int count = in.i8();
            x = count < 0 ? put(x, y, in.take(1), -count) : put(x, y, in.take(count));
        }
    return true;
}

bool FlicDecoder::readWordDelta(pc::ByteReader& in) {
    for (int lines = in.u16(), y = 0; lines > 0 && in.ok();) {
        if (y >= height_) return false;
        const std::uint16_t word = in.u16();
        if ((word & kLineWordKind) == kSkipLines) {
            y -= static_cast<std::int16_t>(word);
        } else if ((word & kLineWordKind) == kLastPixel) {
            const std::uint8_t index = word;
            put(std::max(width_ - 1, 0), y, {&index, 1});
        } else {
            for (int packets = word, x = 0; packets > 0 && in.ok(); --packets) {
                x += in.u8();
                const int count = in.i8();
                x = count < 0 ? put(x, y, in.take(2), -count) : put(x, y, in.take(2 * count));
            }
            ++y;
            --lines;
        }
    }
    return true;
}

int FlicDecoder::put(int x, int y, pc::ByteSpan pattern, int times) {
    for (; times > 0 && x < width_; --times)
        for (const std::uint8_t index : pattern)
            if (x < width_) indices_[y * width_ + x++] = index;
    return x;
}

pc::Image FlicDecoder::picture() const {
    pc::Image picture(width_, height_);
    std::ranges::transform(indices_, picture.pixels.begin(), [this](std::uint8_t index) { return palette_[index]; });
    return picture;
}

}  // namespace boards::graphics
