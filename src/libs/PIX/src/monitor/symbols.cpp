// The monitor's commands about the kernels' symbols.
#include <algorithm>

#include "monitor/session.h"
#include "pc/console.h"
#include "startup/kernel_loader.h"

namespace pix::monitor {
namespace {

constexpr CHAR kNoSymbolsLoaded[] = "ERROR : No symbols loaded.\n";

void addSymbols(Session& session, const std::string& fileName) {
    const auto file = pc::readFile(fileName);
    if (!file) return pc::print("ERROR : Could not open %s\n", fileName);  // to the console, not the monitor's page
    const PIXFILHDR header = coff::readFileHeader(*file);
    if (header.f_magic != coff::kMagic) return session.print("ERROR : %s magic number.\n", fileName);
    if (header.f_flags & coff::kNoSymbols) return session.print("ERROR : %s does not contain symbol data.\n", fileName);
    std::ranges::move(coff::readSymbols(*file), std::back_inserter(session.symbols));
}

}  // namespace

void loadSymbols(Session& session, Arguments) {
    if (!session.symbols.empty()) return session.print("ERROR : Symbols already loaded.\n");
    for (const PixProcessor processor : {PIXI_PROCESSOR_A, PIXI_PROCESSOR_B}) {
        addSymbols(session, kernelFileName(processor));
    }
    std::ranges::stable_sort(session.symbols, {}, &coff::Symbol::address);
    session.print("\nLoaded %ld symbols.\n\n", session.symbols.size());
}

void listSymbols(Session& session, Arguments) {
    const PIXSYMBOLS& symbols = session.symbols;
    if (symbols.empty()) return session.write(kNoSymbolsLoaded);
    const std::size_t rows = (symbols.size() + 1) / 2;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t i = row; i < symbols.size(); i += rows) {
            session.print("0x%08lX : %-20s", symbols[i].address, symbols[i].name);
        }
        session.print("\n");
    }
}

void findNearestSymbol(Session& session, Arguments arguments) {
    if (session.symbols.empty()) return session.write(kNoSymbolsLoaded);
    if (arguments.size() != 1) return session.write(kWrongArgumentCount);
    const UINT32 address = session.valueOf(arguments[0]);
    const auto above = std::ranges::upper_bound(session.symbols, address, {}, &coff::Symbol::address);
    if (above == session.symbols.begin()) return session.print("ERROR : No symbol at or below 0x%08lX.\n", address);
    const coff::Symbol& symbol = *std::prev(above);
    session.print("\n%s at 0x%08lX, offset 0x%08lX\n\n", symbol.name, symbol.address, address - symbol.address);
}

}  // namespace pix::monitor
