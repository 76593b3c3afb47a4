// Makes KORVA's bitmaps with bitmaps.dbs, its textures with korva.tsc, the font of its boards' text, the
// film clips of attract with flics.dbs and their sound cues, and the title's solid.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/bitmap/bitmap_file.h"
#include "content/korva/pictures/effects.h"
#include "content/korva/pictures/emblems.h"
#include "content/korva/pictures/films.h"
#include "content/korva/pictures/letters.h"
#include "content/korva/pictures/textures.h"
#include "content/korva/pictures/title_model.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/defs/files.h"
#include "games/KORVA/defs/textures.h"
#include "pc/format.h"

namespace pictures {
namespace {

using korva::Bitmap, korva::Glyph, korva::BitmapType;

struct BitmapEntry {
    int number;
    std::string file;  // in the bitmaps directory
    BitmapType type;
    std::function<Picture()> draw;
    bool masked = false;  // black is keyed out
    bool tight = false;   // the game takes only the columns that are inked, so that letters space by their widths
};

// The first and last columns with ink, and one clear column each side where there is room.
std::pair<int, int> inkedColumns(const Picture& picture) {
    int first = picture.width(), last = -1;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.at(x, y).alpha > 0.5) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    if (last < 0) return {0, picture.width() - 1};
    return {std::max(first - 1, 0), std::min(last + 1, picture.width() - 1)};
}

void addRun(std::vector<BitmapEntry>& list, int first, int count, std::string_view stem, BitmapType type,
            Picture (*draw)(int), bool masked = true) {
    for (int frame = 0; frame < count; ++frame)
        list.push_back(
            {first + frame, pc::format("%s%d.vst", stem, frame + 1), type, [=] { return draw(frame); }, masked});
}

void addGlyphs(std::vector<BitmapEntry>& list) {
    for (int i = 0; i < korva::kLetters; ++i) {
        const char capital = static_cast<char>('A' + i), small = static_cast<char>('a' + i);
        list.push_back({Glyph::CapitalA + i, pc::format("cap_%c.vst", small), BitmapType::OneBit,
                        [=] { return glyph(capital); }, false, true});
        list.push_back({Glyph::SmallA + i, pc::format("low_%c.vst", small), BitmapType::OneBit,
                        [=] { return glyph(small); }, false, true});
    }
    for (int i = 0; i < korva::kDigits; ++i) {
        const char digit = static_cast<char>('0' + i);
        list.push_back(
            {Glyph::Digit0 + i, pc::format("dig_%c.vst", digit), BitmapType::OneBit, [=] { return glyph(digit); }});
    }
    const std::pair<int, std::string_view> symbols[] = {{Glyph::Hyphen, "hyphen"},
                                                        {Glyph::Blank, "blank"},
                                                        {Glyph::Delete, "delete"},
                                                        {Glyph::End, "end"},
                                                        {Glyph::Colon, "colon"}};
    // The hyphen stands between letters, so it spaces by its ink as they do.
    for (const auto& [number, name] : symbols)
        list.push_back({number, pc::format("%s.vst", name), BitmapType::OneBit,
                        [number = number] { return symbol(number); }, false, number == Glyph::Hyphen});
}

std::vector<BitmapEntry> bitmapList() {
    std::vector<BitmapEntry> list;
    addGlyphs(list);
    list.push_back({Bitmap::Logo, "logo.vst", BitmapType::Colour24, titleLogo, true});
    list.push_back({Bitmap::Backdrop, "backdrop.vst", BitmapType::Colour24, stoneBackdrop});
    list.push_back({Bitmap::Panel, "panel.vst", BitmapType::OneBit, [] { return solid(8, 8, kWhite); }});
    list.push_back({Bitmap::Sight, "sight.vst", BitmapType::OneBit, sight});
    list.push_back({Bitmap::Fade, "fade.vst", BitmapType::Colour24, [] { return solid(16, 16, kBlack); }});
    list.push_back({Bitmap::Slash, "slash.vst", BitmapType::OneBit, clawSlash});
    list.push_back({Bitmap::DamageBar, "damage.vst", BitmapType::OneBit, [] { return solid(64, 6, kWhite); }});
    list.push_back({Bitmap::DamageFrame, "damframe.vst", BitmapType::Colour24, damageFrame, true});
    list.push_back({Bitmap::FlicTarget, "flictarg.vst", BitmapType::Colour24,
                    [] { return solid(korva::kFlicWidth, korva::kFlicHeight, kBlack); }});
    addRun(list, Bitmap::SparkFirst, korva::kSparkFrames, "spark", BitmapType::Colour24, spark);
    addRun(list, Bitmap::FlashFirst, korva::kFlashFrames, "flash", BitmapType::Colour24, flash);
    addRun(list, Bitmap::FireballFirst, korva::kFireballFrames, "fball", BitmapType::Colour24, fireball);
    addRun(list, Bitmap::DragonFireFirst, korva::kDragonFireFrames, "dfire", BitmapType::Colour24, dragonFire);
    addRun(list, Bitmap::ShieldFirst, korva::kShieldFrames, "shield", BitmapType::Colour24, shieldIcon);
    addRun(list, Bitmap::PowerFirst, korva::kPowerFrames, "power", BitmapType::Colour24, powerIcon);
    addRun(list, Bitmap::PowerGunFirst, korva::kPowerGunFrames, "pgun", BitmapType::Colour24, gunPickup);
    addRun(list, Bitmap::PowerTimeFirst, korva::kPowerTimeFrames, "ptime", BitmapType::Colour24, timePickup);
    addRun(list, Bitmap::PowerShieldFirst, korva::kPowerShieldFrames, "pshield", BitmapType::Colour24, shieldPickup);
    addRun(list, Bitmap::KorvaFirst, korva::kKorvaFrames, "crest", BitmapType::Colour24, korvaCrest);
    return list;
}

std::string saveBitmapEntry(Output& out, const BitmapEntry& entry) {
    const std::string name = "bitmaps/" + entry.file;
    require(name.size() <= 79, name, "the game's name field is 79 characters");
    const Picture picture = entry.draw();
    if (entry.type == BitmapType::OneBit) {
        saveStencil(out, name, picture);
    } else {
        saveBitmap(out, name, picture, {.mask = entry.masked ? std::optional(kBlackMask) : std::nullopt});
    }
    const std::string mask = entry.masked ? "Y 0 0 0" : "N";
    const auto [left, right] = entry.tight ? inkedColumns(picture) : std::pair(0, picture.width() - 1);
    return pc::format("BITMAP %d bitmaps\\%s %d %d 0 %d %d %s\n", entry.number, entry.file, int(entry.type), left,
                      right - left + 1, picture.height(), mask);
}

void saveBitmaps(Output& out) {
    std::string list = "REM number, file, TYPE (1 one bit, 24 true colour), source x y width height, mask\n";
    for (const BitmapEntry& entry : bitmapList()) list += saveBitmapEntry(out, entry);
    out.writeText("runfiles/bitmaps.dbs", list);
}

struct TextureEntry {
    korva::Texture number;
    Picture (*draw)();      // null for a number that shows a picture drawn for another
    std::string_view wrap;  // the plane that it is projected on, S shaded, M masked
    int unitsAcross;        // the size of one repeat in the scene
    int originX = 0, originZ = 0;
};

// One picture of a flame covers a torch's, which burns 420 high from 2450 over its foot, centred on its axis.
constexpr int kFlame = 420, kFlameTop = 2450 + kFlame;

Picture flame1() { return torchFlame(0); }
Picture flame2() { return torchFlame(1); }
Picture flame3() { return torchFlame(2); }

const TextureEntry kTextures[] = {
    {korva::CaveRock, caveRock, "XZS", 1600},
    {korva::CryptBrick, cryptBrick, "XZS", 1200},
    {korva::ForestFloor, forestFloor, "XYS", 2000},
    {korva::Bark, bark, "YZS", 600},
    {korva::Flagstone, flagstone, "XYS", 1500},
    {korva::Lava, lava, "XY", 2400},
    {korva::DarkWater, darkWater, "XY", 2400},
    {korva::TorchFlame1, flame1, "XZ", kFlame, -kFlame / 2, kFlameTop},
    {korva::TorchFlame2, flame2, "XZ", kFlame, -kFlame / 2, kFlameTop},
    {korva::TorchFlame3, flame3, "XZ", kFlame, -kFlame / 2, kFlameTop},
    {korva::CaveRockSide, nullptr, "YZS", 1600},
    {korva::CaveRockFloor, nullptr, "XYS", 1600},
    {korva::CryptBrickSide, nullptr, "YZS", 1200},
    {korva::CryptVault, nullptr, "XYS", 1200},
    {korva::TorchFlame, nullptr, "XZ", kFlame, -kFlame / 2, kFlameTop},
    {korva::FallingWater, fallingWater, "XZ", 1600},
};

void saveTextures(Output& out) {
    std::string list = "REM number, file, texels across and down, units across and down, origin, wrap\n";
    for (const TextureEntry& entry : kTextures) {
        const std::string file(korva::kTextureFiles[entry.number - 1]);
        if (entry.draw) saveTexture(out, "textures/" + file, entry.draw());
        list +=
            pc::format("TEXTURE %d textures\\%s %d %d %d %d %d 0 %d %s\n", int(entry.number), file, kTextureSize,
                       kTextureSize, entry.unitsAcross, entry.unitsAcross, entry.originX, entry.originZ, entry.wrap);
    }
    out.writeText("runfiles/korva.tsc", list);
}

}  // namespace
}  // namespace pictures

int main(int argc, char** argv) {
    return kit::generate(argc, argv, {.directory = "KORVA", .gamma = 2.4}, [](kit::Output& out) {
        pictures::saveBitmaps(out);
        pictures::saveTextures(out);
        pictures::saveFilms(out);
        pictures::saveTitleModel(out);
        pictures::saveTutorialTarget(out);
        kit::saveBitmap(out, "fonts/typef2.vst", pictures::fontSheet());
    });
}
