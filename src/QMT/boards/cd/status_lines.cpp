#include "QMT/boards/cd/status_lines.h"

#include "QMT/frame/values.h"
#include "QMT/screen/screen.h"
#include "cd.h"

namespace {

constexpr MAPTEXT mapDiscStatus[] = {{0, "Disc present"}, {1, "No disc present"}, {CD_STATUS_UNKNOWN, ""}};
constexpr MAPTEXT mapLockStatus[] = {{0, "Disc unlocked"}, {1, "Disc locked"}, {CD_STATUS_UNKNOWN, ""}};
constexpr MAPTEXT mapPlayStatus[] = {{1, "Disc playing"}, {0, "Disc stopped"}, {CD_STATUS_UNKNOWN, ""}};

}  // namespace

void displayStatusLines(INT32 drive) {
    SCR_PrintAt(8, 384, ink::kText, "%s", getText(CD_GetStatus(drive, CD_STATUS_NO_DISC), mapDiscStatus));
    SCR_PrintAt(8, 400, ink::kText, "%s", getText(CD_GetStatus(drive, CD_STATUS_LOCKED), mapLockStatus));
    SCR_PrintAt(8, 416, ink::kText, "%s", getText(CD_GetStatus(drive, CD_STATUS_PLAYING), mapPlayStatus));
}
