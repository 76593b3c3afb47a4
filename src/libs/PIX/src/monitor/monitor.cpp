// The board monitor's command loop, and the commands that need no card.
#include <algorithm>

#include "link/card.h"
#include "monitor/session.h"
#include "pc/scan.h"
#include "pc/text.h"
#include "pix.h"

namespace pix::monitor {
namespace {

Memory memory;

Command help;

void quit(Session& session, Arguments) { session.finished = true; }

void togglePrinter(Session& session, Arguments) {
    session.printer = session.printer ? pc::File() : pc::File("PRN", pc::Access::Append, pc::Content::Text);
}

bool hasOneArgument(Session& session, Arguments arguments) {
    if (arguments.size() != 1) session.write(kWrongArgumentCount);
    return arguments.size() == 1;
}

void openLog(Session& session, Arguments arguments) {
    if (session.logFile) return session.print("ERROR : File currently open.\n");
    if (!hasOneArgument(session, arguments)) return;
    session.logFile = pc::File(arguments[0], pc::Access::Write, pc::Content::Text);
    if (!session.logFile) session.print("ERROR : Could not open file %s\n", arguments[0]);
}

void closeLog(Session& session, Arguments) {
    if (!session.logFile) return session.print("ERROR : No File currently opened.\n");
    session.logFile = {};
}

void integerToFloat(Session& session, Arguments arguments) {
    if (!hasOneArgument(session, arguments)) return;
    const UINT32 bits = session.valueOf(arguments[0]);
    session.print("\nInteger 0x%08lX : %f Float\n\n", bits, std::bit_cast<FLOAT32>(bits));
}

void floatToInteger(Session& session, Arguments arguments) {
    if (!hasOneArgument(session, arguments)) return;
    const auto value = static_cast<FLOAT32>(pc::Scanner(arguments[0]).real().value_or(0));
    session.print("\nFloat %f : 0x%08lX Integer\n\n", value, std::bit_cast<UINT32>(value));
}

void convert(Session& session, Arguments arguments) {
    if (!hasOneArgument(session, arguments)) return;
    const UINT32 value = session.valueOf(arguments[0]);
    session.print("\nDec : %ld, Hex : 0x%lX\n\n", value, value);
}

struct DebugToken {
    std::string_view usage;  // its first word is the command
    std::string_view purpose;
    Command* handler;

    std::string_view token() const { return usage.substr(0, usage.find(' ')); }
};

constexpr DebugToken debugTokens[] = {
    {"Help", "This help screen", help},
    {"Quit", "Quit monitor", quit},
    {"ACT", "List active processor cards", listCards},
    {"SB addr", "Select processor card", selectCard},
    {"DB addr [addr/size]", "Display a block of bytes", dumpBytes},
    {"DW addr [addr/size]", "Display a block of words", dumpWords},
    {"DL addr [addr/size]", "Display a block of longs", dumpLongs},
    {"WB addr value", "Write a byte value", patchByte},
    {"WW addr value", "Write a word value", patchWord},
    {"WL addr value", "Write a long value", patchLong},
    {"LS", "Load symbol table", loadSymbols},
    {"DS", "Display symbols table", listSymbols},
    {"NS addr", "Find nearest symbol", findNearestSymbol},
    {"PRT", "Toggle printer on/off", togglePrinter},
    {"FILE name", "Open file for output", openLog},
    {"CLOSE", "Close file", closeLog},
    {"ITOF intger", "Convert integer to float", integerToFloat},
    {"FTOI float", "Convert float to integer", floatToInteger},
    {"CONV value", "Display value in Dec and Hex", convert},
    {"GR A/B", "Display general registers", showGeneralRegisters},
    {"XR A/B", "Display extended registers", showExtendedRegisters},
    {"CR A/B", "Display control registers", showControlRegisters},
    {"DMOD model", "Display model data", showModel},
    {"DWIN window", "Display window data", showWindow},
    {"DVIEW view", "Display view data", showView},
    {"DLIGHT light", "Display light data", showLight},
    {"DPEN pen", "Display pen data", showPens},
    {"DTEX texture", "Display texture data", showTexture},
};

void help(Session& session, Arguments) {
    session.print("\nPIX88110 Monitor Commands\n\n");
    for (const DebugToken& command : debugTokens) session.print("%-20s - %s\n", command.usage, command.purpose);
    session.print("\n");
}

std::vector<std::string> split(std::string line) {
    std::ranges::replace(line, ',', ' ');
    std::vector<std::string> tokens;
    for (pc::Scanner scanner(line); const auto word = scanner.word();) tokens.emplace_back(*word);
    return tokens;
}

void execute(Session& session, Arguments tokens) {
    if (tokens.empty()) return;
    for (const DebugToken& command : debugTokens) {
        if (pc::equalsIgnoringCase(tokens[0], command.token())) return command.handler(session, tokens.subspan(1));
    }
    session.print("ERROR : Unknown command.\n");
}

void run() {
    Session session(memory);
    session.takeScreen();
    session.print("PIX 88110 Monitor\n");
    help(session, {});
    while (!session.finished) {
        session.print("PixMon> ");
        execute(session, split(session.readLine(memory.history)));
    }
    session.releaseScreen();
}

}  // namespace

UINT32 Session::valueOf(std::string_view token) const {
    if (pc::isDigit(token.front())) return pc::Scanner(token).integer(pc::Scanner::kBaseByPrefix).value_or(0);
    const auto symbol = std::ranges::find(symbols, token, &coff::Symbol::name);
    return symbol == symbols.end() ? 0 : symbol->address;
}

UINT32 Session::readLong(UINT32 address) const { return PIXI_ReadLong(memory.procCard, address); }

FLOAT32 Session::readFloat(UINT32 address) const { return std::bit_cast<FLOAT32>(readLong(address)); }

}  // namespace pix::monitor

INT32 PIX_RunDebugger() {
    pix::monitor::run();
    return PIX_OK;
}

INT32 PIX_Debugger() { return PIX_RunDebugger(); }
