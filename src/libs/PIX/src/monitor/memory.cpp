// The monitor's commands that show and change board memory.
#include "link/card.h"
#include "monitor/session.h"
#include "pc/console.h"
#include "pc/text.h"

namespace pix::monitor {
namespace {

constexpr UINT32 kDefaultDumpSize = 64;
constexpr UINT32 kBytesALine = 16;

struct Block {
    UINT32 start = 0;
    UINT32 size = kDefaultDumpSize;
};

// From nothing, a start, a start and a size, or a start and a symbol to stop at.
Block blockFrom(const Session& session, Arguments arguments) {
    if (arguments.empty()) return {session.memory.oldAddr.value_or(0)};
    if (arguments.size() > 2) return {};
    const UINT32 start = session.valueOf(arguments[0]);
    if (arguments.size() == 1) return {start};
    const UINT32 second = session.valueOf(arguments[1]);
    if (pc::isDigit(arguments[1].front())) return {start, second};
    return {start, second >= start ? second - start : kDefaultDumpSize};
}

// A byte at an even address is the high half of its word.
int byteShift(UINT32 address) { return address % 2 == 0 ? 8 : 0; }

UINT32 readItem(const Session& session, UINT32 address, UINT32 size) {
    if (size == sizeof(UINT32)) return session.readLong(address);
    const UINT16 word = readWord(*session.memory.procCard, address);
    return size == sizeof(UINT16) ? word : static_cast<UINT8>(word >> byteShift(address));
}

void dump(Session& session, Arguments arguments, UINT32 itemSize) {
    if (!session.memory.procCard) return session.write(kNoCardSelected);
    const Block block = blockFrom(session, arguments);
    const std::uint64_t first = block.start - block.start % itemSize;
    const std::uint64_t end = std::uint64_t{block.start} + block.size;
    const int digits = 2 * itemSize;
    for (std::uint64_t line = first - first % kBytesALine; line < end; line += kBytesALine) {
        std::string text = pc::format("0x%08lX : ", line);
        for (std::uint64_t item = line; item < std::min(line + kBytesALine, end); item += itemSize) {
            text += item < first ? std::string(digits + 1, ' ')
                                 : pc::format("%0*X ", digits, readItem(session, item, itemSize));
        }
        session.print("%s\n", text);
    }
    session.memory.oldAddr = end;
}

struct Patch {
    const PIXPROCCARD& card;
    UINT32 address;
    UINT32 value;
};

std::optional<Patch> patchFrom(Session& session, Arguments arguments) {
    if (!session.memory.procCard) {
        pc::write(kNoBaseAddress);  // to the console, not the monitor's page
    } else if (arguments.size() != 2) {
        session.write(kWrongArgumentCount);
    } else {
        return Patch{*session.memory.procCard, session.valueOf(arguments[0]), session.valueOf(arguments[1])};
    }
    return std::nullopt;
}

}  // namespace

void dumpBytes(Session& session, Arguments arguments) {
    if (!session.memory.procCard) return session.print("%s\n", kNoCardSelected);
    if (arguments.empty() && !session.memory.oldAddr) return session.print("ERROR : Not enough parameters.\n");
    dump(session, arguments, sizeof(UINT8));
}

void dumpWords(Session& session, Arguments arguments) { dump(session, arguments, sizeof(UINT16)); }

void dumpLongs(Session& session, Arguments arguments) { dump(session, arguments, sizeof(UINT32)); }

void patchByte(Session& session, Arguments arguments) {
    const auto patch = patchFrom(session, arguments);
    if (!patch) return;
    const int shift = byteShift(patch->address);
    const UINT16 otherHalf = readWord(patch->card, patch->address) & ~(UINT8_MAX << shift);
    writeWord(patch->card, patch->address, otherHalf | (patch->value & UINT8_MAX) << shift);
}

void patchWord(Session& session, Arguments arguments) {
    if (const auto patch = patchFrom(session, arguments)) writeWord(patch->card, patch->address, patch->value);
}

void patchLong(Session& session, Arguments arguments) {
    const auto patch = patchFrom(session, arguments);
    if (!patch) return;
    pc::print("addr   : 0x%08X\n", patch->address);  // these three to the console, not the monitor's page
    pc::print("hiword : 0x%04X\n", patch->value >> 16);
    pc::print("loword : 0x%04X\n", patch->value & UINT16_MAX);
    writeLong(patch->card, patch->address, patch->value);
}

}  // namespace pix::monitor
