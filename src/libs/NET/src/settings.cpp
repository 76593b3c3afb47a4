#include "settings.h"

#include <string>

#include "kob.h"
#include "log.h"
#include "misc_file.h"
#include "pc/scan.h"
#include "pc/text.h"

namespace net {
namespace {

// Addresses are hexadecimal with or without "0x", which is why the typed reads are not used.
constexpr struct NumberKey {
    const CHAR* name;
    INT32 Settings::*value;
    int base;
    INT32 fallback;
    const CHAR* complaint;
} kNumberKeys[] = {
    {"io_address", &Settings::NetworkPort, 16, 0x280, "io address in config file is invalid !\n\n"},
    {"mem_address", &Settings::NetworkRam, 16, 0, "Mem address in config file is invalid !\n\n"},
    {"irq", &Settings::NetworkIRQ, 10, 5, "IRQ number in config file is invalid !\n"},
};

// Nothing at the end of the line.
std::optional<std::string> nextOnLine(pc::File* file) {
    CHAR token[FILE_TOKEN_SIZE];
    if (FILE_GetToken(file, token) != 0) return std::nullopt;
    return token;
}

void readNumber(pc::File* file, const NumberKey& key, Settings& settings) {
    const auto text = nextOnLine(file);
    if (!text) return;
    const auto number = pc::Scanner(*text).integer(key.base);
    settings.*key.value = number.value_or(key.fallback);
    if (!number) NETI_LogIt("%s", key.complaint);
}

void readKey(pc::File* file, const CHAR* key, Settings& settings) {
    for (const NumberKey& known : kNumberKeys) {
        if (pc::equalsIgnoringCase(key, known.name)) return readNumber(file, known, settings);
    }
    if (pc::equalsIgnoringCase(key, "mode")) {
        settings.eightBit = pc::equalsIgnoringCase(nextOnLine(file).value_or(""), "8bit");
        return;
    }
    if (KOB_CheckKeyword("NET", key) != 0) NETI_LogIt("Keyword %s found but NOT recognised\n", key);
    while (nextOnLine(file)) {
    }
}

// Unlike the other libraries' headers, this one must be in capitals.
bool findSection(pc::File* file) {
    CHAR token[FILE_TOKEN_SIZE];
    while (FILE_GetToken(file, token) == 0) {
        if (std::string_view(token) == "[NET]") return true;
    }
    return false;
}

std::optional<Settings> readSection(pc::File* file) {
    if (!findSection(file)) {
        NETI_LogIt("\nNo [NET] section in the config.qrc\n\n");
        return std::nullopt;
    }
    FILE_GetNewLines(file, TRUE);
    Settings settings;
    CHAR token[FILE_TOKEN_SIZE];
    for (INT32 status; (status = FILE_GetToken(file, token)) >= 0 && token[0] != '[';) {
        if (status != FILE_NEWLINE) readKey(file, token, settings);
    }
    NETI_LogIt("Network IO address  %x\n", settings.NetworkPort);
    NETI_LogIt("Network Mem address %x\n", settings.NetworkRam);
    NETI_LogIt("Network IRQ %d\n", settings.NetworkIRQ);
    return settings;
}

}  // namespace

std::optional<Settings> readSettings() {
    std::optional<Settings> settings;
    KOB_Open();
    if (pc::File* file = FILE_OpenConfigFile(nullptr)) {
        settings = readSection(file);
        FILE_CloseConfigFile(file);
    } else {
        NETI_LogIt("No configuration File Default settings assumed\n");
    }
    KOB_Close();
    return settings;
}

}  // namespace net
