// The arena's texture slots and materials.
#include <map>

#include "games/VK7/core/edition.h"
#include "games/VK7/core/fatal.h"
#include "games/VK7/core/link.h"
#include "games/VK7/core/texture_list.h"
#include "games/VK7/core/views.h"
#include "games/VK7/scene/arena_load.h"
#include "pix.h"

namespace vk7 {
namespace {

constexpr float kTextureRange = 0.00001f;
constexpr Rgb kMaskedGrey{240, 240, 240};

constexpr UINT16 kVeilOpacity = 150;

// Fits a picture to the billboard's face.
TextureEntry billboardMapping(int slot) {
    return {.slot = slot,
            .scaleU = 0.0073546f,
            .scaleV = 0.0103955f,
            .position = {-8610, -2262, 31016},
            .type = PIX_TEXTURE_XZ};
}

void setTexture(const TextureEntry& entry, INT32 handle) {
    PIXTEXTURE texture{.type = entry.type,
                       .map = handle,
                       .pos = {entry.position.x, entry.position.y, entry.position.z},
                       .scale = {entry.scaleU, entry.scaleV},
                       .range = kTextureRange,
                       .maskcolor = pixColour(entry.slot == kMaskedTextureSlot ? kMaskedGrey : kBlack),
                       .update = PIX_UPDATE_ALL};
    PIX_SetTexture(entry.slot, &texture);
}

INT32 loadListedTexture(const std::string& name) {
    const std::string path = dataPath(name);
    const INT32 handle = PIX_LoadTexture(path.c_str());
    if (handle < 0) VK7_fatal_exit("Error loading texture %s", path);
    return handle;
}

void loadTextureList() {
    std::map<std::string, INT32> textureHandles;
    for (const TextureEntry& entry : readTextureList()) {
        const auto [known, isNew] = textureHandles.try_emplace(entry.file);
        if (isNew) known->second = loadListedTexture(entry.file);
        setTexture(entry, known->second);
        if (entry.slot == kNoiseTextureSlot) noiseTexture = known->second;
    }
}

void setPlayerMaterial(int row) {
    PIXMATERIAL material{
        .type = PIX_MATERIAL_TRANSLUCENT, .color = pixColour(kPlayerColours[siteRow(row)]), .update = PIX_UPDATE_ALL};
    material.color.flags = PIX_MATERIAL_INVERTED;
    PIX_SetMaterial(Material::FirstPlayer + row, &material);
}

void setTexturedMaterial(int number, UINT32 textureSlot, UINT16 opacity) {
    PIXMATERIAL material{
        .type = PIX_MATERIAL_TRANSLUCENT, .transparency = opacity, .texture = textureSlot, .update = PIX_UPDATE_ALL};
    PIX_SetMaterial(number, &material);
}

// A site need not have these pictures.
void loadBillboardTextures() {
    for (int i = 0; i < kBillboardCount; ++i) {
        const INT32 handle = PIX_LoadTexture(dataPath(kBillboardTextureFiles[i]).c_str());
        billboardTexture[i] = handle < 0 ? 0 : kFirstBillboardTextureSlot + i;
        if (handle >= 0) setTexture(billboardMapping(billboardTexture[i]), handle);
    }
}

}  // namespace

void ARENA_set_beacon_opacity(UINT16 opacity) { setTexturedMaterial(Material::Beacon, kNoiseTextureSlot, opacity); }

void ARENA_load_textures() {
    loadTextureList();

    PIX_SelectChannels(channelMask);
    for (int row = 0; row < kRows; ++row) setPlayerMaterial(row);
    ARENA_set_beacon_opacity(kOpaque);
    setTexturedMaterial(Material::Veil, kMaskedTextureSlot, kVeilOpacity);
    setTexturedMaterial(Material::Noise, kNoiseTextureSlot, kOpaque);

    loadBillboardTextures();
}

}  // namespace vk7
