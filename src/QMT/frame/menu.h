// Menus of function keys. A menu is a table of rows, and one loop runs them all.
#pragma once

#include <span>
#include <string_view>

#include "QMT/frame/qmt_key.h"

struct MenuItem {
    std::string_view key;  // "F1" to "F10"
    std::string_view text;
    void (*run)() = nullptr;
    bool selected = true;  // a row that isn't is greyed, and its key does nothing
};

using MenuItems = std::span<const MenuItem>;

struct Menu {
    std::string_view title;
    MenuItems items;
    // Is offered each key that no selected row takes. True if the menu must be drawn again.
    bool (*unlistedKey)(QmtKey key) = nullptr;
    bool logsEntry = true;
};

// Returns on ESC.
void runMenu(const Menu& menu);

// Runs the selected row that the key names. False if there is none.
bool runMenuItem(MenuItems items, QmtKey key);

void SCR_DisplayMenu(MenuItems items);  // every row as if selected
void SCR_DisplayMenu2(MenuItems items);

// In a soak test, notes the key's row in the log.
void logMenuSelection(std::string_view initialText, MenuItems items, QmtKey key);
