#include "QMT/config/viewer.h"

#include <algorithm>

#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"
#include "misc.h"

namespace {

constexpr INT32 screenWidth = 75, screenHeight = 21;  // in characters
constexpr INT32 kWindowX = 16, kWindowY = 64;
constexpr std::size_t kLongestLine = 199;  // a longer one goes on in the next row
constexpr std::size_t kTabWidth = 8;
constexpr int kKeysPerRedraw = 10;  // so that a held key doesn't run on after it is let go

std::string expandTabs(std::string_view line) {
    std::string expanded;
    for (const char c : line) {
        if (c == '\t')
            expanded.append(kTabWidth - expanded.size() % kTabWidth, ' ');
        else
            expanded += c;
    }
    return expanded;
}

class Window {
public:
    explicit Window(std::vector<std::string> lines) : lines_(std::move(lines)) {
        for (const std::string& line : lines_) numColumns_ = std::max<INT32>(numColumns_, line.size());
    }

    void draw() const {
        for (INT32 row = 0; row < screenHeight && top_ + row < std::ssize(lines_); ++row) {
            std::string text = lines_[top_ + row];
            text.resize(left_ + screenWidth, ' ');
            SCR_PrintAt(kWindowX, kWindowY + SCR_CharY * row, ink::kText, "%s", text.substr(left_));
        }
        SCR_PrintAt(560, 416, ink::kText, "%-6ld", top_ + 1);
        SCR_PrintAt(560, 432, ink::kText, "%-6ld", left_ + 1);
    }

    // False for a key that isn't for moving.
    bool move(QrcKeyCode key) {
        switch (key) {
            case PGUP: top_ -= screenHeight; break;
            case PGDN: top_ += screenHeight; break;
            case UP_ARROW: --top_; break;
            case DOWN_ARROW: ++top_; break;
            case LEFT_ARROW: --left_; break;
            case RIGHT_ARROW: ++left_; break;
            default: return false;
        }
        top_ = std::clamp(top_, 0, std::max<INT32>(std::ssize(lines_) - screenHeight, 0));
        left_ = std::clamp(left_, 0, std::max(numColumns_ - screenWidth, 0));
        return true;
    }

private:
    std::vector<std::string> lines_;
    INT32 numColumns_ = 0;
    INT32 top_ = 0, left_ = 0;
};

void drawFrame() {
    setupScreen("VIEW CONFIG.QRC");
    displayCursorKey(48, 432, kAllCursorKeys, "Move around file");
    displayKey(288, 416, "PgUp", "Up one page");
    displayKey(288, 432, "PgDn", "Down one page");
    SCR_PrintAt(32, 32, ink::kLabel, "Configuration file :");
    SCR_PrintAt(216, 32, ink::kText, "%s", FILE_GetConfigFileName());
    SCR_PrintAt(480, 416, ink::kLabel, "Line   :");
    SCR_PrintAt(480, 432, ink::kLabel, "Column :");
    SCR_Rectangle(kWindowX - 1, kWindowY - 1, kWindowX + SCR_CharX * screenWidth, kWindowY + SCR_CharY * screenHeight,
                  ink::kLabel);
}

// Stays only until the first page is drawn.
void showSize(std::size_t numLines) {
    constexpr std::size_t kLinesPerBlock = 200;
    SCR_PrintAt(80, 96, ink::kText, "%ld lines", numLines);
    SCR_PrintAt(80, 128, ink::kText, "file size %ld",
                (numLines + kLinesPerBlock - 1) / kLinesPerBlock * kLinesPerBlock);
}

void clearWindow() {
    SCR_FillRectangle(kWindowX, kWindowY, kWindowX + SCR_CharX * screenWidth - 1,
                      kWindowY + SCR_CharY * screenHeight - 1, ink::kErase);
}

}  // namespace

std::vector<std::string> readConfig() {
    pc::File file(FILE_GetConfigFileName(), pc::Access::Read, pc::Content::Text);
    if (!file)
        SCR_PrintAt(kCentred, 208, ink::kError, "Could not open configuration file %s", FILE_GetConfigFileName());

    std::vector<std::string> lines;
    while (auto line = file.readLine()) {
        SCR_PrintAt(32, 160, ink::kText, "%ld", lines.size());
        do {
            lines.push_back(expandTabs(line->substr(0, kLongestLine)));
            line->erase(0, kLongestLine);
        } while (!line->empty());
    }
    return lines;
}

void viewConfig() {
    drawFrame();
    std::vector<std::string> lines = readConfig();
    if (!lines.empty()) {
        showSize(lines.size());
        clearWindow();
    }

    Window window(std::move(lines));
    for (bool redraw = true;;) {
        if (redraw) window.draw();
        redraw = false;
        QmtKey key;
        for (int taken = 0; taken < kKeysPerRedraw && key.getKey(); ++taken) {
            if (key == ESC) return;
            redraw |= window.move(key.value());
        }
    }
}
