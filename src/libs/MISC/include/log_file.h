// A library's log file in the current directory. Each write opens, appends and closes, so every line
// survives a crash; while the log is closed, writing does nothing.
#pragma once

#include <string_view>

#include "pc/format.h"
#include "qrctypes.h"

namespace qrc {

// Whether the operator has listed the library in the variable qrclog.
bool logRequested(const CHAR* library);

class LogFile {
public:
    constexpr explicit LogFile(const CHAR* fileName) : fileName_(fileName) {}

    bool open(std::string_view firstText = "");  // empties the file
    void close(std::string_view lastText = "");
    bool isOpen() const { return open_; }

    // Both return the number of characters written.
    INT32 write(std::string_view text) const;
    template <class... Args>
    INT32 print(pc::Format<Args...> format, const Args&... arguments) const {
        return open_ ? write(pc::format(format, arguments...)) : 0;
    }

private:
    const CHAR* fileName_;
    bool open_ = false;
};

}  // namespace qrc
