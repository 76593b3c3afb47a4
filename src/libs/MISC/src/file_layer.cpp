#include "file_layer.h"

#include <algorithm>
#include <deque>
#include <list>

#include "pc/console.h"
#include "pc/runtime.h"

namespace {

constexpr CHAR kDefaultConfigFile[] = "c:\\config.qrc";

std::deque<FILEIDATA> FILEI_fileData;  // a record stays where it is when the table grows
std::list<pc::File> openedFiles;       // those that FILE_Fopen handed out
INT32 FILEI_openCount = 0;
std::string FILEI_ConfigFile;

pc::Access accessOf(std::string_view mode) {
    if (mode.starts_with('w')) return pc::Access::Write;
    if (mode.starts_with('a')) return pc::Access::Append;
    return mode.find('+') == mode.npos ? pc::Access::Read : pc::Access::Update;
}

// For null, a free slot.
auto slotOf(const pc::File* file) { return std::ranges::find(FILEI_fileData, file, &FILEIDATA::fp); }

std::string standardConfigFile() { return pc::environmentVariable("QRCCONFIGFILE").value_or(kDefaultConfigFile); }

}  // namespace

INT32 FILEI_AddNewFileData(pc::File* file) {
    FILEI_DeleteFileData(file);
    if (slotOf(nullptr) == FILEI_fileData.end()) FILEI_fileData.emplace_back();
    slotOf(nullptr)->fp = file;
    return 0;
}

INT32 FILEI_GetFileDataIndex(pc::File* file, UINT32* index) {
    if (!file || !*file) return FILE_ERR_NOT_OPEN;
    if (slotOf(file) == FILEI_fileData.end()) FILEI_AddNewFileData(file);
    *index = slotOf(file) - FILEI_fileData.begin();
    return 0;
}

FILEIDATA* FILEI_GetFileData(pc::File* file) {
    UINT32 index = 0;
    return FILEI_GetFileDataIndex(file, &index) == 0 ? &FILEI_fileData[index] : nullptr;
}

INT32 FILEI_DeleteFileData(pc::File* file) {
    if (const auto slot = slotOf(file); slot != FILEI_fileData.end()) *slot = {};
    return 0;
}

void FILEI_PrintFileData() {}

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
    pc::File* opened = &openedFiles.emplace_back(std::move(file));
    FILEI_AddNewFileData(opened);
    return opened;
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
