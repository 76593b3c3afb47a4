#include "config_section.h"

#include "file_layer.h"
#include "kob.h"

namespace qrc {

ConfigSection::ConfigSection(const CHAR* name) : ConfigSection(name, nullptr) {}

ConfigSection::ConfigSection(const CHAR* name, const CHAR* fileName) : name_(name) {
    KOB_Open();
    file_ = fileName ? FILE_Fopen(fileName, "r") : FILE_OpenConfigFile(nullptr);

    const std::string header = '[' + name_ + ']';
    CHAR token[FILE_TOKEN_SIZE] = "";
    while (!sectionFound_ && FILE_GetToken(file_, token) == 0) sectionFound_ = pc::equalsIgnoringCase(token, header);
    inSection_ = sectionFound_;
}

ConfigSection::~ConfigSection() {
    if (file_) FILE_Fclose(file_);
    KOB_Close();
}

std::optional<std::string> ConfigSection::nextKey() {
    CHAR token[FILE_TOKEN_SIZE] = "";
    while (inSection_) {
        const INT32 status = FILE_GetToken(file_, token);
        if (status == FILE_NEWLINE) continue;
        inSection_ = status == 0 && token[0] != '[';
        if (inSection_) return token;
    }
    return std::nullopt;
}

bool ConfigSection::allows(const std::string& key) const { return KOB_CheckKeyword(name_.c_str(), key.c_str()) == 0; }

void ConfigSection::skipLine() {
    FILEIDATA* data = FILEI_GetFileData(file_);
    if (!data || data->lastToken == "\n") return;

    const NewLineMode lineEnds(*data);
    CHAR piece[FILE_TOKEN_SIZE] = "";
    while (FILE_GetLine(file_, piece) == 0) continue;
}

}  // namespace qrc
