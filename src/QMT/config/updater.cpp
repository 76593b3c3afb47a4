#include "QMT/config/updater.h"

#include <algorithm>
#include <optional>

#include "misc.h"
#include "pc/scan.h"
#include "pc/text.h"

namespace {

// Walks the file's tokens, and knows where in its text each one lies.
class Tokens {
public:
    explicit Tokens(std::string_view fileName) : file_(fileName, pc::Access::Read) {}
    ~Tokens() { FILE_Fclose(&file_); }

    bool next() {
        start_ = end() + std::string_view(FILE_GetUntilToken(&file_)).size();
        token_[0] = '\0';
        return FILE_GetToken(&file_, token_) == 0;
    }

    std::string_view token() const { return token_; }
    std::size_t start() const { return start_; }
    std::size_t end() const { return start_ + token().size(); }
    bool is(std::string_view word) const { return pc::equalsIgnoringCase(token(), word); }
    bool isHeader() const { return token().starts_with('['); }

private:
    pc::File file_;
    CHAR token_[FILE_TOKEN_SIZE] = "";
    std::size_t start_ = 0;
};

bool findSection(Tokens& tokens, std::string_view libName) {
    const std::string header = pc::format("[%s]", libName);
    while (tokens.next()) {
        if (tokens.is(header)) return true;
    }
    return false;
}

bool findSubSection(Tokens& tokens, std::string_view name) {
    while (tokens.next() && !tokens.isHeader()) {
        if (tokens.is(name)) return true;
    }
    return false;
}

bool startsSubSection(std::string_view token, std::span<const std::string_view> sectionStarts) {
    return std::ranges::any_of(sectionStarts, [&](std::string_view word) {
        if (!pc::startsWithIgnoringCase(token, word)) return false;
        return token.size() == word.size() || pc::Scanner(token.substr(word.size())).integer().has_value();
    });
}

// The tokens stand at the head of the sub-section.
void setLine(std::string& text, Tokens& tokens, std::span<const std::string_view> sectionStarts, std::string_view key,
             const std::string& line) {
    const char* lineEnd = text.find('\n') == text.npos || text.find('\r') != text.npos ? "\r\n" : "\n";
    while (tokens.next()) {
        if (tokens.is(key)) {
            const std::size_t end = std::min(text.find_first_of("\r\n", tokens.start()), text.size());
            text.replace(tokens.start(), end - tokens.start(), line);
            return;
        }
        if (tokens.isHeader() || startsSubSection(tokens.token(), sectionStarts)) {
            text.insert(tokens.start(), line + lineEnd);
            return;
        }
    }
    if (!text.ends_with('\n')) text += lineEnd;
    text += line + lineEnd;
}

std::optional<std::string> withLine(std::string_view fileName, std::string_view libName,
                                    std::span<const std::string_view> subSections,
                                    std::span<const std::string_view> sectionStarts, std::string_view key,
                                    std::string_view line) {
    const auto bytes = pc::readFile(fileName);
    if (!bytes) return std::nullopt;
    Tokens tokens(fileName);
    if (!findSection(tokens, libName)) return std::nullopt;
    for (const std::string_view name : subSections) {
        if (!findSubSection(tokens, name)) return std::nullopt;
    }
    std::string text(bytes->begin(), bytes->end());
    setLine(text, tokens, sectionStarts, key, std::string(line));
    return text;
}

}  // namespace

bool updateConfigFile(std::string_view fileName, std::string_view libName,
                      std::span<const std::string_view> subSections, std::span<const std::string_view> sectionStarts,
                      std::string_view searchText, std::string_view newText) {
    const auto text = withLine(fileName, libName, subSections, sectionStarts, searchText, newText);
    return text && pc::saveFile(fileName, pc::bytesOf(*text));
}
