// The file layer's own bookkeeping: what the reader remembers of each file, and who is using the layer.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "misc_file.h"

struct FILEIDATA {
    pc::File* fp = nullptr;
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

// A file's record, made on first use; null if the file is not open.
FILEIDATA* FILEI_GetFileData(pc::File* file);
void FILEI_DeleteFileData(pc::File* file);
void FILEI_CloseFileData();

INT32 FILEI_Open();
INT32 FILEI_Close();

void FILEI_SetPaths(std::string_view expCode);
void FILEI_FreePaths();
