#include "QMT/screen/scroll_list.h"

#include <gtest/gtest.h>

#include "pc/format.h"

namespace {

struct List : testing::Test {
    List() {
        list.setNSlots(3);
        list.setNElements(10);
        list.setRedrawFunction([this](UINT32 element, UINT32 slot, VBOOL highlight) {
            drawn += pc::format("%d:%d%s ", slot, element, highlight ? "*" : "");
        });
    }

    std::string redrawn() {
        drawn.clear();
        list.redraw();
        return drawn;
    }

    ScrollList list;
    std::string drawn;
};

TEST_F(List, RedrawsOnlyWhatAMoveChanges) {
    EXPECT_EQ(redrawn(), "0:0* 1:1 2:2 ");
    const std::pair<int, const char*> moves[] = {
        {-5, ""},          {2, "0:0 2:2* "},      {1, "0:1 1:2 2:3* "}, {1000, "0:7 1:8 2:9* "},
        {-1, "1:8* 2:9 "}, {-2, "0:6* 1:7 2:8 "},
    };
    for (const auto& [move, expected] : moves) {
        list.moveCurrentElement(move);
        EXPECT_EQ(redrawn(), expected) << move;
    }
}

TEST_F(List, KeepsItsWindowOnTheElements) {
    list.moveTopElement(50);
    EXPECT_EQ(redrawn(), "0:7 1:8 2:9 ");
    list.setCurrentElement(99);
    list.setNElements(2);
    EXPECT_EQ(redrawn(), "0:0 1:1* ");
    list.setNElements(0);
    list.moveCurrentElement(1);
    list.updateAllSlots();
    EXPECT_EQ(redrawn(), "");
}

}  // namespace
