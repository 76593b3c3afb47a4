// Switches the pod on and starts the program that is linked with it. The options come from the
// environment, since the command line is the program's own.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "cabinet/home/boot.h"
#include "cabinet/script/script.h"
#include "cabinet/window/window.h"
#include "pc/directory.h"
#include "pc/runtime.h"

namespace cabinet {
namespace {

constexpr int kCannotStart = 2;

std::unique_ptr<Cabinet> pod;
std::unique_ptr<Attendant> attendant;

void dismantle() {
    attendant.reset();
    pod.reset();
}

// The program is somewhere up the stack, perhaps in an interrupt, and simply never goes on.
[[noreturn]] void switchOff(int status) {
    dismantle();
    std::fflush(nullptr);
    std::_Exit(status);
}

std::string option(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

Site siteFromOptions(bool scripted) {
    Site site{.list = option("POD_SITE"), .pace = scripted ? Pace::InStep : Pace::FreeRunning};
    const std::string node = option("POD_NODE");
    if (node.empty() && !site.list.empty()) throw SiteError("--site needs --node, to say which of the pods this is");
    if (node.empty()) return site;
    pc::Scanner digits(node);
    site.node = digits.integer().value_or(0);
    if (site.node < 1 || site.node > UINT8_MAX || !digits.atEnd())
        throw SiteError("--node must be a number from 1, not '" + node + "'");
    return site;
}

void switchOn(std::string_view program) {
    const std::string scriptFile = option("POD_SCRIPT");
    auto script = scriptFile.empty() ? std::nullopt : std::optional(Script::read(scriptFile));

    pc::Machine& machine = pc::machine();
    if (!script) machine.calendarStart = hostCalendarTime();
    boot(machine);
    const Site site = siteFromOptions(script.has_value());
    pod = std::make_unique<Cabinet>(machine, profileOf(program), site);
    pc::changeDirectory(pod->profile.directory);
    if (!pod->profile.disc.empty())
        for (Seat& seat : pod->seats)
            if (const auto reason = seat.loadDisc(pod->profile.disc))
                std::fprintf(stderr, "pod: %s\n", reason->c_str());

    if (script)
        attendant = std::make_unique<ScriptAttendant>(*pod, std::move(*script), switchOff);
    else
        attendant = openWindow(*pod, switchOff, site);
}

}  // namespace
}  // namespace cabinet

int main(int argc, char* argv[]) {
    using namespace cabinet;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").filename();
    try {
        switchOn(program);
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "%s%s\n", dynamic_cast<const ScriptError*>(&failure) ? "" : "pod: ", failure.what());
        switchOff(kCannotStart);
    }
    const int status = attendant->finish(runProgram(programMain, argc, argv));
    dismantle();
    return status;
}
