#include "games/KORVA/scene/messages.h"

#include <algorithm>

#include "games/KORVA/scene/loading.h"
#include "txt.h"

namespace korva {
namespace {

constexpr UINT32 kMessageAttribute = TXT_YELLOW;
constexpr UINT32 kLoadingAttribute = TXT_CYAN;
constexpr UINT32 kMessageColumn = 1;
constexpr int kMessageWidth = 78;
constexpr UINT32 kLoadingColumn = 5;
constexpr UINT32 kLoadingRow = 20;
constexpr int kLoadingWidth = 70;

std::string_view cut(std::string_view text) { return text.substr(0, std::min(text.size(), kLongestMessage)); }

int nextRow(const MessageWindow& window, int row) { return row >= window.lastRow ? window.firstRow : row + 1; }

}  // namespace

void MSGI_print(MessageWindow& window, std::string_view whole) {
    const std::string_view text = cut(whole);
    TXT_SetAttr(kMessageAttribute);
    if (text != window.last) {
        window.repeat = 1;
        TXT_PrintAt(kMessageColumn, window.row, "%s", text);
        window.row = nextRow(window, window.row);
        TXT_PrintAt(kMessageColumn, window.row, "%*s", kMessageWidth, "");
        window.last = text;
        return;
    }
    window.row = window.row <= window.firstRow ? window.lastRow : window.row - 1;
    TXT_PrintAt(kMessageColumn, window.row, "%s (Repeated %d)", text, window.repeat);
    ++window.repeat;
    window.row = nextRow(window, window.row);
}

void MSGI_print_loading(std::string_view whole) {
    const std::string_view text = cut(whole);
    TXT_SetAttr(kLoadingAttribute);
    TXT_PrintAt(kLoadingColumn, kLoadingRow, "%*s", kLoadingWidth, "");
    if (text.empty()) return;
    TXT_PrintAt(kLoadingColumn, kLoadingRow, "%s", text);
    LOAD_progress();
}

}  // namespace korva
