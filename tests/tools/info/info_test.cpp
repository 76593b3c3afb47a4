#include <gmock/gmock.h>

#include "pc/runtime.h"
#include "tests/support/test_pc.h"

TEST(Info, GoesOnPastDrivesThatFailAndStaysOnItsOwn) {
    test::Pc pc;
    pc.drives.mountEmpty('a');
    pc.drives.mount('b', pc.folder.path("gone"));
    EXPECT_EQ(programMain(0, nullptr), 0);
    EXPECT_THAT(pc.takeOutput(), testing::HasSubstr("  A        ----- Drive not ready -----\n"
                                                    "  B        ----- Unknown error -----\n"
                                                    "  C   "));
    EXPECT_EQ(pc.drives.current(), 'C');
}
