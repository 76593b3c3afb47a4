#include "QMT/frame/key_log.h"

#include <algorithm>

#include "pc/directory.h"
#include "pc/file.h"
#include "pc/text.h"
#include "qrctypes.h"

namespace {

constexpr std::string_view kStem = "log";
constexpr std::size_t kDigits = 5;
constexpr INT32 kWritesPerFile = 5001;

INT32 logFileNumber = 0;
INT32 stringsWritten = 0;

bool isKeyLog(std::string_view name) {
    return name.size() == kStem.size() + kDigits && pc::startsWithIgnoringCase(name, kStem) &&
           std::ranges::all_of(name.substr(kStem.size()), pc::isDigit);
}

}  // namespace

void appendToLog(std::string_view text) {
    pc::File file(pc::format("%s%0*ld", kStem, kDigits, logFileNumber), pc::Access::Append, pc::Content::Text);
    if (!file) return;
    file.write(text);
    if (++stringsWritten < kWritesPerFile) return;
    stringsWritten = 0;
    ++logFileNumber;
}

void clearLogFile() {
    for (const pc::DirectoryEntry& entry : pc::findFiles("*.*")) {
        if (isKeyLog(entry.name)) pc::removeFile(entry.name);
    }
    logFileNumber = 0;
    stringsWritten = 0;
}
