#include "tests/support/graphics_files/graphics_files.h"

namespace test {

namespace {

std::size_t numberOf(std::vector<QRCVEC>& list, QRCVEC vector) {
    const std::size_t number = std::ranges::find(list, vector) - list.begin();
    if (number == list.size()) list.push_back(vector);
    return number;
}

auto orLast(const auto& list, std::size_t index) { return list[std::min(index, list.size() - 1)]; }

pc::Bytes partBlock(const Part& part) {
    std::vector<QRCVEC> vertices, normals;
    pc::ByteWriter faces(std::endian::big);
    for (const Face& face : part.faces) {
        faces.u8(std::uint8_t(face.kind)).u8(face.flags).u8(face.index).u8(face.corners.size());
        for (std::size_t i = 0; i < face.corners.size(); ++i) {
            faces.u16(numberOf(vertices, face.corners[i])).u16(numberOf(normals, orLast(face.normals, i)));
            faces.u32(orLast(face.colours, i));
        }
    }

    const QRCVEC centre = vertices.empty() ? QRCVEC{} : vertices.front();
    float radius = 0;
    for (const QRCVEC& vertex : vertices) radius = std::max(radius, MAT_DistanceVec(&vertex, &centre));
    for (const Star& star : part.stars) radius = std::max(radius, MAT_DistanceVec(&star.position, &centre));

    pc::ByteWriter out(std::endian::big);
    const auto put = [&](QRCVEC v) -> auto& { return out.f32(v.x).f32(v.y).f32(v.z); };
    const auto beginList = [&](std::size_t field, std::size_t count) {
        out.patch32(field, out.size());
        out.u32(count);
    };
    out.u32(10).zeros(16).u32(part.backdrop);
    put(centre).f32(radius);
    beginList(4, vertices.size());
    for (const QRCVEC& vertex : vertices) put(vertex);
    beginList(8, normals.size());
    for (const QRCVEC& normal : normals) put(normal);
    beginList(12, part.faces.size());
    out.append(faces.bytes());
    beginList(16, part.stars.size());
    for (const Star& star : part.stars) put(star.position).u32(star.phaseAndColour);
    return out.bytes();
}

pc::Bytes multiPartBlock(const std::vector<Part>& parts) {
    pc::ByteWriter out(std::endian::big);
    out.u32(0x1000A).zeros(32);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out.patch32(4 + 4 * i, out.size());
        out.append(partBlock(parts[i]));
    }
    return out.bytes();
}

std::uint32_t logOf(int side) { return std::countr_zero<unsigned>(side); }

}  // namespace

std::vector<QRCVEC> panel(float left, float right, float bottom, float top, float depth) {
    return {{left, depth, bottom}, {right, depth, bottom}, {right, depth, top}, {left, depth, top}};
}

pc::Bytes blockFile(std::string_view signature, const std::vector<pc::ByteSpan>& blocks) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::uint32_t kFirstBlock = 12;
    pc::ByteWriter out(std::endian::big);
    out.text(signature, kSignatureSize).u32(kFirstBlock);
    for (const pc::ByteSpan block : blocks) out.u32(block.size()).append(block);
    return out.bytes();
}

pc::Bytes targaHeader(int width, int height, int depth) {
    constexpr std::uint8_t kTrueColour = 2;
    return pc::ByteWriter().u16(0).u8(kTrueColour).zeros(9).u16(width).u16(height).u8(depth).u8(0).bytes();
}

pc::Bytes modelFile(const std::vector<Part>& parts) {
    return blockFile("BIN 0300", {parts.size() == 1 ? partBlock(parts[0]) : multiPartBlock(parts)});
}

pc::Bytes textureFile(const std::vector<pc::Image>& maps, int bitsPerTexel) {
    pc::ByteWriter out(std::endian::big);
    out.u32(bitsPerTexel == 32 ? 0x02000000 : 0x03000000).u32(maps.size() - 2);
    out.u32(logOf(maps[0].width)).u32(logOf(maps[0].height)).zeros(4 * maps.size());
    for (std::size_t j = 0; j < maps.size(); ++j) {
        out.patch32(16 + 4 * j, out.size());
        out.u32(logOf(maps[j].width) << 5 | j).u32(logOf(maps[j].height) << 5 | j).u32(logOf(maps[j].width) + 2);
        for (const std::uint32_t texel : maps[j].pixels) {
            if (bitsPerTexel == 32)
                out.u8(0).u8(pc::blueOf(texel)).u8(pc::greenOf(texel)).u8(pc::redOf(texel));
            else
                out.u8(pc::blueOf(texel) >> 4).u8((pc::greenOf(texel) & 0xF0) | pc::redOf(texel) >> 4);
        }
    }
    return blockFile("TEX 0103", {out.bytes()});
}

pc::Bytes targaFile(int width, int height, int depth, const pc::Bytes& data) {
    return pc::ByteWriter().append(targaHeader(width, height, depth)).append(data).bytes();
}

pc::Bytes targaFile(const pc::Image& image) {
    pc::ByteWriter data;
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x) data.u32(image.at(x, y));
    return targaFile(image.width, image.height, 32, data.bytes());
}

pc::Image imageOf(int width, std::vector<std::uint32_t> pixels) {
    pc::Image image(width, pixels.size() / width);
    image.pixels = std::move(pixels);
    return image;
}

}  // namespace test
