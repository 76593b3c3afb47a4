// Texture images: loaded whole, streamed in pieces, or made empty on the boards.
#include <algorithm>

#include "config/config.h"
#include "link/channel_io.h"
#include "objects/handles.h"
#include "objects/internal_config.h"
#include "pc/console.h"
#include "pc/result.h"
#include "pc/text.h"

using namespace pix;

namespace {

constexpr std::size_t kFileHeaderSize = 16;
constexpr std::size_t kPayloadLengthOffset = 12;
constexpr INT32 kNotListed = -1;

// Makes the block and the handle of a file whose payload is still to be sent.
pc::Result<PIXCACHE> openTexture(const CHAR* name) {
    pc::File file(name, pc::Access::Read);
    if (!file) return pc::Failure{PIX_ERR_FILE_OPEN};
    UINT8 bytes[kFileHeaderSize];
    pc::ByteReader header({bytes, file.read(bytes)}, std::endian::big);
    header.seek(kPayloadLengthOffset);
    const UINT32 length = header.u32();
    if (length == 0 || length > file.size() - file.position()) return pc::Failure{PIX_ERR_FILE_FORMAT};

    BoardBlock block(paddedSize(length));
    if (!block) return pc::Failure{PIX_ERR_BOARD_MEMORY};
    const INT32 handle = newHandle(ObjectType::Texture, std::move(block));
    PIXI_AddTextureToFileList(name, handle);
    return PIXCACHE{std::move(file), handle, length};
}

UINT32 nextAddress(const PIXCACHE& stream) { return addressOf(stream.objectHandle, ObjectType::Texture) + stream.sent; }

// False once there is nothing left to send.
bool sendPiece(PIXCACHE& stream, std::span<UINT8> buffer) {
    const std::size_t wanted = std::min<std::size_t>(buffer.size(), stream.length - stream.sent);
    const std::size_t size = stream.fileHandle.read(buffer.first(wanted));
    if (size == 0) return false;
    upload(nextAddress(stream), buffer.first(size));
    stream.sent += size;
    return true;
}

UINT32 log2Of(UINT32 side) { return std::bit_width(side) - 1; }

// That of a texture with a single map.
pc::Bytes emptyTextureHeader(UINT32 width, UINT32 height, bool sixteenBit) {
    using namespace reg::kernel::texture;
    constexpr INT32 kMaps = 1;
    constexpr UINT32 kFirstMap = kMapOffsets + kMaps * sizeof(UINT32);
    constexpr int kMapSizeShift = 5;
    const UINT32 logWidth = log2Of(width), logHeight = log2Of(height);
    pc::ByteWriter out(std::endian::big);
    out.u32(sixteenBit ? Texels16 : Texels32).u32(kMaps - 2).u32(logWidth).u32(logHeight).u32(kFirstMap);
    out.u32(logWidth << kMapSizeShift).u32(logHeight << kMapSizeShift).u32(logWidth + 2);
    return out.bytes();
}

// The listings number the nodes from 1, with 0 for none.
void printLinks(std::size_t node, std::size_t count) {
    pc::print("%08lx : Prev = %08lx\n", node, node - 1);
    pc::print("           Next = %08lx\n", node < count ? node + 1 : 0);
}

}  // namespace

INT32 PIX_LoadTexture(const CHAR* name) {
    if (const INT32 handle = PIXI_IsTextureInFileList(name); handle != kNotListed) return handle;
    auto stream = openTexture(name);
    if (!stream) return stream.error();
    pc::Bytes payload(stream->length);
    sendPiece(*stream, payload);
    if (stream->sent == stream->length) return stream->objectHandle;
    PIX_DeleteTexture(stream->objectHandle);
    return PIX_ERR_FILE_FORMAT;
}

INT32 PIX_CacheTexture(const CHAR* name) {
    if (const INT32 handle = PIXI_IsTextureInFileList(name); handle != kNotListed) return handle;
    auto stream = openTexture(name);
    if (!stream) return stream.error();
    PIXI_AddEntryToCache(std::move(stream->fileHandle), stream->objectHandle, stream->length);
    return stream->objectHandle;
}

INT32 PIX_CacheHandler() {
    std::list<PIXCACHE>& queue = internal().cacheList;
    if (queue.empty()) return PIX_OK;

    // The files share the buffer, in whole halfwords so that each piece starts at an even address.
    const std::size_t halfwords = std::max<std::size_t>(config().cacheBufferSize / queue.size() / 2, 1);
    internal().cacheBuffer.resize(halfwords * 2);
    for (auto stream = queue.begin(); stream != queue.end();) {
        stream = sendPiece(*stream, internal().cacheBuffer) ? std::next(stream) : queue.erase(stream);
    }
    return PIX_OK;
}

INT32 PIX_GetCacheStatus(INT32 objectHandle) {
    return std::ranges::count(internal().cacheList, objectHandle, &PIXCACHE::objectHandle);
}

INT32 PIX_AllocTexture(UINT16 xsize, UINT16 ysize, UINT16 mode) {
    const UINT32 width = std::max<UINT32>(xsize, 1), height = std::max<UINT32>(ysize, 1);
    const pc::Bytes header = emptyTextureHeader(width, height, mode != 0);
    const std::uint64_t texelSize = mode != 0 ? sizeof(UINT16) : sizeof(UINT32);
    BoardBlock block(paddedSize(header.size() + texelSize * width * height));
    if (!block) return PIX_ERR_BOARD_MEMORY;
    upload(block.address(), header);
    return newHandle(ObjectType::Texture, std::move(block));
}

INT32 PIX_DeleteTexture(INT32 handle) {
    if (!findObject(handle, ObjectType::Texture)) return PIX_ERR_OBJECT_TYPE;
    if (const INT32 error = PIXI_RemoveTextureFromFileList(handle)) return error;
    internal().cacheList.remove_if([&](const PIXCACHE& stream) { return stream.objectHandle == handle; });
    return deleteObject(handle, ObjectType::Texture);
}

INT32 PIXI_IsTextureInFileList(std::string_view filename) {
    for (const PIXTEXTURELIST& entry : internal().textureList) {
        if (pc::equalsIgnoringCase(entry.filename, filename)) return entry.handle;
    }
    return kNotListed;
}

VOID PIXI_AddTextureToFileList(std::string_view filename, INT32 handle) {
    internal().textureList.push_front({std::string(filename), handle});
}

INT32 PIXI_RemoveTextureFromFileList(INT32 handle) {
    const auto removed = internal().textureList.remove_if([&](const PIXTEXTURELIST& e) { return e.handle == handle; });
    return removed ? PIX_OK : PIX_ERR_ARGUMENT;
}

VOID PIXI_AddEntryToCache(pc::File fileHandle, INT32 objectHandle, UINT32 length) {
    internal().cacheList.push_front({std::move(fileHandle), objectHandle, length});
}

VOID PIXI_PrintTextureFileList() {
    for (std::size_t node = 1; const PIXTEXTURELIST& entry : internal().textureList) {
        printLinks(node++, internal().textureList.size());
        pc::print("           Name %s\n", entry.filename);
        pc::print("           Handle = %ld\n\n", entry.handle);
    }
}

VOID PIXI_PrintCacheList() {
    for (std::size_t node = 1; const PIXCACHE& stream : internal().cacheList) {
        printLinks(node, internal().cacheList.size());
        pc::print("           File   Handle = %ld\n", node++);
        pc::print("           Object Handle = %ld\n\n", stream.objectHandle);
        pc::print("           Pix Address   = %ld\n", nextAddress(stream));
    }
}
