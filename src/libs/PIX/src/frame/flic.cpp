// The FLIC player. It stays a frame ahead: showing one frame reads the next into the buffer.
#include <algorithm>
#include <optional>

#include "config/config.h"
#include "link/card.h"
#include "link/channel_io.h"
#include "link/fifo.h"
#include "objects/handles.h"
#include "pc/file.h"
#include "pc/memory.h"
#include "pc/timing.h"
#include "pix.h"

using namespace pix;
namespace proc = reg::processor_card;

namespace {

constexpr std::size_t kFileHeaderSize = 128;
constexpr std::size_t kMagicOffset = 4;
constexpr std::size_t kSpeedOffset = 16;
constexpr UINT16 kFliMagic = 0xAF11;
constexpr UINT16 kFlcMagic = 0xAF12;

// The kernels draw no picture wider or taller than this.
constexpr UINT16 kLargestSide = reg::kernel::kFlicLargestSide;

constexpr UINT32 kChunkHeaderSize = 16;
constexpr UINT16 kFrameChunk = 0xF1FA;
constexpr UINT32 kLargestFrame = proc::kFlicFrameEnd - proc::kFlicFrame - 1;
static_assert(kLargestFrame <= PIX_FLIC_BUFFER_SIZE);

// On a PC with one of these BIOSes, the file's speed is cut to a tenth.
constexpr std::string_view kSlowBiosDates[] = {"11/11/92"};
constexpr UINT32 kSlowDivisor = 10;

constexpr INT32 kFliSpeedScale = 10;
constexpr INT32 kFliTickDelay = 7;       // milliseconds waited for each 1/70 s
constexpr INT32 kFlcFrameOverhead = 20;  // milliseconds allowed for showing a frame

struct ChunkHeader {
    UINT32 size = kChunkHeaderSize;
    UINT16 type = 0;
    UINT16 subChunks = 0;
};

struct Player {
    pc::File file;
    UINT16 magic, frames, width, height;
    UINT32 speed;
    INT32 dest;
    pc::Bytes ownBuffer;
    UINT8* buffer;
    UINT32 nextFrame = 1;
    ChunkHeader buffered;  // the last frame read without error
};

std::optional<Player> player;

bool hasSlowBios() {
    UINT8 date[kSlowBiosDates[0].size()];
    pc::peekBlock(pc::kRomDateAddress, date);
    return std::ranges::count(kSlowBiosDates, pc::charactersOf(date)) != 0;
}

void sendReset() { send(Opcode::FlicFrame).longs(UINT32{reg::kernel::FlicReset}); }

// Worked out for each frame, since a compaction may move the object.
UINT32 boardDestination(INT32 dest) {
    const INT32 kind = dest & reg::kernel::kFlicKindBits;
    if (kind != PIX_FLIC_BITMAP && kind != PIX_FLIC_TEXTURE) return dest;
    const INT32 handle = dest & ~kind;
    return kind | addressOf(handle, kind == PIX_FLIC_BITMAP ? ObjectType::Bitmap : ObjectType::Texture);
}

// In milliseconds, cut to signed 16 bits, and at least 1: a speed below the overhead gives 1.
INT32 frameDelay() {
    const UINT32 delay =
        player->magic == kFlcMagic ? player->speed - kFlcFrameOverhead : (player->speed - 1) * kFliTickDelay;
    return std::max<INT16>(static_cast<INT16>(delay), 1);
}

// Nothing unless the whole chunk lies within the file, or is a frame too large to be read anyway.
std::optional<ChunkHeader> readChunkHeader(pc::File& file) {
    const std::int64_t room = file.size() - file.position();
    UINT8 bytes[kChunkHeaderSize];
    if (file.read(bytes) != sizeof bytes) return std::nullopt;
    pc::ByteReader in(bytes);
    const ChunkHeader header{in.u32(), in.u16(), in.u16()};
    const bool refusedAnyway = header.type == kFrameChunk && header.size > kLargestFrame;
    if (header.size < kChunkHeaderSize || (header.size > room && !refusedAnyway)) return std::nullopt;
    return header;
}

INT32 readNextFrameChunk() {
    pc::File& file = player->file;
    while (const auto chunk = readChunkHeader(file)) {
        const UINT32 dataSize = chunk->size - kChunkHeaderSize;
        if (chunk->type == kFrameChunk && chunk->size <= kLargestFrame) {
            if (file.read({player->buffer, dataSize}) != dataSize) break;
            player->buffered = *chunk;
            return PIX_OK;
        }
        file.seek(file.position() + dataSize);
        if (chunk->type == kFrameChunk) return PIX_ERR_FLIC_CHUNK_SIZE;
    }
    return PIX_ERR_FLIC_INVALID;
}

INT32 PIXI_ReadFlicFrame(PIXFLICINFO* info) {
    if (player->nextFrame > player->frames) {
        if (!player->file.seek(kFileHeaderSize)) return PIX_ERR_FLIC_INVALID;
        player->nextFrame = 1;
        ++info->loopCount;
    }
    info->frame = player->nextFrame++;
    return readNextFrameChunk();
}

INT32 readFileHeader(Player& p) {
    UINT8 bytes[kFileHeaderSize];
    if (p.file.read(bytes) != sizeof bytes) return PIX_ERR_FLIC_FORMAT;
    pc::ByteReader in(bytes);
    in.seek(kMagicOffset);
    for (UINT16* field : {&p.magic, &p.frames, &p.width, &p.height}) *field = in.u16();
    in.seek(kSpeedOffset);
    p.speed = in.u32();
    if (p.magic != kFliMagic && p.magic != kFlcMagic) return PIX_ERR_FLIC_FORMAT;
    return p.width > kLargestSide || p.height > kLargestSide ? PIX_ERR_FLIC_SIZE : PIX_OK;
}

INT32 start(const CHAR* name, PIXFLICINFO* info, UINT8* buffer) {
    Player& p = *player;
    p.file = pc::File(name, pc::Access::Read);
    if (!p.file) return PIX_ERR_FLIC_OPEN;
    if (const INT32 error = readFileHeader(p)) return error;
    p.speed = std::max(info->realSpeed ? p.speed : p.speed / kSlowDivisor, 1u);
    if (!buffer) p.ownBuffer.resize(PIX_FLIC_BUFFER_SIZE);
    p.buffer = buffer ? buffer : p.ownBuffer.data();

    info->width = p.width;
    info->height = p.height;
    info->speed = p.magic == kFliMagic ? p.speed * kFliSpeedScale : p.speed;
    info->loopCount = 0;
    return PIXI_ReadFlicFrame(info);
}

VOID PIXI_FlicUnmapBoardMemory() { PIXI_DisableChannelMemory(PIX_ALL_CHANNELS); }

VOID PIXI_FlicMapBoardMemory(UINT32 channel) {
    PIXI_FlicUnmapBoardMemory();
    PIXI_SetChannelPage(channel, proc::kFlicFrame);
    PIXI_EnableChannelMemory(channel);
}

bool anyProcessorStopped() {
    bool stopped = false;
    forEachCard(PIX_ALL_CHANNELS, [&](const PIXPROCCARD& card) {
        for (const UINT32 word : {proc::ExceptionA, proc::ExceptionB}) stopped |= PIXI_ReadLong(&card, word) != 0;
    });
    return stopped;
}

// A kernel that refuses a frame stops until its exception words are cleared, and then takes commands again.
void resumeProcessors() {
    forEachCard(PIX_ALL_CHANNELS, [](const PIXPROCCARD& card) {
        for (const UINT32 word : {proc::ExceptionA, proc::ExceptionB}) writeLong(card, word, proc::NoException);
    });
}

}  // namespace

