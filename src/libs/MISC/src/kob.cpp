#include "kob.h"

#include "config_section.h"
#include "file_layer.h"
#include "pc/runtime.h"
#include "qrcversion.h"
#include "semicolon_list.h"

namespace {

constexpr auto kMarkers = qrc::Markers::library("KOB", "01.00.00");
constexpr CHAR kKeywordFile[] = "c:\\keyword.qrc";

bool covers(std::string_view keyword, std::string_view key) {
    if (!keyword.ends_with('*')) return pc::equalsIgnoringCase(key, keyword);
    keyword.remove_suffix(1);
    return pc::startsWithIgnoringCase(key, keyword);
}

}  // namespace

INT32 KOB_Open() {
    kMarkers.keep();
    return FILEI_Open();
}

INT32 KOB_Close() { return FILEI_Close(); }

INT32 KOB_CheckKeyword(const CHAR* section, const CHAR* key) {
    qrc::ConfigSection keywords(section, kKeywordFile);
    while (const auto keyword = keywords.nextKey()) {
        if (covers(*keyword, key)) return 0;
    }
    return KOB_ERR_NOT_FOUND;
}

INT32 KOB_GetLogData(const CHAR* name, CHAR* data) {
    if (data) data[0] = '\0';
    const auto list = pc::environmentVariable("qrclog");
    if (!list) return KOB_ERR_NO_LOG_LIST;
    if (!name) return KOB_ERR_NOT_LOGGED;

    const std::string_view library = name;
    for (const std::string& entry : splitAtSemicolons(*list)) {
        if (!pc::startsWithIgnoringCase(entry, library)) continue;
        if (data) pc::copyText({data, KOB_LOG_DATA_SIZE}, entry.substr(library.size()));
        return 0;
    }
    return KOB_ERR_NOT_LOGGED;
}
