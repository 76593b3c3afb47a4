#include "QMT/frame/arguments.h"

#include <span>

#include "QMT/frame/key_log.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/modes.h"
#include "QMT/frame/qmt_key.h"
#include "misc.h"
#include "pc/console.h"
#include "pc/runtime.h"
#include "pc/scan.h"
#include "pc/timing.h"

namespace {

// With `set user=` this name, assertions are always on.
constexpr std::string_view kDeveloper = "developer";

struct Request {
    INT32 seed = 0;
    bool usage = false;
};

void takeOption(char letter, std::string_view rest, Request& request) {
    switch (letter) {
        case '?': request.usage = true; break;
        case 'a': setAssertionChecking(TRUE); break;
        case 's':
            setSoakTest(TRUE);
            QmtKey::setLogKey(TRUE);
            if (!rest.empty()) request.seed = pc::Scanner(rest).integer().value_or(0);
            break;
        case '-':
        case '+':
            for (const char library : rest) chooseLibrary(library, letter == '+');
            break;
    }
}

void startSoakLog(std::span<char*> arguments, INT32 seed) {
    std::string commandLine;
    for (const char* argument : arguments) commandLine += pc::format("%s  ", argument);
    clearLogFile();
    logComment("Running QMT on %s\n", DATE_GetDateTimeS());
    logComment("%s\n", commandLine);
    logComment("Seed = %ld\n", seed);
}

}  // namespace

INT32 checkArguments(int argc, char* argv[]) {
    const std::span arguments(argv, argc);
    Request request{.seed = static_cast<INT32>(pc::calendarTime())};
    if (pc::environmentVariable("user") == kDeveloper) setAssertionChecking(TRUE);

    for (const std::string_view argument : arguments.subspan(1)) {
        if (argument.starts_with('?')) request.usage = true;
        if (argument.starts_with('/') && argument.size() > 1) takeOption(argument[1], argument.substr(2), request);
    }
    if (runningSoakTest()) {
        startSoakLog(arguments, request.seed);
        setAssertionChecking(TRUE);
    }
    pc::srand(request.seed);

    if (!request.usage) return 0;
    printUsage();
    return -1;
}

void printUsage() {
    pc::write(
        "\nUsage: QMT [/-] [/+]\n\n"
        "/-[library codes]\tdo not open given libraries\n"
        "/+[library codes]\topen given libraries\n\n"
        "Library codes:\n"
        "\tm\tMISC library\n"
        "\tp\tPIX  library\n"
        "\tt\tTRK  library\n"
        "\tf\tCTRL library\n"
        "\tn\tNET  library\n"
        "\tc\tCD   library\n"
        "\ts\tSND  library\n"
        "\te\tEXP  library\n"
        "\t*\tAll libraries\n");
}
