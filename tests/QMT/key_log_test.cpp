#include "QMT/frame/key_log.h"

#include <gtest/gtest.h>

#include "tests/support/test_pc.h"

TEST(KeyLog, FillsNumberedFilesAndClearsOnlyThose) {
    test::Pc pod;
    for (const char* name : {"c:\\logo.vst", "c:\\logbooks", "c:\\LOG00007"}) pod.write(name, "old");
    clearLogFile();
    EXPECT_TRUE(pod.exists("c:\\logo.vst") && pod.exists("c:\\logbooks"));
    EXPECT_FALSE(pod.exists("c:\\log00007"));

    for (int i = 0; i < 5001; ++i) logStringToFile("k");
    logComment("Seed = %ld\n", 42);
    EXPECT_EQ(pod.read("c:\\log00000").size(), 5001u);
    EXPECT_EQ(pod.read("c:\\log00001"), "// ************************ Seed = 42\r\n");
}
