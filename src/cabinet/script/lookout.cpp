#include "cabinet/script/lookout.h"

#include <deque>

#include "pc/scan.h"
#include "pc/text.h"

namespace cabinet {
namespace {

constexpr std::size_t kRecentCharacters = 4000;
constexpr std::size_t kLinesShown = 15;

void keepLast(std::string& text, std::size_t count) {
    if (text.size() > count) text.erase(0, text.size() - count);
}

}  // namespace

void Lookout::hear(std::string_view text) {
    if (recent_.size() > 2 * kRecentCharacters) keepLast(recent_, kRecentCharacters);
    recent_ += text;

    if (seen_ < phrases_.size()) unmatched_ += text;
    for (; seen_ < phrases_.size(); ++seen_) {
        const std::string& phrase = phrases_[seen_];
        const auto at = unmatched_.find(phrase);
        if (at == std::string::npos) return keepLast(unmatched_, phrase.size());
        unmatched_.erase(0, at + phrase.size());
    }
}

std::string Lookout::lastLines() const {
    std::deque<std::string_view> lines;
    for (pc::Scanner scanner(recent_); !scanner.atEnd();) {
        const std::string_view line = pc::trimmed(scanner.restOfLine());
        lines.push_back(line.substr(line.rfind('\r') + 1));  // a status line is written over and over
        if (lines.size() > kLinesShown) lines.pop_front();
    }
    std::string text;
    for (const auto line : lines) text += "    " + std::string(line) + '\n';
    return text;
}

}  // namespace cabinet
