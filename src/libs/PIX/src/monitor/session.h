// One visit to the board monitor, and the commands that can be given in it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "monitor/terminal.h"
#include "pix_config.h"
#include "startup/coff.h"

namespace pix::monitor {

using PIXSYMBOLS = std::vector<coff::Symbol>;  // by ascending address
using Arguments = std::span<const std::string>;

// What is kept from one visit to the next.
struct Memory {
    const PIXPROCCARD* procCard = nullptr;
    bool stopped[2] = {};           // processors A and B, as SB found them
    std::optional<UINT32> oldAddr;  // where the last dump ended
    std::deque<std::string> history;
};

struct Session : Terminal {
    explicit Session(Memory& memory) : memory(memory) {}

    // A number if the token begins with a digit, else a symbol's address; 0 if there is no such symbol.
    UINT32 valueOf(std::string_view token) const;

    // Of the selected card.
    UINT32 readLong(UINT32 address) const;
    FLOAT32 readFloat(UINT32 address) const;

    Memory& memory;
    PIXSYMBOLS symbols;
    bool finished = false;
};

inline constexpr CHAR kNoCardSelected[] = "ERROR : No processor card selected.\n";
inline constexpr CHAR kNoBaseAddress[] = "ERROR : No processor base address set.\n";
inline constexpr CHAR kWrongArgumentCount[] = "ERROR : Incorrect number of parameters.\n";

using Command = void(Session& session, Arguments arguments);

Command selectCard, listCards, showGeneralRegisters, showExtendedRegisters, showControlRegisters;
Command dumpBytes, dumpWords, dumpLongs, patchByte, patchWord, patchLong;
Command loadSymbols, listSymbols, findNearestSymbol;
Command showModel, showWindow, showView, showLight, showPens, showTexture;

}  // namespace pix::monitor
