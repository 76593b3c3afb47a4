// info: prints the total and free space of every drive.
#include <cstdlib>

#include "pc/console.h"
#include "pc/runtime.h"
#include "qrcversion.h"
#include "tools/drive_survey/drive_survey.h"

namespace {

constexpr auto kMarkers = qrc::Markers::program("INFO tool v01.00.00");

// 1234567 gives "1,234,567".
std::string int2String(std::uint64_t number) {
    constexpr int kGroup = 3;
    std::string text = std::to_string(number);
    for (auto position = std::ssize(text) - kGroup; position > 0; position -= kGroup) text.insert(position, ",");
    return text;
}

void printSpace(const pc::DiskSpace& space) {
    const std::uint64_t clusterBytes = std::uint64_t{space.sectorsPerCluster} * space.bytesPerSector;
    const std::uint64_t total = space.totalClusters * clusterBytes;
    const std::uint64_t free = space.freeClusters * clusterBytes;
    pc::print("%12s ", int2String(total));
    pc::print("%12s ", int2String(free));
    pc::print("%7.2f %%\n", total == 0 ? 100.0 : 100 - 100.0 * free / total);
}

}  // namespace

int programMain(int /*argc*/, char* /*argv*/[]) {
    pc::print("%s\n", kMarkers.version());
    pc::print("%s\n\n", kMarkers.maker());
    pc::print("Drive  Total space   Free space   %% full\n\n");
    for (const tools::Drive& drive : tools::surveyDrives()) {
        pc::print("  %c   ", drive.letter);
        if (drive.space) {
            printSpace(*drive.space);
        } else {
            pc::write(drive.notReady ? "     ----- Drive not ready -----\n" : "     ----- Unknown error -----\n");
        }
    }
    return EXIT_SUCCESS;
}
