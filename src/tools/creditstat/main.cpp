// creditstat: prints the credits that the games have booked in the statistics file.
#include <cstdlib>

#include "filing.h"
#include "pc/console.h"
#include "pc/runtime.h"
#include "qrcversion.h"
#include "tools/creditstat/dispstat.h"

namespace {

constexpr auto kMarkers = qrc::Markers::program("CREDITSTAT tool v01.00.00");

// False if any of the file could not be read. All that can be is shown.
bool displayAllRecords(pc::File* file) {
    bool sound = true;
    INT32 found = STAT_GetFirstTypedRecord(STAT_CREDIT_RECORD, file);
    for (INT32 position = found; found > 0; found = STAT_GetNextTypedRecord(&position, STAT_CREDIT_RECORD, file)) {
        const auto record = STAT_ReadCreditRecord(position, file);
        if (record) displayRecord(*record);
        sound &= record.has_value();
    }
    return sound && found == STAT_ERR_EOF;
}

}  // namespace

int programMain(int /*argc*/, char* /*argv*/[]) {
    kMarkers.keep();
    pc::File file;
    if (STAT_OpenStatsFile(&file) != 0) {
        pc::print("Could not open the statistics file\n");
        return EXIT_FAILURE;
    }
    if (displayAllRecords(&file)) return EXIT_SUCCESS;
    pc::print("\nThe statistics file is damaged\n");
    return EXIT_FAILURE;
}