INT32 PIX_OpenFlic(const CHAR* file, INT32 dest, PIXFLICINFO* info, UINT8* buffer) {
    info->realSpeed = !hasSlowBios();
    if (player) return PIX_ERR_FLIC_ACTIVE;
    sendReset();
    player = Player{.dest = dest};
    const INT32 result = start(file, info, buffer);
    if (result != PIX_OK) player.reset();
    return result;
}

INT32 PIX_ShowFlicFrame(INT16 x, INT16 y, VBOOL wait, PIXFLICINFO* info) {
    if (!player) return PIX_ERR_FLIC_INACTIVE;
    PIXI_FlicMapBoardMemory(PIX_ALL_CHANNELS);
    upload(proc::kFlicFrame, {player->buffer, player->buffered.size - kChunkHeaderSize});
    PIXI_FlicUnmapBoardMemory();
    const bool runningBefore = !anyProcessorStopped();  // a fault of something else is left for the program to see
    sendPaced(Opcode::FlicFrame)
        .longs(boardDestination(player->dest))
        .words(player->width, player->height, y, x, player->buffered.subChunks);
    if (runningBefore && anyProcessorStopped()) {
        resumeProcessors();
        PIX_CloseFlic();
        return PIX_ERR_FLIC_FRAME;
    }

    const INT32 delay = frameDelay();
    if (wait) pc::delay(delay);
    if (const INT32 error = PIXI_ReadFlicFrame(info)) return error;
    return delay;
}

INT32 PIX_CloseFlic() {
    if (player) sendReset();
    player.reset();
    return PIX_OK;
}
