#include "QMT/frame/menu.h"

#include <algorithm>

#include "QMT/frame/key_log.h"
#include "QMT/frame/modes.h"
#include "QMT/screen/screen.h"
#include "pc/text.h"

namespace {

constexpr INT32 kKeyX = 256, kTextX = 320, kFirstRowY = 96, kRowHeight = 32;

const MenuItem* findItem(MenuItems items, QmtKey key) {
    if (key.value() < F1 || key.value() > F10) return nullptr;
    const std::string name = pc::format("F%d", key.value() - F1 + 1);
    const auto found =
        std::ranges::find_if(items, [&](const MenuItem& item) { return pc::equalsIgnoringCase(item.key, name); });
    return found == items.end() ? nullptr : &*found;
}

void drawRows(MenuItems items, bool allSelected) {
    for (INT32 y = kFirstRowY; const MenuItem& item : items) {
        const bool selected = allSelected || item.selected;
        SCR_PrintAt(kKeyX, y, selected ? ink::kKey : ink::kErase, "%s", item.key);
        SCR_PrintAt(kTextX, y, selected ? ink::kText : ink::kDisabled, "%s", item.text);
        y += kRowHeight;
    }
}

}  // namespace

void runMenu(const Menu& menu) {
    QmtKey key;
    for (bool redraw = true; key != ESC;) {
        if (redraw) {
            setupScreen(menu.title);
            SCR_DisplayMenu2(menu.items);
        }
        key.waitForKey();
        if (menu.logsEntry) logMenuSelection("Enter ", menu.items, key);
        redraw = runMenuItem(menu.items, key) || (menu.unlistedKey && menu.unlistedKey(key));
        logMenuSelection("Back from ", menu.items, key);
    }
}

bool runMenuItem(MenuItems items, QmtKey key) {
    const MenuItem* item = findItem(items, key);
    if (!item || !item->selected) return false;
    item->run();
    return true;
}

void SCR_DisplayMenu(MenuItems items) { drawRows(items, true); }
void SCR_DisplayMenu2(MenuItems items) { drawRows(items, false); }

void logMenuSelection(std::string_view initialText, MenuItems items, QmtKey key) {
    if (!runningSoakTest()) return;
    if (const MenuItem* item = findItem(items, key)) logComment("%s %s\n", initialText, item->text);
}
