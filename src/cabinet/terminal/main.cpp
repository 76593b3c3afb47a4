// Starts a tool: the pod's drives and the host's terminal, with the host's current directory as drive h:. A tool has
// no boards, unless it links a library that plugs some in, as format_cards/ does.
#include <cstdio>
#include <filesystem>

#include "cabinet/home/boot.h"
#include "cabinet/home/home_error.h"
#include "pc/file.h"
#include "pc/runtime.h"

namespace {

constexpr int kCannotStart = 2;  // as for the pod's other programs

}  // namespace

int main(int argc, char* argv[]) try {
    pc::Machine& machine = pc::machine();
    machine.calendarStart = cabinet::hostCalendarTime();
    cabinet::boot(machine);
    machine.drives.mount('h', std::filesystem::current_path());
    machine.drives.select('h');
    return cabinet::runProgram(programMain, argc, argv);
} catch (const cabinet::HomeError& failure) {
    std::fprintf(stderr, "pod: %s\n", failure.what());
    return kCannotStart;
} catch (const pc::OutOfMemory& failure) {
    std::fprintf(stderr, "pod: %s to hold %s\n", failure.what(), failure.path.c_str());
    return 1;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "pod: %s\n", failure.what());
    return 1;
}
