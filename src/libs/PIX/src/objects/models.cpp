// Loading model files.
#include <algorithm>

#include "objects/handles.h"
#include "objects/model_blocks.h"
#include "pc/directory.h"
#include "pc/file.h"
#include "pc/path.h"
#include "pc/result.h"
#include "pc/text.h"
#include "pix.h"
#include "registers/model_file.h"

using namespace pix;

namespace {

struct FileBlock {
    UINT32 type;
    pc::ByteSpan data;
};

pc::Result<std::vector<FileBlock>> splitBlocks(pc::ByteSpan file) {
    using namespace reg::model_file;
    constexpr std::size_t kBlockHeaderSize = 2 * sizeof(UINT32);
    pc::ByteReader in(file, std::endian::big);
    in.seek(kFirstBlock);
    std::vector<FileBlock> blocks;
    while (in.remaining() >= kBlockHeaderSize) {
        const std::size_t length = in.u32();
        if (length < sizeof(UINT32)) return pc::Failure{PIX_ERR_FILE_FORMAT};
        blocks.push_back({in.u32(), in.take(length - sizeof(UINT32))});
    }
    const bool sound = in.ok() && pc::startsWithIgnoringCase(pc::charactersOf(file), kSignature);
    if (!sound) return pc::Failure{PIX_ERR_FILE_FORMAT};
    return blocks;
}

// With its drive, from the root, and ending in a backslash.
std::string directoryOf(const CHAR* name) {
    const pc::PathParts path = pc::splitPath(pc::fullPath(name).value_or(name));
    return path.drive + path.directory;
}

INT32 findLabel(INT32 handle, std::vector<Labelled> ModelTables::*table, const CHAR* label) {
    const PIXOBJECT* model = findObject(handle, ObjectType::Model);
    if (!model) return PIX_ERR_NO_SUCH_LABEL;
    const std::vector<Labelled>& rows = model->data.*table;
    const auto row = std::ranges::find(rows, label, &Labelled::label);
    return row == rows.end() ? PIX_ERR_NO_SUCH_LABEL : row->value;
}

}  // namespace

INT32 PIX_LoadModel(const CHAR* name) {
    const auto file = pc::readFile(name);
    if (!file) return PIX_ERR_FILE_OPEN;
    const auto blocks = splitBlocks(*file);
    if (!blocks) return blocks.error();

    PIXI_MBIN_SetBinaryDestination(PIXI_MBIN_BOARDS);
    PIXI_MBIN_SetBinarySourcePath(directoryOf(name));
    PIXI_MBIN_StartLoadModel();
    for (const auto& [type, data] : *blocks) {
        PIXI_MBIN_StartLoadBlock(type, sizeof type + data.size());
        PIXI_MBIN_LoadBlockData(data.data(), data.size());
        PIXI_MBIN_FinishLoadBlock();
    }
    return PIXI_MBIN_FinishLoadModel();
}

INT32 PIX_DeleteModel(INT32 handle) { return deleteObject(handle, ObjectType::Model); }

INT32 PIX_GetTextureHandle(INT32 handle, const CHAR* label) { return findLabel(handle, &ModelTables::textures, label); }

INT32 PIX_GetTextureMapHandle(INT32 handle, const CHAR* label) {
    return findLabel(handle, &ModelTables::mappings, label);
}
