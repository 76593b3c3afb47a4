#include "key.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/test_pc.h"

namespace {

using namespace std::chrono_literals;

TEST(Key, TranslatesScanCodes) {
    const std::pair<const char*, QrcKeyCode> cases[] = {
        {"c", 99},        {"ctrl+c", 3},    {"ESC", 27},        {"F1", 256},      {"F10", 265},    {"shift+F3", 258},
        {"ctrl+F3", 258}, {"alt+F10", 265}, {"F11", 266},       {"alt+F12", 267}, {"ctrl+F12", 0}, {"alt+5", '5'},
        {"alt+0", '0'},   {"LEFT", 276},    {"ctrl+LEFT", 276}, {"alt+UP", 274},  {"PGDN", 269},   {"DELETE", 273},
    };
    test::Pc pc;
    QrcKey key;
    for (const auto& [name, code] : cases) {
        pc.press(name);
        EXPECT_TRUE(key.getKey()) << name;
        EXPECT_EQ(key.value(), code) << name;
        EXPECT_EQ(bool(key.shiftPressed()), std::string_view(name).starts_with("shift")) << name;
        EXPECT_EQ(bool(key.ctrlPressed()), std::string_view(name).starts_with("ctrl")) << name;
        EXPECT_EQ(bool(key.altPressed()), std::string_view(name).starts_with("alt")) << name;
    }
    EXPECT_FALSE(key.getKey());
    EXPECT_EQ(key.value(), 0);
}

TEST(Key, AssigningACodeForgetsTheModifiers) {
    QrcKey key(F1);
    key.setStatus(QrcKey::kShift);
    key = 'x';
    EXPECT_FALSE(key.shiftPressed());
    EXPECT_EQ((std::ostringstream() << key).str(), "x");
}

TEST(Key, WaitsNoLongerThanAsked) {
    test::Pc pc;
    pc::Alarm typist(pc.clock, [&] { pc.press("a"); });
    typist.setEvery(2s);
    QrcKey key;
    EXPECT_FALSE(key.getKey(0.5f));
    EXPECT_NEAR(pc::toSeconds(pc.clock.now()), 0.5, 0.01);
    EXPECT_TRUE(key.getKey(10));
    key.waitForKey();
    EXPECT_NEAR(pc::toSeconds(pc.clock.now()), 4, 0.01);
    pc.press("b");
    EXPECT_FALSE(key.getKey(0));
}

}  // namespace
