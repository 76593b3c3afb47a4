#include "filing.h"

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "pc/directory.h"
#include "pc/result.h"

namespace {

constexpr CHAR kDirectory[] = "c:\\stats";
constexpr CHAR kFileName[] = "c:\\stats\\stats.dat";
constexpr std::string_view kFileType = "STAT";
constexpr std::string_view kFileVersion = "0100";

constexpr UINT32 kTagSize = 4;
constexpr UINT32 kFileHeaderSize = 16;
constexpr UINT32 kLengthField = 12;
constexpr UINT32 kRecordHeaderSize = 8;
constexpr UINT32 kLongestFile = std::numeric_limits<INT32>::max() - kRecordHeaderSize;  // positions are INT32

struct FileHeader {
    UINT32 Offset;
    UINT32 Length;
};

struct RecordHeader {
    std::string RecordType;
    UINT32 DataLength;
};

// These two put the file back where it was.
bool readAt(pc::File& file, UINT32 offset, std::span<UINT8> bytes) {
    const auto before = file.position();
    const bool whole = file.seek(offset) && file.read(bytes) == bytes.size();
    return file.seek(before) && whole;
}

bool writeAt(pc::File& file, UINT32 offset, pc::ByteSpan bytes) {
    const auto before = file.position();
    return file.seek(offset) && file.write(bytes) && file.seek(before);
}

std::optional<FileHeader> readFileHeader(pc::File& file) {
    std::array<UINT8, kFileHeaderSize> bytes;
    if (!readAt(file, 0, bytes)) return std::nullopt;
    pc::ByteReader in(bytes);
    if (in.text(kTagSize) != kFileType) return std::nullopt;
    in.skip(kTagSize);
    const FileHeader header{in.u32(), in.u32()};
    if (header.Offset < kFileHeaderSize || header.Offset > header.Length || header.Length > kLongestFile)
        return std::nullopt;
    return header;
}

// Only for a record that lies whole within both the length in use and the file.
pc::Result<RecordHeader> readRecordHeader(pc::File& file, std::int64_t position) {
    const auto header = readFileHeader(file);
    if (!header) return pc::Failure{STAT_ERR_READ};
    const std::int64_t start = position - kRecordHeaderSize;
    if (start == header->Length) return pc::Failure{STAT_ERR_EOF};

    std::array<UINT8, kRecordHeaderSize> bytes;
    if (start < header->Offset || !readAt(file, start, bytes)) return pc::Failure{STAT_ERR_READ};
    pc::ByteReader in(bytes);
    RecordHeader record{std::string(in.text(kTagSize)), in.u32()};
    const std::int64_t end = position + record.DataLength;
    if (end > header->Length || end > file.size()) return pc::Failure{STAT_ERR_READ};
    return record;
}

INT32 moveTo(INT32* position, INT32 wanted, pc::File& file) {
    const auto record = readRecordHeader(file, wanted);
    if (!record) return record.error();
    *position = wanted;
    return 0;
}

// Looks at the record at `position` first.
INT32 findType(INT32 position, const CHAR* type, pc::File& file) {
    for (;;) {
        const auto record = readRecordHeader(file, position);
        if (!record) return record.error();
        if (record->RecordType == std::string_view(type).substr(0, kTagSize)) {
            return file.seek(position) ? position : STAT_ERR_READ;
        }
        position += record->DataLength + kRecordHeaderSize;
    }
}

}  // namespace

INT32 STAT_FileExists() {
    const auto found = pc::findFiles(kDirectory, pc::Subdirectory);
    const bool haveDirectory = !found.empty() && found.front().isDirectory();
    if (!haveDirectory && !pc::makeDirectory(kDirectory)) return STAT_ERR_DIRECTORY;

    const auto files = pc::findFiles(kFileName, pc::ReadOnlyFile);
    return files.empty() || files.front().size == 0 ? STAT_CreateStatFile() : 0;
}

INT32 STAT_CreateStatFile() {
    pc::ByteWriter header;
    header.text(kFileType, kTagSize).text(kFileVersion, kTagSize).u32(kFileHeaderSize).u32(kFileHeaderSize);
    return pc::saveFile(kFileName, header.bytes()) ? 0 : STAT_ERR_CREATE;
}

INT32 STAT_OpenStatsFile(pc::File* file) {
    if (const INT32 status = STAT_FileExists(); status < 0) return status;
    *file = pc::File(kFileName, pc::Access::Update);
    return *file ? 0 : STAT_ERR_OPEN;
}

INT32 STAT_FileLength(pc::File* file) {
    const auto header = readFileHeader(*file);
    return header ? static_cast<INT32>(header->Length) : STAT_ERR_READ;
}

INT32 STAT_UpdateFileLength(pc::File* file, UINT32 length, LenUpdate how) {
    const INT32 base = how == LEN_REL ? STAT_FileLength(file) : 0;
    if (base < 0) return base;
    return writeAt(*file, kLengthField, pc::ByteWriter().u32(base + length).bytes()) ? 0 : STAT_ERR_UPDATE;
}

INT32 STAT_GetDataLength(INT32 position, pc::File* file) {
    const auto record = readRecordHeader(*file, position);
    return record ? static_cast<INT32>(record->DataLength) : record.error();
}

INT32 STAT_GetFirstRecordPos(INT32* position, pc::File* file) {
    const auto header = readFileHeader(*file);
    return header ? moveTo(position, header->Offset + kRecordHeaderSize, *file) : STAT_ERR_READ;
}

INT32 STAT_GetNextRecordPos(INT32* position, pc::File* file) {
    const INT32 length = STAT_GetDataLength(*position, file);
    return length < 0 ? length : moveTo(position, *position + length + kRecordHeaderSize, *file);
}

INT32 STAT_GetFirstTypedRecord(const CHAR* type, pc::File* file) {
    INT32 first = 0;
    const INT32 status = STAT_GetFirstRecordPos(&first, file);
    return status < 0 ? status : findType(first, type, *file);
}

INT32 STAT_GetNextTypedRecord(INT32* position, const CHAR* type, pc::File* file) {
    INT32 next = *position;
    const INT32 status = STAT_GetNextRecordPos(&next, file);
    const INT32 found = status < 0 ? status : findType(next, type, *file);
    if (found >= 0) *position = found;
    return found;
}

INT32 STAT_AddRecord(pc::ByteSpan data, const CHAR* type, pc::File* file) {
    const INT32 end = STAT_FileLength(file);
    if (end < 0 || end > file->size()) return STAT_ERR_READ;

    pc::ByteWriter record;
    record.text(type, kTagSize).u32(data.size()).append(data);
    if (!writeAt(*file, end, record.bytes())) return STAT_ERR_UPDATE;
    return STAT_UpdateFileLength(file, record.size(), LEN_REL);
}

INT32 STAT_UpdateRecord(INT32 position, pc::ByteSpan data, pc::File* file) {
    const bool fits = STAT_GetDataLength(position, file) >= std::ssize(data);
    return fits && writeAt(*file, position, data) ? 0 : STAT_ERR_UPDATE;
}
