#include "cabinet/home/home.h"

#include <csignal>
#include <cstdlib>
#include <ctime>

#include "pc/file.h"
#include "pc/runtime.h"
#include "pc/scan.h"
#include "pc/text.h"

namespace cabinet {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> folderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? std::optional<fs::path>(value) : std::nullopt;
}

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

fs::path homeFolder() {
    if (const auto home = folderNamedBy("POD_HOME")) return fs::absolute(*home);
    const fs::path usualData = folderNamedBy("HOME").value_or(".") / ".local" / "share";
    return fs::absolute(folderNamedBy("XDG_DATA_HOME").value_or(usualData) / "pod");
}

fs::path builtFolder(std::string_view name) {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

void boot(pc::Machine& machine) {
    const fs::path home = homeFolder();
    refreshHome(home, builtFolder("disk"));
    machine.drives.mount('c', home / "c");
    machine.drives.mount('d', home / "d");
    machine.drives.printerFile = home / "printer.txt";
    readEnvironment(machine);
    machine.onConsoleOutput = [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); };
    std::signal(SIGXFSZ, SIG_IGN);  // a limit on file sizes is to look like a full disk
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
