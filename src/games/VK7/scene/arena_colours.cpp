#include "games/VK7/scene/arena_colours.h"

#include "games/VK7/core/objects.h"
#include "games/VK7/scene/bitmaps.h"

namespace vk7 {
namespace {

constexpr Rgb grey(std::uint8_t level) { return {level, level, level}; }

constexpr Rgb kSteel{90, 90, 100};
constexpr Rgb kSilver = grey(200);
constexpr Rgb kMidGrey = grey(128);

// The eight pens of each outer platform.
constexpr Rgb kMaroon{128, 0, 0}, kBottleGreen{0, 48, 16}, kStraw{224, 224, 144};
constexpr Rgb kViolet{80, 64, 160}, kLilac{143, 129, 228};
constexpr Rgb kAmber{184, 96, 0}, kPine{0, 64, 32}, kCream{240, 240, 192};
constexpr Rgb kNavy{0, 64, 96}, kTeal{64, 144, 128};
constexpr Rgb kEmber{40, 0, 0};
constexpr std::array<Rgb, 8> kOuterPlatformPens[] = {
    {kMaroon, kBottleGreen, kStraw, kStraw, kMaroon, kStraw, kStraw, kEmber},
    {kViolet, kLilac, kSilver, kSilver, kSilver, kSilver, kSilver, kEmber},
    {kAmber, kPine, kCream, kCream, kPine, kPine, kPine, kEmber},
    {kNavy, kTeal, kSilver, kSilver, kNavy, kNavy, kNavy, kEmber},
};

// Of each character's cup and score board.
constexpr Rgb kBaseColours[] = {{255, 255, 100}, {100, 100, 255}, {100, 255, 100}, {255, 100, 100}};

constexpr int kMonochromePalette = 8;
constexpr int kCyclePalettes = 28;  // four: a ripple of light, a quarter further on in each

using Palette = std::array<Rgb, 4>;

constexpr Rgb dimmed(Rgb colour, int level) {
    const auto scale = [level](std::uint8_t value) { return std::uint8_t(value * level / 255); };
    return {scale(colour.red), scale(colour.green), scale(colour.blue)};
}

constexpr Palette eggPalette(Rgb colour) { return {kBlack, dimmed(colour, 200), colour, dimmed(colour, 150)}; }
constexpr Palette gaugePalette(Rgb colour) { return {kMidGrey, grey(32), kWhite, colour}; }

constexpr Palette kCycle[] = {
    {kMidGrey, kBlack, kMidGrey, kWhite},
    {kBlack, kMidGrey, kWhite, kMidGrey},
    {kMidGrey, kWhite, kMidGrey, kBlack},
    {kWhite, kMidGrey, kBlack, kMidGrey},
};

}  // namespace

std::vector<Rgb> pensOf(ObjectType type, int ordinal) {
    if (kindOf(type) == ObjectKind::Lamp) return {grey(60), {100, 0, 0}, {0, 100, 0}, {0, 0, 100}, {100, 100, 0}};

    using enum ObjectType;
    switch (type) {
        case CentrePlatform: return {grey(100), grey(30), kSilver, kSilver, grey(30), {0, 255, 250}};
        case OuterPlatform: return {kOuterPlatformPens[ordinal].begin(), kOuterPlatformPens[ordinal].end()};
        case Ramp: return {grey(60), grey(30)};
        case InnerPit:
        case OuterPit: return {kPlayerColours[ordinal]};
        case CentreRoof:
        case CentrePillar:
        case OuterRoof:
        case OuterPillar: return {kSteel};
        case DarkBlock: return {grey(33), grey(58), grey(33)};
        case FloorMarking: return {grey(70)};
        case Nest: return {kNestBrown};
        case TrimmedWall: return {grey(58), {120, 80, 80}};
        case DeliveryCup: return {kBaseColours[ordinal], {100, 100, 255}, {200, 200, 0}, {100, 255, 100}};
        case ScoreBoard: return {kBaseColours[ordinal]};
        default: return {};
    }
}

void ARENA_send_palettes() {
    PIX4COLPALETTES palettes{};
    UINT32 filled = 0;
    const auto fill = [&](int number, const Palette& colours) {
        for (std::size_t i = 0; i < colours.size(); ++i) palettes.palette[number][i] = pixColour(colours[i]);
        filled |= 1u << number;
    };

    for (int character = 0; character < kPlayableCharacters; ++character) {
        const Rgb colour = characterColours[Character(character)];
        fill(kEggPalettes + character, eggPalette(colour));
        fill(kGaugePalettes + character, gaugePalette(colour));
    }
    fill(kMonochromePalette, {kBlack, kBlack, kBlack, kWhite});
    for (int step = 0; step < std::ssize(kCycle); ++step) fill(kCyclePalettes + step, kCycle[step]);

    PIX_DownloadColourPalettes(filled, &palettes);
}

}  // namespace vk7
