// DOS files. A path may have a drive letter and either kind of slash, and letter case doesn't count.
// In text mode "\n" is CR LF on the disk and Ctrl-Z ends the file. "PRN" is the printer, "NUL" is
// nothing, and "CON" is the console, in any directory and with any extension, as on DOS.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "pc/bytes.h"
#include "pc/format.h"

namespace pc {

enum class Access {
    Read,
    Write,   // creates or empties the file
    Append,  // creates the file if need be
    Update,  // reads and writes a file that exists
};

enum class Content { Binary, Text };

// Closes itself. One that could not be opened is false, reads nothing and fails every write.
class File {
public:
    File() = default;
    File(std::string_view path, Access access, Content content = Content::Binary);

    explicit operator bool() const { return stream_ != nullptr; }

    std::size_t read(std::span<std::uint8_t> bytes);  // how many there were
    std::optional<char> get();
    void unget(char c);                     // the next get() or read() starts with it
    std::optional<std::string> readLine();  // without its line end

    // A write is on the disk, or has failed, when it returns.
    bool write(ByteSpan bytes);
    bool write(std::string_view text) { return write(bytesOf(text)); }
    template <class... Args>
    bool print(Format<Args...> text, const Args&... arguments) {
        return write(format(text, arguments...));
    }

    bool seek(std::int64_t position);
    std::int64_t position() const;
    std::int64_t size() const;

    bool failed() const { return failed_; }  // some read or write has gone wrong
    bool close();                            // false if it wasn't open, or has failed

private:
    struct Stream;  // the host's, known only to file.cpp
    struct Closer {
        void operator()(Stream* stream) const;
    };

    std::unique_ptr<Stream, Closer> stream_;
    Content content_ = Content::Binary;
    std::string ungot_;
    bool failed_ = false;
};

// These throw OutOfMemory when the file is too big to be held.
std::optional<Bytes> readFile(std::string_view path);
std::optional<std::string> readTextFile(std::string_view path);

struct OutOfMemory : std::bad_alloc {
    explicit OutOfMemory(std::string_view path);
    const char* what() const noexcept override { return "Insufficient memory"; }

    std::string path;  // from the root of its drive, where it can be found
};

// These write beside the file, check, rename, and sync the directory: whatever happens, the file is
// the old or the new.
bool saveFile(std::string_view path, ByteSpan bytes);
bool saveTextFile(std::string_view path, std::string_view text);

bool removeFile(std::string_view path);
bool isSameFile(std::string_view a, std::string_view b);  // however each is spelt

int openFileCount();

enum class DosError { None = 0, FileNotFound = 2, PathNotFound = 3, AccessDenied = 5, NotReady = 21, DiskFull = 39 };

DosError lastError();  // why the last file or directory call that failed did so

}  // namespace pc
