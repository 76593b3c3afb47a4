// The file layer's own bookkeeping: what the reader remembers of each file, and who is using the layer.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "misc_file.h"

struct FILEIDATA {
    pc::File* fp = nullptr;  // null in a free slot
    INT32 line = 1;
    bool getNewLines = false;
    std::string lastToken;
    INT32 lastStatus = 0;
};

// Keeps a file in newline mode for as long as it lives.
class NewLineMode {
public:
    explicit NewLineMode(FILEIDATA& data) : data_(data), wasOn_(std::exchange(data.getNewLines, true)) {}
    NewLineMode(const NewLineMode&) = delete;
    ~NewLineMode() { data_.getNewLines = wasOn_; }

private:
    FILEIDATA& data_;
    bool wasOn_;
};

// Starts a fresh record, in place of any that the file has.
INT32 FILEI_AddNewFileData(pc::File* file);
// Both make the record on first use, and fail for a file that is not open.
INT32 FILEI_GetFileDataIndex(pc::File* file, UINT32* index);
FILEIDATA* FILEI_GetFileData(pc::File* file);
INT32 FILEI_DeleteFileData(pc::File* file);
void FILEI_PrintFileData();  // a place for a debugging print; silent
void FILEI_CloseFileData();

INT32 FILEI_Open();
INT32 FILEI_Close();

void FILEI_SetPaths(std::string_view expCode);
void FILEI_FreePaths();
