// The model file (.bin), and the data block in it that the kernels draw. Everything is big-endian.
//
//   file     "BIN ", "0300", long 12; then blocks: long L, and L bytes that begin with the block's type long
//   block    one part; or a type with kMultiPart, 8 longs (offsets of parts from that type, 0 for none), the parts
//   part     long type; 4 longs, the offsets from that type of the vertex, normal, face and star lists;
//            long PartFlag bits; 4 floats, the centre and radius of a sphere around all vertices and stars
//   list     long count, and then the items
//   vertex   3 floats: x right, y forward, z up
//   normal   3 floats
//   face     bytes FaceKind, FaceFlag bits, index, number of corners; then the corners, anticlockwise from the front
//   corner   halfword vertex, halfword normal, bytes 0, red, green, blue
//   star     3 floats; bytes twinkle phase (0 for a steady star), red, green, blue
#pragma once

#include <cstdint>

namespace reg::model_file {

constexpr char kSignature[] = "BIN ";
constexpr char kVersion[] = "0300";
constexpr std::uint32_t kFirstBlock = 12;

enum BlockType : std::uint32_t {
    SmallPart = 6,
    LargePart = 10,
    ShortNameTextures = 11,
    LongNameTextures = 12,
};
constexpr std::uint32_t kFirstBlockType = 6;
constexpr std::uint32_t kLastBlockType = 13;
constexpr std::uint32_t kBlockTypeBits = 0xFFFF;
constexpr std::uint32_t kMultiPart = 0x10000;
constexpr unsigned kMaxParts = 8;

// In board memory a block follows a header, in which the loader leaves the model's first texture slot.
constexpr std::uint32_t kBoardTextureBase = 12;
constexpr std::uint32_t kBoardHeaderSize = 16;

// Offsets in a part.
constexpr std::uint32_t kVertexListOffset = 4;
constexpr std::uint32_t kNormalListOffset = 8;
constexpr std::uint32_t kFaceListOffset = 12;
constexpr std::uint32_t kStarListOffset = 16;
constexpr std::uint32_t kPartFlags = 20;
constexpr std::uint32_t kBoundingSphere = 24;
constexpr std::uint32_t kPartHeaderSize = 40;

// The most vertices that a part may have, and the most normals.
constexpr std::uint32_t maxVertices(std::uint32_t type) { return (type & kBlockTypeBits) == LargePart ? 2000 : 1000; }
constexpr std::uint32_t kMaxFaces = 8000;
constexpr std::uint32_t kMaxStars = 8000;
constexpr unsigned kMaxCorners = 16;  // a face is convex

enum PartFlag : std::uint32_t {
    BackdropPart = 0x1,  // centred on the eye; neither clip distance nor the depth cue applies
};

// Where a face's colour comes from. The corners' colours multiply it, so white corners leave it as it is.
enum class FaceKind : std::uint8_t {
    Colour = 0,            // the corners' colours alone
    Texture = 1,           // texture slot `index`
    Material = 2,          // material `index`
    LocalPen = 3,          // the model slot's pen `index`
    LocalPenTextured = 4,  // the texture slot in that pen's red byte
    GlobalPen = 5,         // global pen `index`
};

enum FaceFlag : std::uint8_t {
    Gouraud = 0x1,   // each corner has its own colour and normal; otherwise the first corner's serve for all
    TwoSided = 0x2,  // also drawn from behind, with its normals reversed
    Unlit = 0x4,     // glows: the lights don't touch it
};

}  // namespace reg::model_file
