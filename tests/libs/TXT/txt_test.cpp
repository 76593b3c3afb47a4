#include "txt.h"

#include <gtest/gtest.h>

#include "pc/memory.h"
#include "tests/support/test_pc.h"

namespace {

UINT16 cell(int column, int row) { return pc::peek16(0xB8000 + row * 160 + column * 2); }

std::string cells(int column, int row, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>(cell(column + i, row));
    return text;
}

class Txt : public testing::Test {
protected:
    Txt() { TXT_SetMode(TXT_MODE_80X50); }
    test::Pc pc;
};

TEST_F(Txt, TextRunsOnIntoTheNextRow) {
    TXT_SetAttr(0x11E);
    TXT_PrintAt(78, 256 + 40, "%s", "ab\ncd");
    TXT_PrintString("%d", 7);
    EXPECT_EQ(cell(78, 40), 0x1E61);
    EXPECT_EQ(cells(0, 41, 4), "\ncd7");

    TXT_PrintCentreString(3, "0123456789");
    EXPECT_EQ(cells(34, 3, 3), " 01");
    TXT_ClearBox(36, 3, 2, 1);
    EXPECT_EQ(cells(35, 3, 4), std::string({'0', 0, 0, '3'}));
    TXT_ClearScreen();
    TXT_PrintString("top");
    EXPECT_EQ(cells(0, 0, 3), "top");
    EXPECT_EQ(cell(79, 49), 0x1E00);
}

TEST_F(Txt, NothingLandsOffThePage) {
    const std::string beyond = cells(0, 50, 400);
    TXT_PrintAt(70, 49, "%s", std::string(300, 'x'));
    TXT_DrawBorder(75, 47, 20, 20, TXT_BORDER_PLAIN, TXT_NO_JOIN);
    TXT_ClearBox(0, 50, 80, 4);
    EXPECT_EQ(cells(0, 50, 400), beyond);
    EXPECT_EQ(cells(74, 47, 8), " +----  ");

    TXT_PrintCentreString(0, "%s", std::string(300, 'y'));
    EXPECT_EQ(cells(0, 0, 256), std::string(255, 'y') + ' ');
}

TEST_F(Txt, ABorderLeavesItsInsideAlone) {
    TXT_PrintAt(1, 1, "in");
    TXT_DrawBorder(0, 0, 4, 3, TXT_BORDER_DOUBLE, TXT_NO_JOIN);
    EXPECT_EQ(cells(0, 0, 4), "\xC9\xCD\xCD\xBB");
    EXPECT_EQ(cells(0, 1, 4), "\xBAin\xBA");
    EXPECT_EQ(cells(0, 2, 4), "\xC8\xCD\xCD\xBC");
}

TEST_F(Txt, BordersJoinOnlyWhenAsked) {
    const struct {
        UINT32 style, join;
        std::string_view topRow, crossing;
    } cases[] = {
        {0, 0x80, "\xC2\xC4\xC2", "\xC5"},
        {0, 0, "\xDA\xC4\xC4", "\xB3"},
        {1, 0x80, "+-+", "+"},
        {2, 0x80, "\xCB\xCD\xCB", "\xCE"},
    };
    for (const auto& c : cases) {
        TXT_ClearScreen();
        TXT_DrawBorder(0, 0, 5, 3, c.style, TXT_NO_JOIN);
        TXT_DrawBorder(2, 0, 5, 5, c.style, c.join);
        EXPECT_EQ(cells(2, 0, 3), c.topRow) << c.style;
        EXPECT_EQ(cells(2, 2, 1), c.crossing) << c.style;
    }
}

}  // namespace
