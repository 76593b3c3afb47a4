#include "pc/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "pc/console.h"
#include "pc/directory.h"
#include "pc/machine/host_file.h"
#include "pc/machine/machine.h"
#include "pc/text.h"

namespace pc {
namespace {

constexpr char kEndOfText = 0x1A;
constexpr const char* kNowhere = "/dev/null";

int filesOpen = 0;

Drives& drives() { return spend(cost::kDosCall).drives; }

bool fail(DosError error) {
    machine().drives.error = error;
    return false;
}

bool failAsHostDid() { return fail(fromHostError(errno)); }

const char* hostMode(Access access) {
    switch (access) {
        case Access::Read: return "rb";
        case Access::Write: return "wb";
        case Access::Append: return "ab";
        case Access::Update: return "r+b";
    }
    return "";
}

enum class Purpose { Reading, Changing };

// Where on the host a file may be opened: never a directory, a pipe or a device.
std::optional<std::string> hostFile(std::string_view path, Purpose purpose) {
    const auto location = drives().locate(path);
    if (!location) return std::nullopt;
    struct stat status {};
    const bool exists = stat(location->hostPath.c_str(), &status) == 0;
    const bool locked = location->readOnly || (exists && !(status.st_mode & S_IWUSR));
    if ((exists && !S_ISREG(status.st_mode)) || (purpose == Purpose::Changing && locked)) {
        fail(DosError::AccessDenied);
        return std::nullopt;
    }
    return location->hostPath;
}

std::string withDosLineEnds(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

bool writeAll(std::FILE* stream, ByteSpan bytes) {
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return (written && std::fflush(stream) == 0) || failAsHostDid();
}

// Made afresh ("x"): never written through whatever a save cut short left under the name.
bool writeNew(const std::filesystem::path& hostPath, ByteSpan bytes) {
    std::remove(hostPath.c_str());
    std::FILE* stream = std::fopen(hostPath.c_str(), "wbx");
    if (!stream) return false;
    const bool written = writeAll(stream, bytes);
    const int error = errno;
    std::fclose(stream);
    errno = error;
    return written;
}

std::optional<char> getText(std::FILE* stream) {
    int c = std::getc(stream);
    if (c == kEndOfText) std::ungetc(c, stream);
    if (c == EOF || c == kEndOfText) return std::nullopt;
    if (c == '\r') {
        const int following = std::getc(stream);
        if (following == '\n') return '\n';
        std::ungetc(following, stream);
    }
    return char(c);
}

// Appended to, but never through a link, nor into a file that is also known by another name.
std::FILE* openPrinter() {
    const std::string& name = machine().drives.printerFile;
    if (name.empty()) return std::fopen(kNowhere, "wb");
    const int descriptor = open(name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    struct stat status {};
    if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1)
        return fdopen(descriptor, "ab");
    if (descriptor >= 0) {
        close(descriptor);
        errno = EACCES;
    }
    return nullptr;
}

// Reading the console gives the keys already struck, as DOS's line input would have them, and ends where
// they do: an unattended pod never waits for a key.
ssize_t readConsole(void*, char* buffer, std::size_t size) {
    std::size_t count = 0;
    while (count + 2 <= size && keyWaiting()) {
        const std::uint8_t c = readRawKey();
        if (c == 0) {
            readRawKey();  // the scan code of a key without a character
            continue;
        }
        if (c == kEndOfText) break;
        const char character = char(c);
        const std::string_view typed = c == '\r' ? std::string_view("\r\n") : std::string_view(&character, 1);
        std::ranges::copy(typed, &buffer[count]);
        pc::write(typed);
        count += typed.size();
    }
    return ssize_t(count);
}

ssize_t writeConsole(void*, const char* buffer, std::size_t size) {
    pc::write(std::string_view(buffer, size));
    return ssize_t(size);
}

std::FILE* openDevice(Device device, Access access) {
    switch (device) {
        case Device::Printer: return access == Access::Read ? std::fopen(kNowhere, "rb") : openPrinter();
        case Device::Null: return std::fopen(kNowhere, hostMode(access));
        case Device::Console: return fopencookie(nullptr, "r+", {readConsole, writeConsole, nullptr, nullptr});
    }
    return nullptr;
}

}  // namespace

struct File::Stream {
    std::FILE* host;
};

File::File(std::string_view path, Access access, Content content) : content_(content) {
    std::FILE* host = nullptr;
    if (const auto device = deviceNamed(path)) {
        host = openDevice(*device, access);
    } else if (const auto name = hostFile(path, access == Access::Read ? Purpose::Reading : Purpose::Changing)) {
        host = std::fopen(name->c_str(), hostMode(access));
    } else {
        return;
    }
    if (!host) {
        failAsHostDid();
        return;
    }
    stream_.reset(new Stream{host});
    ++filesOpen;
}

void File::Closer::operator()(Stream* stream) const {
    std::fclose(stream->host);
    delete stream;
    --filesOpen;
}

std::size_t File::read(std::span<std::uint8_t> bytes) {
    std::size_t count = 0;
    while (count < bytes.size() && (content_ == Content::Text || !ungot_.empty())) {
        const auto c = get();
        if (!c) return count;
        bytes[count++] = *c;
    }
    if (!stream_ || count == bytes.size()) return count;
    count += std::fread(&bytes[count], 1, bytes.size() - count, stream_->host);
    if (std::ferror(stream_->host)) failed_ = true;
    return count;
}

std::optional<char> File::get() {
    if (!ungot_.empty()) {
        const char c = ungot_.back();
        ungot_.pop_back();
        return c;
    }
    if (!stream_) return std::nullopt;
    std::optional<char> c;
    if (content_ == Content::Text)
        c = getText(stream_->host);
    else if (const int byte = std::getc(stream_->host); byte != EOF)
        c = char(byte);
    if (!c && std::ferror(stream_->host)) failed_ = true;
    return c;
}

void File::unget(char c) { ungot_ += c; }

std::optional<std::string> File::readLine() {
    auto c = get();
    if (!c) return std::nullopt;
    std::string line;
    for (; c && *c != '\n'; c = get()) line += *c;
    return line;
}

bool File::write(ByteSpan bytes) {
    if (!stream_) return false;
    spend(cost::kDosCall);
    std::fseek(stream_->host, 0, SEEK_CUR);  // the host's streams need this between a read and a write
    const bool written = content_ == Content::Text
                             ? writeAll(stream_->host, bytesOf(withDosLineEnds(charactersOf(bytes))))
                             : writeAll(stream_->host, bytes);
    if (!written) failed_ = true;
    return written;
}

bool File::seek(std::int64_t position) {
    ungot_.clear();
    return stream_ && std::fseek(stream_->host, position, SEEK_SET) == 0;
}

std::int64_t File::position() const { return stream_ ? std::ftell(stream_->host) - std::ssize(ungot_) : 0; }

std::int64_t File::size() const {
    struct stat status {};
    return stream_ && fstat(fileno(stream_->host), &status) == 0 ? status.st_size : 0;
}

bool File::close() {
    const bool sound = stream_ && !failed_;
    *this = File();
    return sound;
}

OutOfMemory::OutOfMemory(std::string_view path) : path(fullPath(path).value_or(std::string(path))) {}

std::optional<Bytes> readFile(std::string_view path) try {
    File file(path, Access::Read);
    Bytes bytes(file.size());
    bytes.resize(file.read(bytes));
    return file.close() ? std::optional(std::move(bytes)) : std::nullopt;
} catch (const std::bad_alloc&) {
    throw OutOfMemory(path);
}

std::optional<std::string> readTextFile(std::string_view path) try {
    File file(path, Access::Read, Content::Text);
    std::string text;
    text.reserve(file.size());
    while (const auto c = file.get()) text += *c;
    return file.close() ? std::optional(std::move(text)) : std::nullopt;
} catch (const std::bad_alloc&) {
    throw OutOfMemory(path);
}

// A device is written as it stands: it has nothing that could be left half written.
bool saveFile(std::string_view path, ByteSpan bytes) {
    if (deviceNamed(path)) {
        File device(path, Access::Write);
        return device.write(bytes) && device.close();
    }
    const auto name = hostFile(path, Purpose::Changing);
    return name && (replaceWhole(*name, kUnfinishedProgramFile, Sync::ToDisk,
                                 [&](const std::filesystem::path& beside) { return writeNew(beside, bytes); }) ||
                    failAsHostDid());
}

bool saveTextFile(std::string_view path, std::string_view text) {
    return saveFile(path, bytesOf(withDosLineEnds(text)));
}

bool removeFile(std::string_view path) {
    const auto name = hostFile(path, Purpose::Changing);
    return name && (unlink(name->c_str()) == 0 || failAsHostDid());
}

bool isSameFile(std::string_view a, std::string_view b) {
    const auto first = hostFile(a, Purpose::Reading);
    const auto second = hostFile(b, Purpose::Reading);
    struct stat x {};
    struct stat y {};
    return first && second && stat(first->c_str(), &x) == 0 && stat(second->c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

int openFileCount() { return filesOpen; }

DosError lastError() { return machine().drives.error; }

}  // namespace pc
