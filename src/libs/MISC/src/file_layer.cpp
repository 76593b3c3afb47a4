#include "file_layer.h"

#include <list>
#include <map>

#include "pc/console.h"
#include "pc/runtime.h"

namespace {

constexpr CHAR kDefaultConfigFile[] = "c:\\config.qrc";

std::map<pc::File*, FILEIDATA> FILEI_fileData;
std::list<pc::File> openedFiles;  // those that FILE_Fopen handed out
INT32 FILEI_openCount = 0;
std::string FILEI_ConfigFile;

pc::Access accessOf(std::string_view mode) {
    if (mode.starts_with('w')) return pc::Access::Write;
    if (mode.starts_with('a')) return pc::Access::Append;
    return mode.find('+') == mode.npos ? pc::Access::Read : pc::Access::Update;
}

std::string standardConfigFile() { return pc::environmentVariable("QRCCONFIGFILE").value_or(kDefaultConfigFile); }

}  // namespace

FILEIDATA* FILEI_GetFileData(pc::File* file) {
    if (!file || !*file) return nullptr;
    return &FILEI_fileData.try_emplace(file, FILEIDATA{.fp = file}).first->second;
}

void FILEI_DeleteFileData(pc::File* file) { FILEI_fileData.erase(file); }

void FILEI_CloseFileData() { FILEI_fileData.clear(); }

INT32 FILEI_Open() {
    ++FILEI_openCount;
    return 0;
}

INT32 FILEI_Close() {
    if (FILEI_openCount == 0) {
        pc::write("Error in FILE_Close, unbalanced open / close\n");
    } else if (--FILEI_openCount == 0) {
        FILEI_FreePaths();
        FILEI_CloseFileData();
    }
    return 0;
}

pc::File* FILE_Fopen(const CHAR* name, const CHAR* mode) {
    const bool binary = std::string_view(mode).find('b') != std::string_view::npos;
    pc::File file(name, accessOf(mode), binary ? pc::Content::Binary : pc::Content::Text);
    if (!file) return nullptr;
    return &openedFiles.emplace_back(std::move(file));
}

INT32 FILE_Fclose(pc::File* file) {
    if (!file) return FILE_ERR_NOT_OPEN;
    FILEI_DeleteFileData(file);
    const bool closed = file->close();
    openedFiles.remove_if([file](const pc::File& opened) { return &opened == file; });
    return closed ? 0 : FILE_ERR_GENERAL;
}

pc::File* FILE_OpenConfigFile(const CHAR* name) {
    FILEI_ConfigFile = name ? name : standardConfigFile();
    return FILE_Fopen(FILEI_ConfigFile.c_str(), "r");
}

INT32 FILE_CloseConfigFile(pc::File* file) { return FILE_Fclose(file); }

const CHAR* FILE_GetConfigFileName() {
    if (FILEI_ConfigFile.empty()) FILEI_ConfigFile = standardConfigFile();
    return FILEI_ConfigFile.c_str();
}
