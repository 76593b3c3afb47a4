// Writes the VGA character sets as C++ tables, picking each glyph from the first console font that has it.
#include <zlib.h>

#include <fstream>
#include <iostream>
#include <map>

#include "pc/bytes.h"
#include "pc/machine/code_page.h"

namespace {

using Glyphs = std::map<char16_t, pc::Bytes>;

constexpr std::uint16_t kFontMagic = 0x0436;
constexpr std::uint8_t kHas512Glyphs = 0x01;
constexpr char16_t kEndOfGlyphCodes = 0xFFFF;
constexpr std::size_t kLargestFont = 1 << 16;

pc::Bytes unzip(const char* path) {
    pc::Bytes bytes(kLargestFont);
    const gzFile file = gzopen(path, "rb");
    bytes.resize(file ? std::max(gzread(file, bytes.data(), bytes.size()), 0) : 0);
    gzclose(file);
    return bytes;
}

bool readFont(const char* path, std::map<int, Glyphs>& byHeight) {
    const auto bytes = unzip(path);
    pc::ByteReader reader(bytes);
    if (reader.u16() != kFontMagic) return false;
    const int count = reader.u8() & kHas512Glyphs ? 512 : 256;
    const int height = reader.u8();
    pc::ByteReader shapes(reader.take(count * height));
    for (int i = 0; i < count; ++i) {
        const auto shape = shapes.take(height);
        for (char16_t code = reader.u16(); reader.ok() && code != kEndOfGlyphCodes; code = reader.u16())
            byHeight[height].try_emplace(code, shape.begin(), shape.end());
    }
    return reader.ok();
}

pc::Bytes halved(const pc::Bytes& tall) {
    pc::Bytes rows;
    for (std::size_t row = 0; row + 1 < tall.size(); row += 2) rows.push_back(tall[row] | tall[row + 1]);
    return rows;
}

void writeTable(std::ostream& out, const char* name, int height, Glyphs& glyphs) {
    out << "const std::uint8_t " << name << "[256][" << height << "] = {\n";
    for (const char16_t code : pc::kCodePage437) {
        out << "    {";
        for (const int row : glyphs[code]) out << row << ',';
        out << "},\n";
    }
    out << "};\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    std::map<int, Glyphs> byHeight;
    for (int i = 2; i < argc; ++i) {
        if (readFont(argv[i], byHeight)) continue;
        std::cerr << argv[i] << ": not a console font\n";
        return 1;
    }
    Glyphs& tall = byHeight[16];
    Glyphs& small = byHeight[8];
    tall.try_emplace(u'►', pc::Bytes{0, 0, 0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xF8, 0xF0, 0xE0, 0xC0, 0x80, 0, 0, 0});
    tall.try_emplace(u'◄', pc::Bytes{0, 0, 0x02, 0x06, 0x0E, 0x1E, 0x3E, 0x7E, 0x3E, 0x1E, 0x0E, 0x06, 0x02, 0, 0, 0});
    for (const auto& [code, shape] : tall) small.try_emplace(code, halved(shape));

    std::ofstream out(argv[1]);
    out << "#include \"pc/machine/font.h\"\nnamespace pc {\n";
    writeTable(out, "kFont8x16", 16, tall);
    writeTable(out, "kFont8x8", 8, small);
    out << "}\n";
    return out.flush() ? 0 : 1;
}
