#include "content/vk7/pictures/backdrops.h"

#include "content/vk7/pictures/shrine.h"
#include "content/vk7/pictures/sky.h"

namespace pictures {
namespace {

struct Isle {
    Point at;
    int size;
    Color crystal;
    double haze;
};

constexpr Isle kIsles[] = {
    {{132, 128}, 34, 0x48B0FF, 0.4},
    {{204, 122}, 44, 0x28C878, 0.3},
    {{258, 112}, 66, 0xFFB020, 0.15},
    {{314, 96}, 116, 0xF03C28, 0},
};

// `size` pixels hold 400 units, and the middle of the floor lands on `at`.
void place(Picture& picture, const Mesh& mesh, Point at, int size, double haze) {
    const Picture sprite = render(mesh, Camera::showing({}, 200, 180, 9), size, size, moonlight());
    const Picture hazy =
        recolored(sprite, [haze](Color c) { return mix(c, Color(0x6048A8), haze).withAlpha(c.alpha); });
    picture.draw(hazy, at - Point(size / 2, size / 2));
}

}  // namespace

// The middle is left to the sky: the title goes there, and the count-down.
Picture panorama() {
    Picture picture = blank(Bitmap::Panorama);
    picture.draw(nightSky(picture.width(), picture.height(), 2));
    drawMoon(picture, {280, 44}, 28);
    drawCloudSea(picture, 146, 4);
    for (std::uint64_t seed = 2; const Isle& isle : kIsles) {
        shine(picture, isle.at - Point{0, 0.3 * isle.size}, 0.4 * isle.size, isle.crystal.withAlpha(0.8));
        place(picture, beaconIsle(isle.crystal, seed++), isle.at, isle.size, isle.haze);
    }
    place(picture, greatShrine(), {56, 106}, 190, 0);
    shine(picture, {56, 86}, 30, kFire.withAlpha(0.7));
    // The screen is black below it.
    return picture.fill(Shape::rectangle(Box(0, 174, picture.width(), 25)), Paint::down({kClear, kBlack}));
}

// Dim, and empty in the middle, since lines of text are written all over it.
Picture showBackdrop() {
    Picture picture = blank(Bitmap::ShowBackdrop);
    picture.draw(nightSky(picture.width(), picture.height(), 7));
    drawCloudSea(picture, 160, 8);
    place(picture, greatShrine(), {160, 124}, 230, 0.3);
    picture.fill(Shape::rectangle(picture.box()), Color(0x080620, 0.72));

    const Shape border = tabletShape(picture.box().inset(2), 10);
    picture.fill(Shape::rectangle(picture.box()) + border.mirrored(picture.box().centre().x), kBlack);
    return picture.stroke(border, gilt(), 2)
        .stroke(tabletShape(picture.box().inset(5.5), 8.5), kRune.withAlpha(0.4), 1);
}

}  // namespace pictures
