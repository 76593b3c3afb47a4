#include "file_layer.h"
#include "pc/runtime.h"
#include "semicolon_list.h"

namespace {

std::vector<std::string> FILEI_PathList;  // each entry is empty or ends in a backslash
std::string FILEI_Path;

}  // namespace

void FILEI_SetPaths(std::string_view expCode) {
    FILEI_PathList = splitAtSemicolons(pc::environmentVariable(pc::format("%sPATH", expCode)).value_or(""));
    for (std::string& directory : FILEI_PathList) {
        if (!directory.empty() && !directory.ends_with('\\')) directory += '\\';
    }
}

void FILEI_FreePaths() { FILEI_PathList.clear(); }

const CHAR* FILE_ConstructName(const CHAR* name) {
    for (const std::string& directory : FILEI_PathList) {
        std::string path = directory + name;
        if (pc::File(path, pc::Access::Read)) {
            FILEI_Path = std::move(path);
            return FILEI_Path.c_str();
        }
    }
    return name;
}
