#include "QMT/frame/libraries.h"

#include <bit>
#include <vector>

#include "QMT/frame/modes.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"
#include "cd.h"
#include "ctrl.h"
#include "exp.h"
#include "misc.h"
#include "net.h"
#include "pc/console.h"
#include "pix.h"
#include "qrcmask.h"
#include "snd.h"
#include "trk.h"

namespace {

struct LIBDATA {
    std::string_view name;
    char letter;
    INT32 (*open)();
    std::string_view versionString;
    bool tried = false;
    bool tryToOpen = true;
    INT32 openErr = 0;
};

INT32 openExperienceFrame() {
    EXPCONFIG config = configOf(EXP_GetConfig);
    config.screenMode = EXP_SCREEN_VGA;
    EXP_UpdateConfig(&config);
    return EXP_Open(EXP_VERSION);
}

// Row i is bit i of a library mask.
LIBDATA libData[] = {
    {"MISC", 'm', [] { return MISC_Open("QMT", MISC_VERSION); }, MISC_VERSION},
    {"EXP", 'e', openExperienceFrame, EXP_VERSION},
    {"PIX", 'p', SCR_OpenPIXScreen, PIX_VERSION},
    {"TRK", 't', [] { return TRK_Open(TRK_VERSION); }, TRK_VERSION},
    {"CTRL", 'f', [] { return CTRL_Open(CTRL_VERSION); }, CTRL_VERSION},
    {"NET", 'n', [] { return NET_Open(NET_VERSION); }, NET_VERSION},
    {"CD", 'c', [] { return CD_Open(CD_VERSION); }, CD_VERSION},
    {"SND", 's', [] { return SND_Open(SND_VERSION); }, SND_VERSION},
};
constexpr UINT32 kLibraries = std::size(libData);
constexpr UINT32 kAllLibraries = (1u << kLibraries) - 1;

// Opening one of these changes what can be drawn where, or clears the screen.
constexpr UINT32 kScreenLibraries = MiscLibrary | ExpLibrary | PixLibrary;

constexpr INT32 kRowHeight = 32;

void printRow(const LIBDATA& library) {
    pc::print("\r%-4s library  ", library.name);
    if (!library.tryToOpen) pc::print("---- not trying to open ----\n");
    if (!library.tried) return;
    pc::print("v%s  %s\n", library.versionString, library.openErr == 0 ? "Opened" : QMT_GetErrorText(library.openErr));
}

void drawRow(const LIBDATA& library, INT32 y) {
    SCR_PrintAt(40, y, ink::kText, "%-4s library", library.name);
    if (!library.tryToOpen) SCR_PrintAt(160, y, ink::kText, "---- not trying to open ----");
    if (!library.tried) return;
    SCR_PrintAt(160, y, ink::kText, "v%s", library.versionString);
    if (library.openErr == 0)
        SCR_PrintAt(256, y, ink::kText, "Opened");
    else
        SCR_PrintAt(256, y, ink::kError, "%s", QMT_GetErrorText(library.openErr));
}

void displayLibraryData(UINT32 libraryIndex, VBOOL useScreen) {
    if (useScreen)
        drawRow(libData[libraryIndex], 96 + kRowHeight * libraryIndex);
    else
        printRow(libData[libraryIndex]);
}

void drawTable(std::string_view title, UINT32 rows) {
    setupScreen(title);
    for (UINT32 row = 0; row < rows; ++row) displayLibraryData(row, TRUE);
}

void drawWarning(std::string_view title, const std::vector<const LIBDATA*>& missing) {
    const bool one = missing.size() == 1;
    setupScreen(title);
    SCR_PrintAt(kCentred, 48, ink::kError, "WARNING");
    SCR_PrintAt(kCentred, 80, ink::kHeading, "The following %s not been opened",
                one ? "library has" : "libraries have");
    for (INT32 y = 144; const LIBDATA* library : missing) {
        SCR_PrintAt(96, y, ink::kText, "%-4s library", library->name);
        SCR_PrintAt(200, y, ink::kError, "%s",
                    library->tryToOpen ? QMT_GetErrorText(library->openErr) : "---- didn't try to open ----");
        y += kRowHeight;
    }
    SCR_PrintAt(kCentred, 352, ink::kHeading, "The test might not work correctly without %s",
                one ? "this library" : "these libraries");
    SCR_PrintAt(kCentred, 384, ink::kText, "Press ESC to abandon this test");
    SCR_PrintAt(kCentred, 416, ink::kText, "Press RETURN to run the test anyway");
}

}  // namespace

void chooseLibrary(char letter, bool tryToOpen) {
    for (LIBDATA& library : libData) {
        if (letter == library.letter || letter == '*') library.tryToOpen = tryToOpen;
    }
}

VBOOL libraryInUse(UINT32 library) {
    return std::has_single_bit(library) && (library & kAllLibraries) && libData[std::countr_zero(library)].tryToOpen;
}

void openLibraries() {
    constexpr std::string_view kTitle = "OPENING LIBRARIES";
    for (LIBDATA& library : libData) library.tried = false;
    setupScreen(kTitle);
    VBOOL useScreen = FALSE;
    for (UINT32 row = 0; row < kLibraries; ++row) {
        LIBDATA& library = libData[row];
        displayLibraryData(row, useScreen);
        if (!library.tryToOpen) continue;
        library.openErr = library.open();
        library.tried = true;
        if (kScreenLibraries & 1u << row) {
            drawTable(kTitle, row);
            useScreen = TRUE;
        }
        displayLibraryData(row, useScreen);
    }
}

void closeLibraries() {
    CTRL_SetGloamcapBrightness(CTRL_ALL_PLAYERS, 0);
    MISC_Close();
    EXP_Close();
    TRK_Close();
    CTRL_Close();
    CD_Close();
    NET_Close();
    SND_Close();
    SCR_ClosePIXScreen();
}

void displayLibraryData() {
    drawTable("LIBRARY DATA", kLibraries);
    awaitEscape();
}

INT32 checkLibrariesAvailable(std::string_view title, UINT32 libraries) {
    std::vector<const LIBDATA*> missing;
    for (const int row : qrc::bitsOf(libraries & kAllLibraries)) {
        if (!libData[row].tryToOpen || libData[row].openErr < 0) missing.push_back(&libData[row]);
    }
    if (missing.empty()) return 0;

    drawWarning(title, missing);
    while (true) {
        const QrcKeyCode key = awaitKey();
        if (key == ESC) return -1;
        if (key == RETURN && !runningSoakTest()) return 0;
    }
}

bool beginTest(std::string_view title, UINT32 libraries) {
    if (checkLibrariesAvailable(title, libraries) != 0) return false;
    setupScreen(title);
    return true;
}
