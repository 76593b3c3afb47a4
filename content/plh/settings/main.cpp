// What the operator's settings screen reads: its character sheet, and config.bin with the built-in settings; and
// the built-in high scores.
#include "content/kit/bitmap/bitmap_file.h"
#include "games/PLH/defs/files.h"
#include "games/PLH/defs/hiscores.h"
#include "games/PLH/defs/settings.h"
#include "pc/bytes.h"
#include "pc/machine/font.h"

using namespace kit;

namespace {

constexpr int kCell = 8;
constexpr int kColumns = 32, kRows = 4;

// The menu's colours by number, each in its cell of the first row: entries, headings, the cursor, the help.
constexpr Color kColours[] = {0x000000, 0xFF2D2D, 0xFFC83C, 0xFFFFFF, 0x78C8FF};

// A character is drawn as its colour's cell with the character's cell over it. That cell is black around the
// letter, and clear (stored as the mask colour, white) where the colour is to show.
Picture characterSheet() {
    Picture sheet(kColumns * kCell, kRows * kCell, kBlack);
    for (int y = kCell; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const int code = y / kCell * kColumns + x / kCell;
            if (pc::kFont8x8[code][y % kCell] & 0x80 >> x % kCell) sheet.set(x, y, kClear);
        }
    }
    for (int colour = 1; colour < static_cast<int>(std::size(kColours)); ++colour)
        sheet.fill(Shape::rectangle(Box(colour * kCell, 0, kCell, kCell)), kColours[colour]);
    return sheet;
}

std::vector<std::uint8_t> builtInSettings() {
    pc::ByteWriter out;
    for (const std::int32_t value : plh::kBuiltInConfig) out.u32(static_cast<std::uint32_t>(value));
    return out.bytes();
}

// The built-in table, so that a fresh pod that keeps its scores starts from it.
std::vector<std::uint8_t> builtInHiscores() {
    pc::ByteWriter out;
    for (const plh::BuiltInScore& entry : plh::kBuiltInScores) {
        for (const char c : entry.initials) out.u8(static_cast<std::uint8_t>(c));
        out.u32(static_cast<std::uint32_t>(entry.score));
    }
    return out.bytes();
}

std::string dosName(std::string_view name) {
    std::string path(name);
    std::ranges::replace(path, '\\', '/');
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    return generate(argc, argv, {.directory = "PLH"}, [](Output& out) {
        saveBitmap(out, dosName(plh::kConfigTextBitmap), characterSheet(), {.mask = StoredColor{255, 255, 255}});
        out.write(plh::kConfigFile, builtInSettings());
        out.write(dosName(plh::kHiscoreFile), builtInHiscores());
    });
}
