// The eight platform libraries: which to open, how each fared, and the warning before a test that lacks one.
// A library that fails to open never stops the program, since finding out why is what the program is for.
#pragma once

#include <string>
#include <string_view>

#include "qrctypes.h"

// The bits of a library mask, in the order of opening.
enum LibraryBit : UINT32 {
    MiscLibrary = 0x01,
    ExpLibrary = 0x02,
    PixLibrary = 0x04,
    TrkLibrary = 0x08,
    CtrlLibrary = 0x10,
    NetLibrary = 0x20,
    CdLibrary = 0x40,
    SndLibrary = 0x80,
};

// By its letter on the command line; '*' is all of them.
void chooseLibrary(char letter, bool tryToOpen);

// Whether that one library is to be opened, whatever came of it.
VBOOL libraryInUse(UINT32 library);

void openLibraries();
void closeLibraries();

// The "LIBRARY DATA" screen.
void displayLibraryData();

// 0 if the test may run; -1 if a library is missing and the engineer has given the test up.
INT32 checkLibrariesAvailable(std::string_view title, UINT32 libraries);

// How most tests begin: that check, and then setupScreen. False if the test is given up.
bool beginTest(std::string_view title, UINT32 libraries);

// A library's configuration record as it stands now, as in configOf(CTRL_GetConfig).
template <class Config>
Config configOf(INT32 (*getConfig)(Config*)) {
    Config config{};
    getConfig(&config);
    return config;
}

std::string QMT_GetErrorText(INT32 error);
