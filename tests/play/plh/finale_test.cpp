// A game played to its time-out: the scoreboard, the winner's view, the statue and the name entry, and the name
// in the high-score file.
#include "pc/bytes.h"
#include "plh_fixture.h"
#include "tests/support/media.h"

namespace play {
namespace {

using Finale = Plh;

constexpr const char* kHiscores = "home/c/PLH/runfiles/hiscores.bin";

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

TEST_F(Finale, AGameToItsTimeOutEndsWithTheWinnersStatueAndTheNameTypedIntoTheTable) {
    folder.write(kHiscores, lowTable());
    const Script start = until("H2-set title screen...", 60) + wait(1) + "coin 1\n" + until("Solo:2", 2) +
                         tap(1, "start") + until("Models used in level", 10) + wait(2) + key("F12") + key("TAB") +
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
    const std::string saved = folder.read(kHiscores);
    ASSERT_EQ(saved.size(), 80u);
    EXPECT_EQ(saved.substr(0, 8), std::string("BOB\0\0\0\0\0", 8)) << "the player's 0 at the top";
    EXPECT_EQ(saved.substr(8, 8), std::string("AAA\0\xF6\xFF\xFF\xFF", 8)) << "the old first one place down";
    EXPECT_EQ(saved.substr(72, 8), std::string("AAA\0\xEE\xFF\xFF\xFF", 8)) << "and the old last one gone";
}

}  // namespace
}  // namespace play
