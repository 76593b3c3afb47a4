#include <algorithm>

#include "frame.h"
#include "qrcerror.h"
#include "qrcversion.h"

namespace {

constexpr auto kMarkers = qrc::Markers::library("EXP", EXP_VERSION);

constexpr qrc::ErrorText kTexts[] = {
    {0, "No error"},
    {EXP_ERR_VERSION, "Bad version"},
    {EXP_ERR_OPEN, "Cannot open library"},
    {EXP_ERR_NOT_OPEN, "Library not open"},
    {EXP_ERR_CONFIG_FILE, "Could not open configuration file"},
    {EXP_ERR_VIDEO, "Video error"},
    {EXP_ERR_SERIAL_TRACK, "Serial track not found"},
    {EXP_ERR_GENERAL, "General error"},
};
constexpr qrc::ErrorTable kErrors{"EXP", kTexts};

constexpr std::string_view kSwitchPrefix = "/v";

struct Switch {
    std::string_view letters;
    void (*action)();           // null for one that is accepted and ignored
    bool takesNumbers = false;  // a list such as 1,2,3 may follow the letters
};

constexpr Switch kSwitches[] = {
    {"cc", [] { EXPI_SetFreePlay(CTRL_ALL_PLAYERS, true); }},
    {"cds", EXPI_ExitWhenDiscRemoved},
    {"bs", nullptr, true},
    {"bc", nullptr},
    {"vc", nullptr},
};

constexpr std::size_t kNameSize = 32;

bool EXPI_open = false;
UINT32 screenMode = EXP_SCREEN_TEXT;
CHAR EXPI_expCode[kNameSize];
CHAR EXPI_expVersion[kNameSize];

void EXPI_Dummy() { kMarkers.keep(); }

bool isNumberList(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return pc::isDigit(c) || c == ','; });
}

const Switch* findSwitch(std::string_view argument) {
    if (!pc::startsWithIgnoringCase(argument, kSwitchPrefix)) return nullptr;
    const std::string_view letters = argument.substr(kSwitchPrefix.size());
    for (const Switch& known : kSwitches) {
        if (!letters.starts_with(known.letters)) continue;
        const std::string_view rest = letters.substr(known.letters.size());
        if (rest.empty() || (known.takesNumbers && isNumberList(rest))) return &known;
    }
    return nullptr;
}

}  // namespace

INT32 EXP_Open(const CHAR* version) {
    EXPI_Dummy();
    if (!qrc::isVersion(version, EXP_VERSION)) {
        EXP_PrintError(EXP_ERR_VERSION);
        return EXP_ERR_VERSION;
    }
    EXPI_ResetCredits();
    EXPI_ResetOperator();
    EXPI_ResetExit();
    EXPI_OpenScreen(screenMode);  // a game can run without one
    EXPI_LoadBacklights();
    EXPI_open = true;
    return 0;
}

INT32 EXP_Close() {
    if (!EXPI_open) return EXP_ERR_NOT_OPEN;
    EXPI_open = false;
    EXPI_WriteExitScript(EXPI_expCode);
    EXPI_CloseScreen();
    return 0;
}

INT32 EXP_GetConfig(EXPCONFIG* config) {
    *config = {.open = EXPI_open, .screenMode = screenMode};
    qrc::setVersion(*config, EXP_VERSION);
    return 0;
}

INT32 EXP_UpdateConfig(EXPCONFIG* config) {
    screenMode = config->screenMode;
    return EXP_GetConfig(config);
}

void EXP_PrintVersion() { kMarkers.printVersion(); }

void EXP_PrintError(INT32 code) { kErrors.printUpperCase(code); }

const CHAR* EXP_GetErrorText(INT32 code) { return kErrors.text(code); }

INT32 EXP_DefineExperience(const CHAR* code, const CHAR* version) {
    pc::copyText(EXPI_expCode, code ? code : "");
    pc::copyText(EXPI_expVersion, version ? version : "");
    return 0;
}

void EXP_CheckArguments(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const Switch* own = findSwitch(argv[i]);
        if (!own) continue;
        if (own->action) own->action();
        argv[i][0] = '\0';
    }
}
