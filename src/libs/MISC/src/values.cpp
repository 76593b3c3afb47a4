#include <cmath>
#include <limits>
#include <optional>

#include "file_layer.h"
#include "pc/scan.h"
#include "pc/text.h"

namespace {

template <class Value>
using Reader = INT32 (*)(pc::File*, Value*);

std::optional<INT32> parseInt(std::string_view token) {
    pc::Scanner scanner(token);
    const auto value = scanner.integer(pc::Scanner::kBaseByPrefix);
    return scanner.atEnd() ? value : std::nullopt;
}

std::optional<FLOAT32> parseFloat(std::string_view token) {
    pc::Scanner scanner(token);
    const auto value = scanner.real();
    if (!value || !scanner.atEnd() || std::abs(*value) > std::numeric_limits<FLOAT32>::max()) return std::nullopt;
    return static_cast<FLOAT32>(*value);
}

std::optional<VBOOL> parseBool(std::string_view token) {
    constexpr std::pair<std::string_view, VBOOL> kWords[] = {
        {"TRUE", TRUE}, {"YES", TRUE}, {"1", TRUE}, {"FALSE", FALSE}, {"NO", FALSE}, {"0", FALSE},
    };
    for (const auto& [word, value] : kWords) {
        if (pc::equalsIgnoringCase(token, word)) return value;
    }
    return std::nullopt;
}

template <class Value>
INT32 readValue(pc::File* file, std::optional<Value> (*parse)(std::string_view), INT32 badValue, Value* value) {
    CHAR token[FILE_TOKEN_SIZE];
    if (const INT32 status = FILE_GetToken(file, token); status != 0) return status;
    const auto parsed = parse(token);
    if (!parsed) return FILEI_GetFileData(file)->lastStatus = badValue;
    *value = *parsed;
    return 0;
}

struct Progress {
    INT32 count = 0;
    INT32 status = 0;
};

template <class Value>
Progress readValues(pc::File* file, Reader<Value> read, INT32 count, Value* values) {
    Progress progress;
    while (progress.count < count && (progress.status = read(file, &values[progress.count])) == 0) ++progress.count;
    return progress;
}

template <class Value>
INT32 readLineOfValues(pc::File* file, Reader<Value> read, INT32 maxCount, Value* values) {
    FILEIDATA* data = FILEI_GetFileData(file);
    if (!data) return FILE_ERR_NOT_OPEN;

    const NewLineMode lineEnds(*data);
    const auto [count, status] = readValues(file, read, maxCount, values);
    return data->lastStatus = status >= 0 || status == FILE_ERR_EOF ? count : status;
}

}  // namespace

INT32 FILE_GetInt(pc::File* file, INT32* value) { return readValue(file, parseInt, FILE_ERR_NOT_INT, value); }

INT32 FILE_GetFloat(pc::File* file, FLOAT32* value) { return readValue(file, parseFloat, FILE_ERR_NOT_FLOAT, value); }

INT32 FILE_GetBool(pc::File* file, VBOOL* value) { return readValue(file, parseBool, FILE_ERR_NOT_BOOL, value); }

INT32 FILE_GetInts(pc::File* file, INT32 count, INT32* values) {
    return readValues(file, FILE_GetInt, count, values).status;
}

INT32 FILE_GetFloats(pc::File* file, INT32 count, FLOAT32* values) {
    return readValues(file, FILE_GetFloat, count, values).status;
}

INT32 FILE_GetBools(pc::File* file, INT32 count, VBOOL* values) {
    return readValues(file, FILE_GetBool, count, values).status;
}

INT32 FILE_GetLineInts(pc::File* file, INT32 maxCount, INT32* values) {
    return readLineOfValues(file, FILE_GetInt, maxCount, values);
}

INT32 FILE_GetLineFloats(pc::File* file, INT32 maxCount, FLOAT32* values) {
    return readLineOfValues(file, FILE_GetFloat, maxCount, values);
}
