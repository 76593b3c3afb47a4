#include "monitor/terminal.h"

#include <algorithm>

#include "key.h"
#include "pc/video.h"

namespace pix::monitor {
namespace {

constexpr int kProgramPage = 0;
constexpr int kMonitorPage = 1;
constexpr UINT8 kWhiteOnRed = 0x4F;
constexpr UINT16 kInsertCursor = 0x0607;  // first and last scan line
constexpr UINT16 kOverwriteCursor = 0x0407;

constexpr std::size_t kLongestOutput = 1000;
constexpr std::size_t kLongestLine = 80;
constexpr std::size_t kHistoryLines = 10;

void show(std::string_view text) { pc::bios::teletype(text, kWhiteOnRed); }

// The cursor may pass the end of a row.
void moveCursor(int cells) {
    const pc::TextPosition now = pc::bios::cursor();
    const int cell = now.row * pc::kTextColumns + now.column + cells;
    pc::bios::setCursor({cell % pc::kTextColumns, cell / pc::kTextColumns});
}

class LineEditor {
public:
    explicit LineEditor(const std::deque<std::string>& history) : history_(history), recalled_(history.size()) {}

    std::string run() {
        pc::bios::setCursorShape(kInsertCursor);
        for (QrcKey key; key.waitForKey(), key != RETURN;) press(key.value());
        press(END);
        return line_;
    }

private:
    void press(QrcKeyCode key) {
        const std::string before = line_;
        const std::size_t cursorBefore = cursor_;
        edit(key);
        redraw(before, cursorBefore);
    }

    void edit(QrcKeyCode key) {
        switch (key) {
            case BACKSPACE:
                if (cursor_ > 0) line_.erase(--cursor_, 1);
                break;
            case ESC: replaceLine(""); break;
            case HOME: cursor_ = 0; break;
            case END: cursor_ = line_.size(); break;
            case LEFT_ARROW: cursor_ -= cursor_ > 0; break;
            case RIGHT_ARROW: cursor_ += cursor_ < line_.size(); break;
            case UP_ARROW:
                if (recalled_ > 0) replaceLine(history_[--recalled_]);
                break;
            case DOWN_ARROW:
                if (recalled_ < history_.size()) replaceLine(++recalled_ < history_.size() ? history_[recalled_] : "");
                break;
            case INSERT:
                inserting_ = !inserting_;
                pc::bios::setCursorShape(inserting_ ? kInsertCursor : kOverwriteCursor);
                break;
            default:
                if (key >= ' ' && key <= '~') enter(static_cast<char>(key));
        }
    }

    void enter(char character) {
        if (!inserting_ && cursor_ < line_.size()) {
            line_[cursor_++] = character;
        } else if (line_.size() < kLongestLine) {
            line_.insert(cursor_++, 1, character);
        }
    }

    void replaceLine(std::string_view text) {
        line_ = text;
        cursor_ = line_.size();
    }

    // Rewrites the line from its first change on.
    void redraw(const std::string& before, std::size_t cursorBefore) const {
        const int firstChange = std::ranges::mismatch(line_, before).in1 - line_.begin();
        std::string shown = line_;
        shown.resize(std::max(line_.size(), before.size()), ' ');
        moveCursor(firstChange - static_cast<int>(cursorBefore));
        show(shown.substr(firstChange));
        moveCursor(static_cast<int>(cursor_) - static_cast<int>(shown.size()));
    }

    const std::deque<std::string>& history_;  // oldest first
    std::size_t recalled_;
    std::string line_;
    std::size_t cursor_ = 0;
    bool inserting_ = true;
};

}  // namespace

void Terminal::takeScreen() {
    if (pc::bios::videoMode() == pc::VideoMode::Graphics640x480) {
        coveredPicture_ = pc::graphics::getImage(0, 0, pc::graphics::kWidth - 1, pc::graphics::kHeight - 1);
    }
    pc::bios::setVideoPage(kMonitorPage);
    pc::bios::clearText(kWhiteOnRed);
    cursorWasVisible_ = pc::bios::cursorVisible();
    pc::bios::showCursor(true);
}

void Terminal::releaseScreen() {
    pc::bios::clearText();
    pc::graphics::putImage(0, 0, coveredPicture_);
    pc::bios::setCursorShape(kInsertCursor);
    pc::bios::showCursor(cursorWasVisible_);
    pc::bios::setVideoPage(kProgramPage);
}

void Terminal::write(std::string_view text) {
    text = text.substr(0, kLongestOutput);
    show(text);
    copy(text);
}

void Terminal::copy(std::string_view text) {
    if (printer) printer.write(text);
    if (logFile) logFile.write(text);
}

std::string Terminal::readLine(std::deque<std::string>& history) {
    const std::string line = LineEditor(history).run();
    copy(line);
    write("\n");
    if (!line.empty()) history.push_back(line);
    if (history.size() > kHistoryLines) history.pop_front();
    return line;
}

}  // namespace pix::monitor
