// A game played to its time-out: the scoreboard, the winner's view, the statue and the name entry, each seen in a
// shot, and the name in the high-score file.
#include <algorithm>

#include "pc/bytes.h"
#include "plh_fixture.h"
#include "tests/support/media.h"

namespace play {
namespace {

using Finale = Plh;

// Ten entries below any score, so that the player's 0 comes first: "AAA" with -10 down to -19.
std::string lowTable() {
    pc::ByteWriter out;
    for (int rank = 0; rank < 10; ++rank) {
        for (const char c : {'A', 'A', 'A', '\0'}) out.u8(std::uint8_t(c));
        out.u32(std::uint32_t(-10 - rank));
    }
    const pc::Bytes bytes = out.bytes();
    return {bytes.begin(), bytes.end()};
}

// The gun on a key of the name entry: the hand's azimuth and elevation from the head's.
Script pointAt(int across, int up) {
    return "hand 1 60 270 1000 " + std::to_string(across) + ' ' + std::to_string(up) + " 0\n" + wait(0.3);
}

// The share of nearly white pixels: the photo flash at its brightest.
double whiteShare(const pc::Image& image) {
    int white = 0;
    for (const std::uint32_t pixel : image.pixels)
        white += pc::redOf(pixel) > 200 && pc::greenOf(pixel) > 200 && pc::blueOf(pixel) > 200;
    return double(white) / double(image.pixels.size());
}

struct Box {
    int left, top, right, bottom;
};
constexpr Box kHeadBox{160, 78, 195, 105};   // the winner's head in front of the finale picture
constexpr Box kBodyBox{160, 100, 190, 150};  // the chest and arms below it
constexpr Box kNameBox{140, 195, 210, 220};  // the name under the keyboard

// The share of pixels with a colour of their own, not a grey.
double colouredShareIn(const pc::Image& image, Box box) {
    int coloured = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            const auto [low, high] = std::minmax({pc::redOf(pixel), pc::greenOf(pixel), pc::blueOf(pixel)});
            coloured += high - low > 40;
        }
    return double(coloured) / double((box.right - box.left) * (box.bottom - box.top));
}

double shareDifferingIn(const pc::Image& a, const pc::Image& b, Box box) {
    int differing = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) differing += a.at(x, y) != b.at(x, y);
    return double(differing) / double((box.right - box.left) * (box.bottom - box.top));
}

TEST_F(Finale, AGameToItsTimeOutEndsWithTheWinnersStatueAndTheNameTypedIntoTheTable) {
    folder.write(kHiscores, lowTable());
    const Script start = kSoloStart + until("Models used in level", 10) + wait(2) + key("F12") + key("TAB") +
                         until("KEYGAME = 0", 2) + key("*") + until("StartGame", 10) +
                         until("Initialising Level (Game 0, Level 1)", 5) + until("Models used in level", 10) +
                         wait(3) + key("`");
    const Script finale = until("Showing ScoreBoard2", 12) + wait(1) + shot(1, "scoreboard") +
                          until("Tonight's winner", 8) + wait(4) + shot(1, "pictures") + wait(1.5) + shot(1, "flash") +
                          wait(2.4) + shot(1, "statue") + wait(4.5) + shot(1, "entry");
    const Script name = pointAt(28, 17) + tap(1, "fire") + pointAt(-28, 6) + tap(1, "fire") + pointAt(28, 17) +
                        tap(1, "fire") + shot(1, "typed") + pointAt(-39, -17) + tap(1, "fire") +
                        until("REMOVE ALL MODELS", 20) + wait(5);
    run(start + finale + name, {"/vd", "/acc"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const auto image = [&](const char* shot) { return test::readScreenshot(folder.path(std::string(shot) + ".png")); };
    EXPECT_GT(test::shareDiffering(image("scoreboard"), image("pictures")), 0.3) << "the finale's picture";
    EXPECT_GT(whiteShare(image("flash")), 0.9) << "the photo flash";
    EXPECT_LT(whiteShare(image("statue")), 0.01) << "faded within its second";
    EXPECT_GT(shareDifferingIn(image("pictures"), image("statue"), kHeadBox), 0.1) << "the winner's statue head";
    EXPECT_GT(colouredShareIn(image("pictures"), kBodyBox), 0.3) << "the winner in the seat's colours";
    EXPECT_LT(colouredShareIn(image("statue"), kBodyBox), 0.02) << "and then grey stone";
    EXPECT_GT(test::shareDiffering(image("scoreboard"), image("entry")), 0.03) << "the keyboard";
    EXPECT_GT(shareDifferingIn(image("entry"), image("typed"), kNameBox), 0.05) << "the name typed";
    const std::string saved = folder.read(kHiscores);
    ASSERT_EQ(saved.size(), 80u);
    EXPECT_EQ(saved.substr(0, 8), std::string("BOB\0\0\0\0\0", 8)) << "the player's 0 at the top";
    EXPECT_EQ(saved.substr(8, 8), std::string("AAA\0\xF6\xFF\xFF\xFF", 8)) << "the old first one place down";
    EXPECT_EQ(saved.substr(72, 8), std::string("AAA\0\xEE\xFF\xFF\xFF", 8)) << "and the old last one gone";
}

}  // namespace
}  // namespace play
