#include "content/vk7/pictures/stage.h"

#include "content/vk7/cast/cast.h"
#include "content/vk7/cast/gear.h"
#include "content/vk7/cast/wyvorn.h"
#include "content/vk7/pictures/shrine.h"
#include "content/vk7/pictures/sky.h"
#include "games/VK7/defs/files.h"

namespace pictures {
namespace {

// Several characters share a picture, so each one's pen becomes a plain colour.
Mesh withPen(const Mesh& mesh, Color pen) {
    return mesh.painted([pen](const Face& face) {
        Surface surface = face.surface;
        if (surface.kind != Surface::Kind::LocalPen) return surface;
        surface.kind = Surface::Kind::Colour;
        surface.color = tinted(surface.color, pen);
        return surface;
    });
}

}  // namespace

Picture filmSky(std::uint64_t seed) { return nightSky(vk7::kFlicWidth, vk7::kFlicHeight, seed); }

Stage::Stage(Picture backdrop, const Camera& camera, const Mesh& scenery)
    : backdrop_(std::move(backdrop)), camera_(camera) {
    backdrop_.draw(render(scenery, camera, vk7::kFlicWidth, vk7::kFlicHeight, moonlight()));
}

Picture Stage::film(const Mesh& actors) const {
    const Look footlights{.ambient = 0.6, .directional = 0.55};
    return Picture(backdrop_).draw(render(actors, camera_, vk7::kFlicWidth, vk7::kFlicHeight, footlights));
}

Point Stage::onScreen(Vec3 position) const {
    const Vec3 seen = Placement::facing(camera_.eye, camera_.target).own(position);
    const double scale = vk7::kFlicWidth / 2.0 / std::tan(radians(camera_.fieldOfView / 2)) / seen.y;
    return backdrop_.box().centre() + Point{seen.x, -seen.z} * scale;
}

Raider::Raider(vk7::Character character, bool holdsEgg) : parts_(cast::partsOf(character)) {
    if (holdsEgg) parts_[vk7::Part::EggHand] = cast::handWithEgg().scaled(1.3);
    for (Mesh& part : parts_) part = withPen(part, cast::lookOf(character).pens.at(0));
}

Mesh Raider::posed(const Pose& pose, Vec3 spot, double turn) const {
    const Mesh figure = cast::playerRig().assemble(parts_, pose);
    return figure.placed(Placement::turned({turn}, spot - kUp * figure.bounds().low.z));
}

Mesh wyvorn(const Pose& pose, const Placement& placement) {
    static const std::vector<Mesh> parts = cast::wyvornParts();
    return cast::wyvornRig().assemble(parts, pose).placed(placement);
}

Mesh shadowUnder(Vec3 spot, double radius) {
    return cylinder(radius, -20, 10, 14, Surface(0x282058).glowing()).moved({spot.x, spot.y, 0});
}

void caption(Picture& picture, std::string_view text, double time) {
    constexpr double kLettersPerSecond = 30, kSize = 12, kTracking = 0.8, kBaseline = 19;
    if (time <= 0) return;
    const double left = (picture.width() - textShape(text, Font::Bold, kSize, kTracking).bounds().width) / 2;
    const Shape typed = textShape(text.substr(0, 1 + time * kLettersPerSecond), Font::Bold, kSize, kTracking);
    inked(picture, typed.moved({left, kBaseline}), gilt(), 2);
}

}  // namespace pictures
