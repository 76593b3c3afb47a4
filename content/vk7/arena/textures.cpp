#include "content/vk7/arena/textures.h"

#include "content/kit/base/require.h"
#include "content/kit/bitmap/bitmap_file.h"
#include "content/vk7/arena/plan.h"
#include "content/vk7/arena/sky.h"
#include "content/vk7/arena/stonework.h"
#include "games/VK7/defs/files.h"
#include "pc/format.h"

namespace temple {
namespace {

using Plane = TextureMapping::Plane;

constexpr Plane kPlanes[] = {Plane::XY, Plane::XZ, Plane::YZ};
constexpr const char* kPlaneNames[] = {"XY", "XZ", "YZ"};
constexpr StoredColor kVeilMask{240, 240, 240};

enum class Finish { Lit, Unlit, Masked };

struct Texture {
    std::string name;
    Picture picture;
    int firstSlot;
    std::vector<Plane> planes;  // a slot for each
    Point size;
    Vec3 topLeft = {};
    Finish finish = Finish::Lit;

    std::string file() const { return "textures\\" + name + ".tex"; }
};

std::vector<Texture> makeTextures() {
    const std::vector<Plane> anyWay(std::begin(kPlanes), std::end(kPlanes));
    const auto disc = [](std::string name, Picture picture, Surface surface, double radius, Finish finish) {
        return Texture{name,  picture, surface.index, {Plane::XY}, {2 * radius, 2 * radius}, {-radius, radius, 0},
                       finish};
    };
    const Vec3 door = kDoorHalfSize;
    std::vector<Texture> textures = {
        {"paving", pavingPicture(), int(Facing::Paving), anyWay, {3750, 3750}},
        {"ashlar", ashlarPicture(), int(Facing::Ashlar), anyWay, {3200, 2400}},
        {"rock", rockPicture(), int(Facing::Rock), anyWay, {9600, 9600}},
        {"frieze", friezePicture(), int(Facing::Frieze), anyWay, {3000, kFriezeHeight}},
        {"door", doorPicture(), kDoorLeaf.index, {Plane::XZ}, {2 * door.x, 2 * door.z}, {-door.x, 0, door.z}},
        {"veil", veilPicture(), vk7::kMaskedTextureSlot, {Plane::XZ}, {260, 260}, {}, Finish::Masked},
        {"static", staticPicture(), vk7::kNoiseTextureSlot, {Plane::XZ}, {5000, 20000}, {}, Finish::Unlit},
        disc("compass", medallionPicture(), kMedallion, kMedallionRadius, Finish::Lit),
        disc("heavens", heavensPicture(), kHeavens, kSkyRadius, Finish::Unlit),
        disc("clouds", cloudSeaPicture(), kCloudSea, kSkyRadius, Finish::Unlit),
    };
    for (const Side side : kEverySide) {
        const Vec3 topLeft{-kBannerSize.x / 2, -kBannerSize.x / 2, kBannerTop};
        textures.push_back(
            {kLiveries[side].name, bannerPicture(side), int(bannerOf(side)), anyWay, kBannerSize, topLeft});
    }
    return textures;
}

const std::vector<Texture>& textures() {
    static const std::vector<Texture> kTextures = makeTextures();
    return kTextures;
}

std::string linesOf(const Texture& texture) {
    constexpr const char* kFinishLetters[] = {"S", "", "M"};
    std::string lines;
    int number = texture.firstSlot + 1;
    for (const Plane plane : texture.planes) {
        lines += pc::format("TEXTURE %3d %-21s %3d %3d %6.0f %6.0f %7.0f %6.0f %4.0f %s%s\n", number++, texture.file(),
                            texture.picture.width(), texture.picture.height(), texture.size.x, texture.size.y,
                            texture.topLeft.x, texture.topLeft.y, texture.topLeft.z, kPlaneNames[int(plane)],
                            kFinishLetters[int(texture.finish)]);
    }
    return lines;
}

Plane planeFor(Vec3 normal) {
    const double x = std::abs(normal.x), y = std::abs(normal.y), z = std::abs(normal.z);
    if (z > x && z > y) return Plane::XY;
    constexpr double kTie = 1e-6;
    return x > y + kTie ? Plane::YZ : Plane::XZ;
}

}  // namespace

Mesh clad(const Mesh& mesh, Facing facing, Color tint) {
    return mesh.painted([&](const Face& face) {
        const Surface surface = Surface::texture(int(facing) + int(planeFor(face.normal())), tint);
        return facing == Facing::Frieze ? surface.glowing() : surface;
    });
}

Mesh turnedClad(const Mesh& mesh, double turn) {
    Mesh result = mesh.turned({turn});
    for (std::size_t i = 0; i < mesh.faces.size(); ++i) {
        Face& face = result.faces[i];
        if (face.surface.kind != Surface::Kind::Texture) continue;
        face.surface.index += int(planeFor(face.normal())) - int(planeFor(mesh.faces[i].normal()));
    }
    return result;
}

const Look& templeLook() {
    static const Look kLook = [] {
        Look look{.pens = {{0, 0xB08040}}, .towardsLight = Vec3(-0.25, -0.5, 1), .ambient = 0.7, .directional = 0.3};
        for (const Texture& texture : textures()) {
            int slot = texture.firstSlot;
            for (const Plane plane : texture.planes) {
                require(slot < vk7::kFirstBillboardTextureSlot, texture.file(), "its slots run into the billboards'");
                const TextureMapping mapping{texture.picture, plane, texture.size, texture.topLeft};
                require(look.textures.emplace(slot, mapping).second, texture.file(),
                        pc::format("slot %d is taken", slot));
                ++slot;
            }
        }
        return look;
    }();
    return kLook;
}

void saveTextures(Output& out) {
    constexpr std::size_t kMostFiles = 64;  // the game keeps no more names
    requireAtMost(textures().size(), kMostFiles, vk7::kTextureListFile, "texture files");
    std::string list;
    for (const Texture& texture : textures()) {
        PixelOptions options;
        if (texture.finish == Finish::Masked) options.mask = kVeilMask;
        saveTexture(out, texture.file(), texture.picture, options,
                    texture.finish == Finish::Lit ? Mipmaps::With : Mipmaps::Without);
        list += linesOf(texture);
    }
    out.writeText(std::string(vk7::kTextureListFile), list);
}

}  // namespace temple
