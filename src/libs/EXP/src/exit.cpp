#include <optional>
#include <string>

#include "cd.h"
#include "ctrl.h"
#include "frame.h"
#include "pc/file.h"
#include "pc/path.h"
#include "pc/runtime.h"
#include "pc/text.h"
#include "pc/timing.h"

namespace {

constexpr INT32 kSecurityCheckTicks = 5 * pc::kClockTicksPerSecond;
constexpr std::size_t kLongestScriptValue = 199;

struct ExitState {
    bool keyExit = false;
    bool errorExit = false;
    bool cdStop = false;
    std::optional<INT32> numCDDrives;  // asked late, since the CD library opens after the frame
    std::string qrcExitText;
    std::string qrcErrorText;
};

ExitState state;
std::optional<INT32> securityCheckTime;

void checkSecurityWhenDue() {
    const INT32 now = pc::processClock();
    if (!securityCheckTime) securityCheckTime = now;
    if (now <= *securityCheckTime) return;
    CTRL_CheckSecurity();
    securityCheckTime = now + kSecurityCheckTicks;
}

std::optional<INT32> firstEmptyDrive() {
    if (!state.numCDDrives) {
        CDCONFIG config{};
        CD_GetConfig(&config);
        state.numCDDrives = INT32{config.numberOfDrives};
    }
    for (INT32 drive = 1; drive <= *state.numCDDrives; ++drive) {
        if (CD_GetStatus(drive, CD_STATUS_NO_DISC) == TRUE) return drive;
    }
    return std::nullopt;
}

// The site's batch file runs the script, and an error text may quote a damaged file: a value must
// neither end its line nor hold anything that the command interpreter acts on.
std::string scriptValue(std::string_view text) {
    constexpr std::string_view kCommandCharacters = "<>|&^%";
    std::string value(pc::trimmed(text).substr(0, kLongestScriptValue));
    for (char& c : value) {
        if (static_cast<UINT8>(c) < ' ') c = ' ';
        if (kCommandCharacters.find(c) != std::string_view::npos) c = '_';
    }
    return value;
}

}  // namespace

void EXPI_ResetExit() { state = {}; }

void EXPI_RequestKeyExit() { state.keyExit = true; }

void EXPI_ExitWhenDiscRemoved() { state.cdStop = true; }

VBOOL EXP_ExitKey(QrcKey key) {
    if (key != ESC && key != 'q' && key != 'Q') return FALSE;
    state.qrcExitText = key == ESC ? "KEY ESC" : "KEY Q";
    return TRUE;
}

INT32 EXPI_ReportError(std::string_view text) {
    state.errorExit = true;
    state.qrcExitText = "ERROR";
    state.qrcErrorText = text;
    return 0;
}

VBOOL EXP_CheckExit() {
    EXPI_RefreshOperatorScreen();
    checkSecurityWhenDue();
    if (state.keyExit || state.errorExit) return TRUE;
    if (!state.cdStop) return FALSE;

    const auto drive = firstEmptyDrive();
    if (drive) state.qrcExitText = pc::format("CD STOP %ld", *drive);
    return drive.has_value();
}

void EXPI_WriteExitScript(std::string_view expCode) {
    const std::string directory = pc::environmentVariable("qrctemp").value_or("");
    pc::saveTextFile(pc::joinPath(directory, "expexit.bat"),
                     pc::format("set qrcexit=%s\n"
                                "set qrcerror=%s\n"
                                "set qrcexp=%s\n",
                                state.qrcExitText, scriptValue(state.qrcErrorText), scriptValue(expCode)));
}
