#include "objects/model_blocks.h"

#include <cmath>
#include <memory>

#include "objects/model_sinks.h"
#include "pc/console.h"
#include "pix_errors.h"

namespace {

constexpr FLOAT32 kSmallestFloat = 1e-16f;

struct PIXIMBINOPTIONS {
    UINT32 destination = PIXI_MBIN_BOARDS;
    std::string fileName;
};

PIXIMBINOPTIONS options;
std::string srcPath;
std::unique_ptr<pix::ModelSink> sink;  // of the model under way
INT32 modelError = PIX_OK;

INT32 step(auto action) {
    if (!sink) return PIX_ERR_ARGUMENT;
    if (modelError == PIX_OK) modelError = action();
    return modelError;
}

INT32 illegalDestination() {
    pc::print("Illegal binary destination\n");
    return PIX_ERR_ARGUMENT;
}

INT32 writeBits(UINT32 bits, std::endian order) {
    pc::ByteWriter out(order);
    out.u32(bits);
    return PIXI_MBIN_LoadBlockData(out.bytes().data(), out.size());
}

}  // namespace

VOID PIXI_MBIN_SetBinaryDestination(UINT32 destination) { options.destination = destination; }

VOID PIXI_MBIN_SetBinaryFileName(std::string_view fileName) { options.fileName = fileName; }

VOID PIXI_MBIN_SetBinarySourcePath(std::string_view path) { srcPath = path; }

INT32 PIXI_MBIN_StartLoadModel() {
    modelError = PIX_OK;
    switch (options.destination) {
        case PIXI_MBIN_FILE: sink = pix::makeFileSink(options.fileName); break;
        case PIXI_MBIN_BOARDS: sink = pix::makeBoardSink(srcPath); break;
        default: sink.reset(); return illegalDestination();
    }
    return step([] { return sink->start(); });
}

INT32 PIXI_MBIN_StartLoadBlock(UINT32 blockType, UINT32 size) {
    return step([&] { return sink->startBlock(blockType, size); });
}

INT32 PIXI_MBIN_LoadBlockData(const UINT8* buffer, UINT32 nBytes) {
    return step([&] { return sink->write({buffer, nBytes}); });
}

INT32 PIXI_MBIN_FinishLoadBlock() {
    return step([] { return sink->finishBlock(); });
}

INT32 PIXI_MBIN_FinishLoadModel() {
    if (!sink) return illegalDestination();
    const auto finished = std::move(sink);
    const INT32 result = modelError ? modelError : finished->finish();
    if (result < 0) finished->abandon();
    return result;
}

INT32 PIXI_MBIN_writeLong(INT32 value) { return writeBits(value, std::endian::big); }

INT32 PIXI_MBIN_writeFloat(FLOAT32 value) {
    return PIXI_MBIN_writeLong(std::abs(value) < kSmallestFloat ? 0 : std::bit_cast<INT32>(value));
}

INT32 PIXI_MBIN_writeLongLE(INT32 value) { return writeBits(value, std::endian::little); }

INT32 PIXI_MBIN_writeFloatLE(FLOAT32 value) { return PIXI_MBIN_writeLongLE(std::bit_cast<INT32>(value)); }

INT32 PIXI_MBIN_writeBlock(const UINT8* buffer, UINT32 nBytes) { return PIXI_MBIN_LoadBlockData(buffer, nBytes); }
