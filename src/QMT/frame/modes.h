// What holds for the whole run: how much the menus offer, the kind of machine, the soak test and assertions.
#pragma once

#include <string_view>

#include "misc.h"
#include "qrctypes.h"

inline constexpr CHAR QMT_VERSION[] = "02.03.08";

inline constexpr UINT32 kPreviewBuild = 0;
inline constexpr UINT32 kReleaseBuild = 1;
constexpr UINT32 qmtType() { return kReleaseBuild; }

// The program's exit status after a failed assertion or a fatal error.
inline constexpr int kFailureStatus = 1;

enum QmtMode { BASIC, ADVANCED };

QmtMode getQmtMode();
void setQmtMode(QmtMode mode);
inline bool inAdvancedMode() { return getQmtMode() == ADVANCED; }

MISCSYSTEM getMachineType();

VBOOL runningSoakTest();
void setSoakTest(VBOOL on);

VBOOL checkingAssertions();
void setAssertionChecking(VBOOL on);

// Ends the program if the assertion is false. Callers ask checkingAssertions first.
void QMT_Assert(VBOOL assertion, std::string_view fileName, UINT32 line, std::string_view text);
