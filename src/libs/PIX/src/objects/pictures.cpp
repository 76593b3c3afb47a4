// Loading bitmaps, font sheets and backdrops.
#include "link/channel_io.h"
#include "objects/handles.h"
#include "objects/targa.h"
#include "pix.h"

using namespace pix;
namespace layout = reg::kernel::bitmap;
namespace proc = reg::processor_card;

namespace {

constexpr INT32 kShortFile = PIX_ERR_HOST_MEMORY;  // as callers know it

struct BoardHeader {
    layout::Type type;
    UINT32 width;
    UINT32 height;
    UINT32 rowBytes;
};

bool isTrueColour(UINT16 format) { return format == PIX_FORMAT_TGA || format == PIX_FORMAT_VST; }

std::optional<layout::Type> bitmapType(UINT32 depth) {
    switch (depth) {
        case 32: return layout::Colour32;
        case 16: return layout::Colour16;
        case 4: return layout::TwoBit;  // a Targa header knows no depth of 2
        case 1: return layout::OneBit;
        default: return std::nullopt;
    }
}

std::optional<pc::Bytes> firstBytes(pc::Bytes bytes, std::size_t count) {
    if (bytes.size() < count) return std::nullopt;
    bytes.resize(count);
    return bytes;
}

INT32 store(ObjectType type, const BoardHeader& header, const std::optional<pc::Bytes>& pixels) {
    if (header.rowBytes > UINT16_MAX) return PIX_ERR_FILE_FORMAT;
    if (!pixels) return kShortFile;
    const std::size_t size = layout::kPixels + pixels->size();
    BoardBlock block(type == ObjectType::Font ? size : paddedSize(size));  // a sheet is whole longs already
    if (!block) return PIX_ERR_BOARD_MEMORY;

    pc::ByteWriter out(std::endian::big);
    out.u16(header.type).u16(header.width).u16(header.height).u16(header.rowBytes);
    out.zeros(layout::kPixels - out.size()).append(*pixels);
    upload(block.address(), out.bytes());
    return newHandle(type, std::move(block));
}

bool fitsBackdrop(const Targa& image) {
    const bool knownWidth = image.width == proc::kNarrowStride || image.width == proc::kNarrowStride / 2;
    return knownWidth && image.rowBytes() * image.height <= proc::kBackdropSize;
}

}  // namespace

INT32 PIX_LoadBitmap(const CHAR* name, UINT16 format) {
    if (format > PIX_FORMAT_2BIT) return PIX_ERR_UNKNOWN_FORMAT;
    const auto image = readTarga(name);
    if (!image) return image.error();
    const auto type = bitmapType(image->depth);
    if (!type) return PIX_ERR_FILE_FORMAT;

    BoardHeader header{*type, image->width, image->height, image->rowBytes()};
    if (isTrueColour(format)) return store(ObjectType::Bitmap, header, image->boardPixels());

    const UINT32 pixelsAByte = format == PIX_FORMAT_1BIT ? 8 : 4;
    header.rowBytes = image->width / pixelsAByte;
    return store(ObjectType::Bitmap, header, firstBytes(image->data, header.rowBytes * header.height));
}

INT32 PIX_LoadFont(const CHAR* name, UINT16 format) {
    if (!isTrueColour(format)) return PIX_ERR_UNKNOWN_FORMAT;
    const auto sheet = readTarga(name);
    if (!sheet) return sheet.error();
    if (sheet->depth != 32 && sheet->depth != 16) return PIX_ERR_FILE_FORMAT;
    if (sheet->width % layout::kFontColumns != 0 || sheet->height % layout::kFontRows != 0) return PIX_ERR_FILE_OPEN;

    const BoardHeader header{sheet->depth == 32 ? layout::Font32 : layout::Font16, sheet->width / layout::kFontColumns,
                             sheet->height / layout::kFontRows, sheet->rowBytes()};
    return store(ObjectType::Font, header, sheet->boardPixels());
}

INT32 PIX_LoadBackdrop(const CHAR* name, UINT16 format, UINT16 slot) {
    if (!isTrueColour(format)) return PIX_ERR_UNKNOWN_FORMAT;
    if (slot >= proc::kBackdropSlots) return PIX_ERR_BACKDROP_SLOT;
    const auto image = readTarga(name);
    if (!image) return image.error();
    if (image->depth != 32) return PIX_ERR_FILE_FORMAT;
    if (!fitsBackdrop(*image)) return PIX_ERR_BACKDROP_SIZE;

    const auto pixels = image->boardPixels();
    if (!pixels) return kShortFile;
    upload(proc::backdropAddress(slot), *pixels);
    return slot;
}

INT32 PIX_DeleteBitmap(INT32 handle) { return deleteObject(handle, ObjectType::Bitmap); }

INT32 PIX_DeleteFont(INT32 handle) { return deleteObject(handle, ObjectType::Font); }
