// The scene as the host has described it to one card. Colours are 0xRRGGBB under a byte of flags.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "boards/graphics/render/canvas.h"
#include "boards/graphics/render/vec3.h"
#include "registers/kernel.h"

namespace boards::graphics {

struct View {
    Mat3 rotation;  // rows: right, forward, up
    Vec3 position;
    std::array<std::uint32_t, reg::kernel::kModelListLongs> modelList{};

    bool lists(unsigned slot) const { return modelList[slot / 32] >> slot % 32 & 1; }
};

struct Window {
    Rect area;
    int centerX = 0;
    int centerY = 0;
    float distance = 0;  // from the eye to the screen, in pixels
    float nearClip = 0;
    float farClip = 0;
    std::uint16_t views = 0;
};

struct Blit {
    std::uint16_t mode = 0;
    std::uint32_t maskColour = kBlack;
    std::uint32_t startColour = kWhite;
    std::uint32_t endColour = kWhite;
    unsigned palette = 0;
    unsigned opacity = kOpaque;
    std::uint32_t bitmap = 0;  // board addresses
    std::uint32_t texture = 0;
    Rect source;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float anchorX = 0;
    float anchorY = 0;
};

struct ModelSlot {
    std::uint32_t id = reg::kernel::kNoModel;
    Mat3 rotation;
    Vec3 position;
    Vec3 scale{1, 1, 1};
    std::int32_t priority = 0;
    std::uint32_t fade = 0;
    std::uint32_t mask = 0;
    std::uint32_t lights = 0;
    std::array<std::uint32_t, reg::kernel::kLocalPens> pens{};
    Blit blit;
};

constexpr bool isBlit(std::uint32_t id) {
    return id != reg::kernel::kNoModel && (id & (reg::kernel::ScreenBlit | reg::kernel::WorldBlit));
}
constexpr bool isWorldBlit(std::uint32_t id) { return isBlit(id) && !(id & reg::kernel::ScreenBlit); }

struct Light {
    float ambient = 0;
    float directional = 0;
    Vec3 direction;
};

struct TextureSlot {
    std::uint32_t type = 0;
    std::uint32_t map = 0;  // board address
    std::uint32_t maskColour = kBlack;
    std::uint32_t tint = 0;
    Vec3 position;
    float scaleU = 0;
    float scaleV = 0;
    float range = 0;

    // Its dot products with a point's offset from `position` are the point's texel coordinates.
    Vec3 axisU() const { return type & reg::kernel::WrapYZ ? Vec3{0, scaleU, 0} : Vec3{scaleU, 0, 0}; }
    Vec3 axisV() const { return type & reg::kernel::WrapXY ? Vec3{0, -scaleV, 0} : Vec3{0, 0, -scaleV}; }
};

struct Material {
    unsigned opacity = kOpaque;
    std::uint32_t colour = kWhite;
    std::uint32_t texture = 0;
};

using Palette = std::array<std::uint32_t, reg::kernel::kPaletteColours>;

struct Scene {
    std::array<View, reg::kernel::kViews> views;
    std::array<Window, reg::kernel::kWindows> windows;
    std::array<ModelSlot, reg::kernel::kModels> models;
    std::array<Light, reg::kernel::kLights> lights;
    std::array<TextureSlot, reg::kernel::kTextures> textures;
    std::array<Material, reg::kernel::kMaterials> materials;
    std::array<std::uint32_t, reg::kernel::kGlobalPens> pens{};
    std::array<Palette, reg::kernel::kPalettes> palettes{};
    std::uint16_t shownWindows = 0;
    std::optional<float> depthCue;
    unsigned twinkleFrame = 0;
};

}  // namespace boards::graphics
