#include <gtest/gtest.h>

#include "QMT/frame/modes.h"
#include "pc/runtime.h"
#include "tests/support/test_pc.h"

TEST(Assertion, AFailureEndsTheProgramWithAFailingStatus) {
    test::Pc pod;
    QMT_Assert(TRUE, "main.cpp", 7, "Some files were not closed\n");
    EXPECT_EQ(pod.takeOutput(), "");
    try {
        QMT_Assert(FALSE, "main.cpp", 7, "Some files were not closed\n");
        ADD_FAILURE() << "the program went on";
    } catch (const pc::ProgramExit& exit) {
        EXPECT_NE(exit.status, 0);
    }
    EXPECT_EQ(pod.takeOutput(), "QMT assertion failed\nFile main.cpp\nLine 7\nSome files were not closed\n\n");
}
