#include "cabinet/home/boot.h"

#include <csignal>
#include <cstdio>
#include <ctime>

#include "cabinet/home/home.h"
#include "pc/file.h"
#include "pc/runtime.h"
#include "pc/scan.h"
#include "pc/text.h"

namespace cabinet {
namespace {

void readEnvironment(pc::Machine& machine) {
    pc::File file("c:\\autoexec.bat", pc::Access::Read, pc::Content::Text);
    while (const auto line = file.readLine()) {
        pc::Scanner scanner(*line);
        if (!pc::equalsIgnoringCase(scanner.word().value_or(""), "set")) continue;
        const auto setting = pc::trimmed(scanner.rest());
        if (const auto equals = setting.find('='); equals != setting.npos)
            machine.setEnvironment(setting.substr(0, equals), setting.substr(equals + 1));
    }
}

}  // namespace

void boot(pc::Machine& machine) {
    std::signal(SIGXFSZ, SIG_IGN);  // a limit on file sizes is to look like a full disk
    const std::filesystem::path home = homeFolder();
    for (const std::string& warning : refreshHome(home, builtFolder("disk")))
        std::fprintf(stderr, "pod: %s\n", warning.c_str());
    machine.drives.mount('c', home / "c");
    machine.drives.mount('d', home / "d");
    machine.drives.printerFile = home / "printer.txt";
    readEnvironment(machine);
    machine.onConsoleOutput = [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); };
}

int runProgram(int (*program)(int, char*[]), int argc, char* argv[]) {
    try {
        return program(argc, argv);
    } catch (const pc::ProgramExit& exit) {
        return exit.status;
    }
}

std::int64_t hostCalendarTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

}  // namespace cabinet
