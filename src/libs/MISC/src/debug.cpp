#include <string>

#include "misc_debug.h"
#include "pc/console.h"
#include "pc/file.h"

namespace {

std::string debug_file;

}  // namespace

void DBG_SetDebugFile(const CHAR* name) { debug_file = name ? name : ""; }

void DBG_ClearDebugFile() {
    if (!debug_file.empty()) pc::File(debug_file, pc::Access::Write).close();
}

INT32 DBGI_Write(std::string_view text) {
    if (debug_file.empty()) {
        pc::write(text);
    } else if (!pc::File(debug_file, pc::Access::Append, pc::Content::Text).write(text)) {
        return 0;
    }
    return static_cast<INT32>(text.size());
}
