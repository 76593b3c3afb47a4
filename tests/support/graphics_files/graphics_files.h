// Model, texture and Targa files for tests, made from small descriptions or from raw blocks. Their numbers are
// spelt out, not taken from the headers that the kernel and the library read them by.
#pragma once

#include <string_view>
#include <vector>

#include "matrix.h"
#include "pc/bytes.h"
#include "pc/image.h"

namespace test {

enum class Kind : std::uint8_t { Colour = 0, Texture = 1, Material = 2, Pen = 3, PenTexture = 4, GlobalPen = 5 };
constexpr std::uint8_t kGouraud = 1, kTwoSided = 2, kUnlit = 4;

struct Face {
    std::vector<QRCVEC> corners;
    std::vector<std::uint32_t> colours = {0xFFFFFF};  // the last of these and of the normals serves for the rest
    Kind kind = Kind::Colour;
    std::uint8_t index = 0;
    std::uint8_t flags = 0;
    std::vector<QRCVEC> normals = {{0, -1, 0}};
};

struct Star {
    QRCVEC position;
    std::uint32_t phaseAndColour;
};

struct Part {
    std::vector<Face> faces;
    std::vector<Star> stars;
    bool backdrop = false;
};

// The corners of a rectangle that faces an eye at the origin.
std::vector<QRCVEC> panel(float left, float right, float bottom, float top, float depth);

// A model or texture file: its signature, where its first block begins, and the blocks, each led by its length.
pc::Bytes blockFile(std::string_view signature, const std::vector<pc::ByteSpan>& blocks);
// The 18 bytes before a Targa file's pixels: uncompressed, with no identification field, the bottom row first.
pc::Bytes targaHeader(int width, int height, int depth);

pc::Bytes modelFile(const std::vector<Part>& parts);
pc::Bytes textureFile(const std::vector<pc::Image>& maps, int bitsPerTexel = 32);
pc::Bytes targaFile(const pc::Image& image);
pc::Bytes targaFile(int width, int height, int depth, const pc::Bytes& data);

pc::Image imageOf(int width, std::vector<std::uint32_t> pixels);

}  // namespace test
