#include "content/kit/flic/flic_file.h"

#include "content/kit/base/parallel.h"
#include "content/kit/flic/palette.h"
#include "pc/bytes.h"

namespace kit {
namespace {

constexpr std::uint16_t kFlcMagic = 0xAF12;
constexpr std::uint16_t kBitsPerPixel = 8;
constexpr std::uint16_t kFinishedFlags = 3;
constexpr std::size_t kFirstFrameOffset = 80;
constexpr std::size_t kSecondFrameOffset = 84;
constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kFrameAreaSize = 0x10000;
constexpr std::size_t kLongestPacket = 127;
constexpr std::size_t kLongestSkip = 255;
constexpr std::size_t kShortestRun = 4;  // a shorter one saves nothing in the middle of literals
constexpr int kPreviewFrames = 20;

enum ChunkType : std::uint16_t { Colors256 = 4, ByteDelta = 12, ByteRun = 15, Frame = 0xF1FA };

using Row = pc::ByteSpan;

Bytes chunk(ChunkType type, const pc::ByteWriter& body) {
    constexpr std::size_t kChunkHeaderSize = 6;
    const std::size_t padding = body.size() % 2;
    return pc::ByteWriter()
        .u32(kChunkHeaderSize + body.size() + padding)
        .u16(type)
        .append(body.bytes())
        .zeros(padding)
        .bytes();
}

Bytes frameChunk(const std::vector<Bytes>& chunks) {
    pc::ByteWriter body;
    body.u16(chunks.size()).zeros(8);
    for (const Bytes& part : chunks) body.append(part);
    return chunk(Frame, body);
}

Bytes paletteChunk(const Palette& palette, double gamma) {
    pc::ByteWriter body;
    body.u16(1).u8(0).u8(palette.colors().size());  // one packet from entry 0; a count of 0 means 256
    for (const Color color : palette.colors()) {
        const StoredColor stored = store(color, gamma);
        body.u8(stored.red).u8(stored.green).u8(stored.blue);
    }
    return chunk(Colors256, body);
}

std::size_t runLength(Row pixels) {
    std::size_t length = 1;
    while (length < std::min(pixels.size(), kLongestPacket) && pixels[length] == pixels[0]) ++length;
    return length;
}

// Writes one packet from the start of `pixels` and says how many it covers. The two kinds of
// chunk give opposite signs to the count of a run.
std::size_t writePacket(pc::ByteWriter& body, Row pixels, int runSign) {
    std::size_t length = runLength(pixels);
    if (length >= kShortestRun) {
        body.u8(runSign * length).u8(pixels[0]);
        return length;
    }
    while (length < std::min(pixels.size(), kLongestPacket) && runLength(pixels.subspan(length)) < kShortestRun)
        ++length;
    body.u8(-runSign * length).append(pixels.first(length));
    return length;
}

Bytes wholeImageChunk(Row image, std::size_t width) {
    pc::ByteWriter body;
    for (std::size_t start = 0; start < image.size(); start += width) {
        pc::ByteWriter packets;
        int count = 0;
        for (std::size_t x = 0; x < width; ++count) x += writePacket(packets, image.subspan(start + x, width - x), 1);
        body.u8(count).append(packets.bytes());
    }
    return chunk(ByteRun, body);
}

// The length of the change at the start of the rows, taking in gaps that are too short to skip.
std::size_t changeLength(Row before, Row after) {
    std::size_t length = 1;
    for (std::size_t x = 1; x < after.size() && x - length < kShortestRun; ++x) {
        if (before[x] != after[x]) length = x + 1;
    }
    return length;
}

void writeRowDelta(pc::ByteWriter& body, Row before, Row after) {
    pc::ByteWriter packets;
    int count = 0;
    for (std::size_t x = 0; !std::ranges::equal(before.subspan(x), after.subspan(x)); ++count) {
        std::size_t skip = 0;
        while (skip < kLongestSkip && before[x + skip] == after[x + skip]) ++skip;
        packets.u8(skip);
        x += skip;
        x += writePacket(packets, after.subspan(x, changeLength(before.subspan(x), after.subspan(x))), -1);
    }
    body.u8(count).append(packets.bytes());
}

Bytes changeFrame(Row before, Row after, std::size_t width) {
    if (std::ranges::equal(before, after)) return frameChunk({});
    pc::ByteWriter body;
    body.u16(0).u16(after.size() / width);  // every row, from the first
    for (std::size_t start = 0; start < after.size(); start += width) {
        writeRowDelta(body, before.subspan(start, width), after.subspan(start, width));
    }
    const Bytes delta = chunk(ByteDelta, body), whole = wholeImageChunk(after, width);
    return frameChunk({delta.size() < whole.size() ? delta : whole});
}

// `frames` ends with the ring frame, which leads back to the first and is not counted.
Bytes flicFile(const std::vector<Bytes>& frames, int width, int height, int millisecondsPerFrame) {
    pc::ByteWriter file;
    file.u32(0).u16(kFlcMagic).u16(frames.size() - 1).u16(width).u16(height);
    file.u16(kBitsPerPixel).u16(kFinishedFlags).u32(millisecondsPerFrame);
    file.zeros(kHeaderSize - file.size());
    for (const Bytes& frame : frames) file.append(frame);
    file.patch32(0, file.size());
    file.patch32(kFirstFrameOffset, kHeaderSize);
    file.patch32(kSecondFrameOffset, kHeaderSize + frames[0].size());
    return file.bytes();
}

Picture asShown(Row image, int width, const Palette& palette, double gamma) {
    Picture picture(width, static_cast<int>(image.size()) / width);
    for (int i = 0; i < std::ssize(image); ++i) {
        picture.set(i % width, i / width, show(store(palette.colors()[image[i]], gamma), gamma));
    }
    return picture;
}

}  // namespace

void saveFlic(Output& out, const std::string& name, int frameCount, int millisecondsPerFrame,
              const std::function<Picture(int)>& drawFrame, int hold) {
    constexpr int kWidest = 640;  // any wider, and a row's packets may not fit their count byte
    require(frameCount > 0, name, "it has no frames");
    std::vector<Picture> pictures(frameCount, Picture(1, 1));
    inParallel(frameCount, [&](std::size_t frame) { pictures[frame] = drawFrame(static_cast<int>(frame)); });
    const int width = pictures[0].width(), height = pictures[0].height();
    requireAtMost(width, kWidest, name, "pixels wide");

    const Palette palette(pictures);
    std::vector<Bytes> images;
    for (const Picture& picture : pictures) {
        require(picture.width() == width && picture.height() == height, name, "its frames differ in size");
        images.push_back(palette.indicesOf(picture));
    }

    std::vector<Bytes> frames = {frameChunk({paletteChunk(palette, out.gamma()), wholeImageChunk(images[0], width)})};
    for (int i = 0; i < frameCount; ++i) {
        requireAtMost(frames.back().size(), kFrameAreaSize, name, "bytes in frame " + std::to_string(i));
        frames.insert(frames.end(), hold - 1, frameChunk({}));
        frames.push_back(changeFrame(images[i], images[(i + 1) % frameCount], width));
    }
    out.write(name, flicFile(frames, width, height, millisecondsPerFrame));

    for (int i = 0; i < frameCount; i += (frameCount + kPreviewFrames - 1) / kPreviewFrames) {
        out.preview("films", name + " " + std::to_string(i),
                    [&] { return asShown(images[i], width, palette, out.gamma()); });
    }
}

}  // namespace kit
