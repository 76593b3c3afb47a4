#include "log_file.h"

#include "kob.h"
#include "pc/file.h"

namespace qrc {

bool logRequested(const CHAR* library) { return KOB_GetLogData(library, nullptr) == 0; }

bool LogFile::open(std::string_view firstText) {
    open_ = static_cast<bool>(pc::File(fileName_, pc::Access::Write));
    write(firstText);
    return open_;
}

void LogFile::close(std::string_view lastText) {
    write(lastText);
    open_ = false;
}

INT32 LogFile::write(std::string_view text) const {
    const bool written = open_ && pc::File(fileName_, pc::Access::Append, pc::Content::Text).write(text);
    return written ? static_cast<INT32>(text.size()) : 0;
}

}  // namespace qrc
