#include "objects/texture_block.h"

#include "objects/internal_config.h"
#include "pc/path.h"
#include "pix.h"
#include "registers/model_file.h"

namespace pix {
namespace {

constexpr std::size_t kLabelSize = 16;
constexpr std::size_t kShortNameSize = 32;
constexpr std::size_t kLongNameSize = 144;

struct TextureFile {
    std::string_view label;
    std::string_view name;
};

struct PIXBINMAPPING {
    std::string_view label;
    UINT32 type;
    UINT32 map;  // index among the block's files
    FLOAT32 pos[3];
    FLOAT32 scale[2];
};

struct TextureBlock {
    std::vector<TextureFile> files;
    std::vector<PIXBINMAPPING> mappings;
};

std::optional<TextureBlock> parse(pc::ByteSpan bytes, std::size_t nameSize) {
    pc::ByteReader in(bytes);
    in.skip(sizeof(UINT32));
    const UINT32 textureOffset = in.u32(), mappingOffset = in.u32();
    TextureBlock block;

    in.seek(textureOffset);
    for (UINT32 left = in.u32(); left > 0 && in.ok(); --left) {
        const TextureFile file{in.text(kLabelSize), in.text(nameSize)};
        if (file.name.empty() || file.name.size() == nameSize) return std::nullopt;
        block.files.push_back(file);
    }
    in.seek(mappingOffset);
    for (UINT32 left = in.u32(); left > 0 && in.ok(); --left) {
        const PIXBINMAPPING mapping{
            in.text(kLabelSize), in.u32(), in.u32(), {in.f32(), in.f32(), in.f32()}, {in.f32(), in.f32()}};
        if (mapping.map >= block.files.size()) return std::nullopt;
        block.mappings.push_back(mapping);
    }
    if (!in.ok()) return std::nullopt;
    return block;
}

std::string locate(std::string_view name, std::string_view directory) {
    const bool standsAlone = pc::isSeparator(name[0]) || name.substr(1).starts_with(':');
    return std::string(standsAlone ? "" : directory).append(name);
}

void setSlot(UINT32 slot, const PIXBINMAPPING& mapping, INT32 handle) {
    PIXTEXTURE texture{.type = mapping.type, .map = handle, .update = PIX_UPDATE_ALL};
    std::ranges::copy(mapping.pos, texture.pos);
    std::ranges::copy(mapping.scale, texture.scale);
    PIX_SetTexture(slot, &texture);
}

}  // namespace

pc::Result<ModelTables> loadTextureBlock(UINT32 type, pc::ByteSpan bytes, std::string_view directory) {
    const auto block = parse(bytes, type == reg::model_file::LongNameTextures ? kLongNameSize : kShortNameSize);
    if (!block) return pc::Failure{PIX_ERR_FILE_FORMAT};
    INT32& nextSlot = internal().mappingCount;
    if (nextSlot + block->mappings.size() > PIX_MAX_TEXTURES) return pc::Failure{PIX_ERR_TEXTURE_COUNT};

    ModelTables tables;
    for (const TextureFile& file : block->files) {
        const INT32 handle = PIX_LoadTexture(locate(file.name, directory).c_str());
        if (handle < 0) return pc::Failure{PIX_ERR_TEXTURE_LOAD};
        tables.textures.push_back({std::string(file.label), handle});
    }
    for (const PIXBINMAPPING& mapping : block->mappings) {
        setSlot(nextSlot, mapping, tables.textures[mapping.map].value);
        tables.mappings.push_back({std::string(mapping.label), nextSlot++});
    }
    return tables;
}

}  // namespace pix
