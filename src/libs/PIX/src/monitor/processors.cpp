// The monitor's commands about cards and their processors.
#include "config/config.h"
#include "link/card.h"
#include "monitor/session.h"
#include "pc/console.h"
#include "pc/text.h"

namespace pix::monitor {
namespace {

struct Processor {
    const CHAR* name;
    UINT32 exceptionWord;
    UINT32 savedRegistersWord;
};
constexpr Processor kProcessors[] = {
    {"A", proc::ExceptionA, proc::SavedRegistersA},
    {"B", proc::ExceptionB, proc::SavedRegistersB},
};

constexpr UINT32 kRegisterSize = 4;
constexpr UINT32 kRegisterRows = 16;  // of the general and extended registers, in two columns

// clang-format off
constexpr std::string_view crText[64] = {
    "PID ", "PSR ", "EPSR", "",     "EXIP", "ENIP", "",     "VBR ",
    "",     "",     "",     "",     "",     "",     "intr", "intr",
    "SR0 ", "SR1 ", "SR2 ", "SR3 ", "SR4 ", "",     "",     "",
    "",     "ICMD", "ICTL", "ISAR", "ISAP", "IUAP", "IIR ", "IBP ",
    "IPPU", "IPPL", "ISR ", "ILAR", "IPAR", "",     "",     "",
    "DCMD", "DCTL", "DSAR", "DSAP", "DUAP", "DIR ", "DBP ", "DPPU",
    "DPPL", "DSR ", "DLAR", "DPAR",
};
// clang-format on

const PIXPROCCARD* cardAt(UINT32 port) {
    const PIXPROCCARD* found = nullptr;
    forEachCard(PIX_ALL_CHANNELS, [&](const PIXPROCCARD& card) {
        if (card.ioAddr == port) found = &card;
    });
    return found;
}

// That of the first card of the highest active channel.
UINT32 defaultPort() {
    const UINT32 channels = config().activeChannels;
    return channels ? config().channel[std::bit_width(channels) - 1].procCard[0].ioAddr : 0;
}

// Where the stopped processor that the arguments name has saved its registers. Says why if there is none.
std::optional<UINT32> saveArea(Session& session, Arguments arguments) {
    if (!session.memory.procCard) {
        session.write(kNoCardSelected);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < std::size(kProcessors); ++i) {
        if (arguments.size() != 1 || !pc::equalsIgnoringCase(arguments[0], kProcessors[i].name)) continue;
        if (session.memory.stopped[i]) return session.readLong(kProcessors[i].savedRegistersWord);
        session.print("ERROR : Processor %s is still running.\n", kProcessors[i].name);
        return std::nullopt;
    }
    pc::print("ERROR : Illegal parameter\n");  // to the console, not the monitor's page
    return std::nullopt;
}

UINT32 readRegister(const Session& session, UINT32 bank, UINT32 number) {
    return session.readLong(bank + number * kRegisterSize);
}

std::string controlRegister(const Session& session, UINT32 bank, UINT32 number) {
    if (crText[number].empty()) return pc::format("cr%-2d : ..........        ", number);
    return pc::format("cr%-2d : 0x%08lX %4s   ", number, readRegister(session, bank, number), crText[number]);
}

}  // namespace

void selectCard(Session& session, Arguments arguments) {
    const UINT32 port = arguments.empty() ? defaultPort() : session.valueOf(arguments[0]);
    if (const PIXPROCCARD* found = cardAt(port)) session.memory.procCard = found;
    const PIXPROCCARD* card = session.memory.procCard;
    if (!card) return session.print("ERROR : Could not find processor card at 0x%lX.\n", port);

    session.print("\nChannel : %ld   Board : %ld    Addr : 0x%lX\n\n", card->channel + 1, card->id, card->ioAddr);
    for (std::size_t i = 0; i < std::size(kProcessors); ++i) {
        const UINT32 exception = session.readLong(kProcessors[i].exceptionWord);
        session.memory.stopped[i] = exception != proc::NoException;
        if (session.memory.stopped[i]) {
            session.print("Processor %s : !!! Exception %d !!!\n", kProcessors[i].name, exception);
        } else {
            session.print("Processor %s : STILL RUNNING\n", kProcessors[i].name);
        }
    }
}

void listCards(Session& session, Arguments) {
    if (!config().activeChannels) return session.print("ERROR : No channels are active.\n");
    for (const UINT32 index : bitsOf(config().activeChannels)) {
        session.print("Channel %d\n", index + 1);
        for (const PIXPROCCARD& card : cardsOf(index)) {
            session.print("    proc %2d : 0x%04x%s\n", card.id, card.ioAddr,
                          &card == session.memory.procCard ? " *" : "");
        }
    }
}

void showGeneralRegisters(Session& session, Arguments arguments) {
    const auto area = saveArea(session, arguments);
    if (!area) return;
    const UINT32 bank = *area + proc::saved::kGeneral;
    for (UINT32 left = 0, right = kRegisterRows; left < kRegisterRows; ++left, ++right) {
        session.print("r%-2i : 0x%08lX    r%-2i : 0x%08lX \n", left, readRegister(session, bank, left), right,
                      readRegister(session, bank, right));
    }
}

void showExtendedRegisters(Session& session, Arguments arguments) {
    const auto area = saveArea(session, arguments);
    if (!area) return;
    const auto describe = [&](UINT32 number) {
        const UINT32 bits = readRegister(session, *area + proc::saved::kExtended, number);
        return pc::format("x%-2i : 0x%08lX (%16f)", number, bits, std::bit_cast<FLOAT32>(bits));
    };
    for (UINT32 row = 0; row < kRegisterRows; ++row) {
        session.print("%s   %s\n", describe(row), describe(row + kRegisterRows));
    }
}

void showControlRegisters(Session& session, Arguments arguments) {
    const auto area = saveArea(session, arguments);
    if (!area) return;
    constexpr UINT32 kRows = std::size(crText) / 2;
    const UINT32 bank = *area + proc::saved::kControl;
    for (UINT32 row = 0; row < kRows; ++row) {
        session.print("%s%s\n", controlRegister(session, bank, row), controlRegister(session, bank, row + kRows));
    }
}

}  // namespace pix::monitor
