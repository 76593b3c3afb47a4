#include "config_section.h"
#include "frame.h"

namespace {

constexpr EXPBACKLIGHT kDefaults{.strike = 255, .duration = 100, .game = 150, .off = 0};

EXPBACKLIGHT backlights;

template <INT32 EXPBACKLIGHT::*Field>
INT32 readField(pc::File* file, EXPBACKLIGHT& settings) {
    return FILE_GetInt(file, &(settings.*Field));
}

constexpr qrc::Keyword<EXPBACKLIGHT> kKeys[] = {
    {"STRIKE", readField<&EXPBACKLIGHT::strike>},
    {"DURATION", readField<&EXPBACKLIGHT::duration>},
    {"GAME", readField<&EXPBACKLIGHT::game>},
    {"OFF", readField<&EXPBACKLIGHT::off>},
};

}  // namespace

void EXPI_LoadBacklights() {
    backlights = kDefaults;
    EXP_ReadBacklightConfig();
}

INT32 EXP_ReadBacklightConfig() {
    const qrc::SectionReport report = qrc::readSection("BACKLIGHTS", kKeys, backlights);
    if (!report.fileFound) return EXP_ERR_CONFIG_FILE;
    return report.illegalToken ? EXP_ERR_TOKEN : 0;
}

INT32 EXP_GetBacklightConfig(EXPBACKLIGHT* backlight) {
    *backlight = backlights;
    return 0;
}
