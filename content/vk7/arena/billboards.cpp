#include "content/vk7/arena/billboards.h"

#include "content/kit/picture/filters.h"
#include "content/kit/picture/lettering.h"
#include "content/vk7/arena/emblems.h"
#include "content/vk7/arena/lighting.h"
#include "content/vk7/arena/masonry.h"

namespace temple {
namespace {

// Where the game's texture mapping puts the picture.
constexpr double kLeft = -8610, kRightEdge = 8794, kBottom = -5923, kTop = 6390;

// A poster is drawn in its true proportions and squeezed into the texture. It is seen some 60 pixels wide.
constexpr int kWidth = 362, kHeight = 256, kTexels = 128;

Picture ground(Color middle, Color edge) {
    constexpr Point kMiddle{kWidth / 2, kHeight / 2};
    Picture picture(kWidth, kHeight, Paint::radial(kMiddle, 0.6 * kWidth, {middle, edge}));
    return picture.fill(Shape::star(kMiddle, 2 * kWidth, 40, 14), kWhite.withAlpha(0.07));
}

Lettering headline(Paint fill = Paint::down({kPaleGold, kGold, kFire})) {
    return {.font = Font::Heavy, .fill = fill, .outline = kNight, .outlineWidth = 6, .lineSpacing = 1.2};
}

Picture titlePoster() {
    Picture picture = ground(0x6838C8, 0x201060);
    letter(picture, "WYVORN\nRUMBLE", {14, 16, 334, 150}, headline());
    letter(picture, "2", {140, 172, 82, 76}, headline(kRune));
    for (const double x : {30, 242}) picture.fill(wyvornEmblem({x, 178, 90, 66}), kRune);
    return picture;
}

Picture eggPoster() {
    Picture picture = ground(0x189098, 0x083050);
    double x = 18;
    for (const Color shell : kShells) {
        emblazon(picture, eggEmblem({x, 18, 78, 116}),
                 headline(Paint::down({mix(shell, kWhite, 0.6), shell, shell * 0.7})));
        x += 83;
    }
    letter(picture, "RAID!", {30, 148, 302, 94}, headline(kWhite));
    return picture;
}

Picture wyvornPoster() {
    Picture picture = ground(0xFF9030, 0x901828);
    picture.fill(wyvornEmblem({20, 8, 322, 170}), kNight);
    letter(picture, "BEWARE", {14, 172, 334, 74}, headline(kWhite));
    return picture;
}

Picture makerPoster() {
    Picture picture = ground(0x2858D0, 0x101858);
    picture.stroke(Shape::circle({176, 82}, 54), Paint::down({kPaleGold, kGold, kBrass}), 28);
    emblazon(picture, quillEmblem({160, 66, 100, 96}), headline(kRune));
    letter(picture, "QUILLOTANE", {14, 172, 334, 74}, headline());
    return picture;
}

}  // namespace

Mesh billboard() {
    constexpr double kFrame = 600, kPostX = 9900, kFoot = kBottom - 1800;
    const Mesh face =
        polygon({{kLeft, -350, kBottom}, {kRightEdge, -350, kBottom}, {kRightEdge, -350, kTop}, {kLeft, -350, kTop}},
                Surface::penTexture(0).glowing());
    const Mesh frame = box({kLeft - kFrame, -200, kBottom - kFrame}, {kRightEdge + kFrame, 400, kTop + kFrame}, kGold)
                           .painted(facing(kForward), kDarkStone);
    const Mesh post = clad(sidesOf(squared({{900, kFoot}, {650, kTop + 1200}})).moved({kPostX, 0, 0}), Facing::Ashlar) +
                      spire({kPostX, 0, kTop + 1200}, 900, 3000, 0x28A8B0);
    const Mesh rock = lathe({{0, -10000}, {4200, -5200}, {9500, -2000}, {12500, 0}}, 8, {})
                          .scaled({1, 0.4, 1})
                          .roughened(500, 5)
                          .moved(kUp * (kFoot + 500));
    return face + moonlit(frame + post.withMirror() + clad(rock, Facing::Rock));
}

Picture poster(int number) {
    constexpr Picture (*kPosters[])() = {titlePoster, eggPoster, wyvornPoster, makerPoster};
    return resized(kPosters[number](), kTexels, kTexels);
}

}  // namespace temple
