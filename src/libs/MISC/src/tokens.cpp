#include "file_layer.h"
#include "pc/text.h"

namespace {

constexpr std::size_t kLongestToken = FILE_TOKEN_SIZE - 1;

constexpr bool isTokenSeparator(char c) { return pc::isSpace(c) || c == ','; }
constexpr bool isLineEnd(char c) { return c == '\n'; }

// One walk over the separators and comments before a token.
class Gap {
public:
    enum class End { Token, Line, File };

    explicit Gap(FILEIDATA& data) : data_(data) {}

    // Whatever ends the gap stays unread. A line end does so only in newline mode.
    End skip() {
        while (const auto c = data_.fp->get()) {
            const bool endsLine = isLineEnd(*c) && data_.getNewLines && !inBlockComment_;
            if (endsLine || !absorb(*c)) {
                data_.fp->unget(*c);
                return endsLine ? End::Line : End::Token;
            }
        }
        return End::File;
    }

    const std::string& text() const { return text_; }

private:
    // False if the character begins a token. The two kinds of comment are tracked apart, so either
    // can begin inside the other.
    bool absorb(char c) {
        text_ += c;
        if (isLineEnd(c)) {
            inLineComment_ = false;
            ++data_.line;
        } else if (c == ';' || (c == '/' && absorbNext('/'))) {
            inLineComment_ = true;
        } else if (c == '/' && absorbNext('*')) {
            inBlockComment_ = true;
        } else if (c == '*' && inBlockComment_ && absorbNext('/')) {
            inBlockComment_ = false;
        } else if (!isTokenSeparator(c) && !inLineComment_ && !inBlockComment_) {
            text_.pop_back();
            return false;
        }
        return true;
    }

    bool absorbNext(char wanted) {
        const auto next = data_.fp->get();
        if (next == wanted) {
            text_ += wanted;
            return true;
        }
        if (next) data_.fp->unget(*next);
        return false;
    }

    FILEIDATA& data_;
    std::string text_;
    bool inLineComment_ = false;
    bool inBlockComment_ = false;
};

std::string readRun(pc::File& file, bool (*endsRun)(char)) {
    std::string run;
    while (run.size() < kLongestToken) {
        const auto c = file.get();
        if (!c) break;
        if (endsRun(*c)) {
            file.unget(*c);
            break;
        }
        run += *c;
    }
    return run;
}

void copyOut(std::string_view text, CHAR* buffer) { buffer[text.copy(buffer, kLongestToken)] = '\0'; }

INT32 readToken(pc::File* file, bool (*endsRun)(char), CHAR* token) {
    FILEIDATA* data = FILEI_GetFileData(file);
    if (!data) return FILE_ERR_NOT_OPEN;

    switch (Gap(*data).skip()) {
        case Gap::End::File: return data->lastStatus = FILE_ERR_EOF;
        case Gap::End::Line:
            data->lastToken = *file->get();
            data->lastStatus = FILE_NEWLINE;
            ++data->line;
            break;
        case Gap::End::Token:
            data->lastToken = readRun(*file, endsRun);
            data->lastStatus = 0;
            break;
    }
    return FILE_GetLastToken(file, token);
}

}  // namespace

INT32 FILE_GetToken(pc::File* file, CHAR* token) { return readToken(file, isTokenSeparator, token); }

INT32 FILE_GetLine(pc::File* file, CHAR* line) {
    CHAR untrimmed[FILE_TOKEN_SIZE] = "";
    const INT32 status = readToken(file, isLineEnd, untrimmed);
    if (status >= 0) copyOut(pc::trimmed(untrimmed), line);
    return status;
}

const CHAR* FILE_GetUntilToken(pc::File* file) {
    static std::string buffer;
    buffer.clear();
    if (FILEIDATA* data = FILEI_GetFileData(file)) {
        Gap gap(*data);
        gap.skip();
        buffer = gap.text();
    }
    return buffer.c_str();
}

INT32 FILE_GetNewLines(pc::File* file, VBOOL on) {
    FILEIDATA* data = FILEI_GetFileData(file);
    if (!data) return FILE_ERR_NOT_OPEN;
    data->getNewLines = on;
    return 0;
}

INT32 FILE_GetLastToken(pc::File* file, CHAR* token) {
    const FILEIDATA* data = FILEI_GetFileData(file);
    if (!data) return FILE_ERR_NOT_OPEN;
    copyOut(data->lastToken, token);
    return data->lastStatus;
}

INT32 FILE_GetLineNumber(pc::File* file) {
    const FILEIDATA* data = FILEI_GetFileData(file);
    return data ? data->line : FILE_ERR_NOT_OPEN;
}
