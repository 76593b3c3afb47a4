#include "objects/model_sinks.h"

#include "link/channel_io.h"
#include "objects/internal_config.h"
#include "objects/texture_block.h"
#include "pc/directory.h"
#include "pc/file.h"
#include "pix_errors.h"
#include "registers/model_file.h"

namespace pix {
namespace {

using namespace reg::model_file;

constexpr UINT32 kLongSize = sizeof(UINT32);

// The first slot of the last texture block loaded, by this model or an earlier one.
UINT32 texBase = 0;

// Follows the offsets of the part at `start`.
INT32 checkPart(pc::ByteSpan block, std::size_t start) {
    pc::ByteReader in(block, std::endian::big);
    const auto longAt = [&](std::size_t offset) {
        in.seek(start + offset);
        return in.u32();
    };
    const UINT32 limit = maxVertices(longAt(0));
    const UINT32 vertices = longAt(longAt(kVertexListOffset));
    const UINT32 normals = longAt(longAt(kNormalListOffset));
    if (!in.ok()) return PIX_ERR_FILE_FORMAT;
    return vertices > limit || normals > limit ? PIX_ERR_MODEL_SIZE : PIX_OK;
}

INT32 PIXI_TestModelSize(pc::ByteSpan block) {
    pc::ByteReader in(block, std::endian::big);
    if (!(in.u32() & kMultiPart)) return checkPart(block, 0);
    for (UINT32 part = 0; part < kMaxParts; ++part) {
        const UINT32 offset = in.u32();
        if (offset == 0) continue;
        if (const INT32 error = checkPart(block, offset)) return error;
    }
    return in.ok() ? PIX_OK : PIX_ERR_FILE_FORMAT;
}

// Keeps the model's last data block on the host, and sends it only when all is known to be sound.
class BoardSink final : public ModelSink {
public:
    explicit BoardSink(std::string textureDirectory) : textureDirectory_(std::move(textureDirectory)) {}

    INT32 start() override {
        handle_ = PIXI_AllocHandle();  // before its textures take theirs
        return PIX_OK;
    }

    INT32 startBlock(UINT32 type, UINT32 size) override {
        const UINT32 kind = type & kBlockTypeBits;
        if (kind < kFirstBlockType || kind > kLastBlockType || size < kLongSize) return PIX_ERR_FILE_FORMAT;
        type_ = type;
        size_ = size;
        block_ = pc::ByteWriter(std::endian::big).u32(type).bytes();
        return PIX_OK;
    }

    INT32 write(pc::ByteSpan data) override {
        block_.insert(block_.end(), data.begin(), data.begin() + std::min(data.size(), size_ - block_.size()));
        return PIX_OK;
    }

    INT32 finishBlock() override {
        if (block_.size() != size_) return PIX_ERR_FILE_FORMAT;
        size_ = 0;
        const pc::Bytes block = std::exchange(block_, {});
        if (type_ == ShortNameTextures || type_ == LongNameTextures) return takeTextures(block);
        data_ = block;
        dataTexBase_ = texBase;
        return PIX_OK;
    }

    INT32 finish() override {
        if (const INT32 error = PIXI_TestModelSize(data_)) return error;
        pc::ByteWriter image(std::endian::big);
        image.zeros(kBoardTextureBase).u32(dataTexBase_).append(data_);
        BoardBlock block((image.size() + kLongSize - 1) / kLongSize * kLongSize);
        if (!block) return PIX_ERR_BOARD_MEMORY;
        upload(block.address(), image.bytes());
        fillHandle(handle_, {ObjectType::Model, block.release(), std::move(tables_)});
        return handle_;
    }

    void abandon() override { PIXI_FreeHandle(handle_); }

private:
    INT32 takeTextures(pc::ByteSpan block) {
        const UINT32 firstSlot = internal().mappingCount;
        auto tables = loadTextureBlock(type_, block, textureDirectory_);
        if (!tables) return tables.error();
        tables_ = std::move(*tables);
        texBase = firstSlot;
        return PIX_OK;
    }

    std::string textureDirectory_;
    INT32 handle_ = 0;
    UINT32 type_ = 0;  // these three of the block under way
    std::size_t size_ = 0;
    pc::Bytes block_;
    pc::Bytes data_;
    UINT32 dataTexBase_ = 0;
    ModelTables tables_;
};

// Gathers the file on the host and saves it whole at the finish, so that a model that fails part-way,
// or a full disk, leaves whatever file had the name before.
class FileSink final : public ModelSink {
public:
    explicit FileSink(std::string name) : name_(std::move(name)) {}

    INT32 start() override {
        if (!pc::fullPath(name_)) return PIX_ERR_FILE_OPEN;  // its directory is missing
        pc::ByteWriter header(std::endian::big);
        return write(header.text(kSignature, kLongSize).text(kVersion, kLongSize).u32(kFirstBlock).bytes());
    }

    INT32 startBlock(UINT32 type, UINT32 size) override {
        return write(pc::ByteWriter(std::endian::big).u32(size).u32(type).bytes());
    }

    INT32 write(pc::ByteSpan data) override {
        file_.insert(file_.end(), data.begin(), data.end());
        return PIX_OK;
    }

    INT32 finishBlock() override { return PIX_OK; }

    INT32 finish() override {
        if (pc::saveFile(name_, file_)) return PIX_OK;
        return pc::lastError() == pc::DosError::DiskFull ? PIX_ERR_DISK_FULL : PIX_ERR_FILE_OPEN;
    }

    void abandon() override {}

private:
    std::string name_;
    pc::Bytes file_;
};

}  // namespace

std::unique_ptr<ModelSink> makeBoardSink(std::string textureDirectory) {
    return std::make_unique<BoardSink>(std::move(textureDirectory));
}

std::unique_ptr<ModelSink> makeFileSink(std::string fileName) {
    return std::make_unique<FileSink>(std::move(fileName));
}

}  // namespace pix
