// The frames of an FLI or FLC animation, each applied to the picture and palette that the ones before have left.
#pragma once

#include <array>
#include <span>

#include "pc/bytes.h"
#include "pc/image.h"

namespace boards::graphics {

class FlicDecoder {
public:
    // `chunks` begins with the frame's first sub-chunk, and may go on beyond its last. False if the frame is damaged.
    bool decode(pc::ByteSpan chunks, unsigned chunkCount, int width, int height);

    pc::Image picture() const;

private:
    enum class Components { EightBit, SixBit };

    bool decodeChunk(std::uint16_t type, std::size_t size, pc::ByteReader& in);
    void readColours(pc::ByteReader& in, Components components);
    void readWhole(pc::ByteReader& in, std::size_t size);
    void readRuns(pc::ByteReader& in);
    bool readByteDelta(pc::ByteReader& in);
    bool readWordDelta(pc::ByteReader& in);

    // Writes `pattern` again and again from x on, as far as the row goes. Returns the x after the last.
    int put(int x, int y, pc::ByteSpan pattern, int times = 1);

    int width_ = 0;
    int height_ = 0;
    pc::Bytes indices_;
    std::array<std::uint32_t, 256> palette_{};
};

}  // namespace boards::graphics
