#include <filesystem>
#include <sstream>

#include "tests/play/qmt/qmt_fixture.h"
#include "tests/support/site_list.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Presses each in turn, and gives the screen time to answer.
std::string keys(const std::string& names) {
    std::istringstream words(names);
    std::string script;
    for (std::string name; words >> name;) script += "key " + name + "\nwait 0.3\n";
    return script;
}

std::string until(const std::string& text, int seconds = 15) {
    return "until \"" + text + "\" " + std::to_string(seconds) + "\n";
}

std::string look(const std::string& name) { return "wait 0.3\nscreen " + name + ".txt\n"; }

std::string listen(const std::string& where, const std::string& name) {
    return "record " + where + " " + name + ".wav\n";
}

constexpr double kAudible = 0.01, kSilent = 0.0005;

struct Boards : QmtPlay {
    std::string seen(const std::string& name) { return folder.read(name + ".txt"); }
    test::Recording heard(const std::string& name) { return test::Recording(folder.path(name + ".wav")); }
};

// The format cards

TEST_F(Boards, FormatMenuOffersOnlyWhatTheMachineHas) {
    play(kMainMenu + keys("F2 F2 F4 F8 F9") + look("standUp"));
    EXPECT_THAT(seen("standUp"), HasSubstr("FORMAT TEST MENU"));
    configure("BRAKKA", "IBBICK");
    play(kMainMenu + keys("F2 F1 F2 F3 F4 F6 F7 F5") + until("SOUND SWITCHING"));
}

TEST_F(Boards, LightsButtonsAndCoinsBelongToTheirPlayers) {
    play(kMainMenu + keys("F2 F1 F2 DOWN RIGHT RIGHT F3") + "press 2 link\n" + look("lights") + keys("ESC F6") +
         "coin 2\n" + keys("RETURN") + look("paid") + keys("DOWN RETURN") + look("taken"));
    EXPECT_THAT(seen("lights"), ContainsRegex("Light 1 +ON +OFF"));
    EXPECT_THAT(seen("lights"), ContainsRegex("Light 2 +OFF +FLASH"));
    EXPECT_THAT(seen("lights"), ContainsRegex("Button 2 +OFF +ON"));
    EXPECT_THAT(seen("paid"), ContainsRegex("1 +NO *\n +2 +YES"));
    EXPECT_THAT(seen("taken"), ContainsRegex("2 +NO"));
}

TEST_F(Boards, FlexorBarsTurnGreenAbove240) {
    play(kAdvancedMenu + keys("F2 F4 PGDN") + "finger 2 1 255\nfinger 2 2 240\nfinger 2 3 241\npress 2 flexor\n" +
         look("flexor") + "shot vga flexor.png\n");
    EXPECT_THAT(seen("flexor"), HasSubstr("Centre Button -   ON"));
    const pc::Image picture = test::readScreenshot(folder.path("flexor.png"));
    const auto bar = [&](int finger, int x) { return picture.pixels[(72 + 32 * finger) * picture.width + x]; };
    const auto green = bar(1, 450), black = bar(1, 460);
    EXPECT_NE(green, black);
    EXPECT_EQ(bar(1, 455), green);
    EXPECT_NE(bar(2, 440), black);
    EXPECT_EQ(bar(2, 441), black);
    EXPECT_EQ(bar(3, 441), green);
}

TEST_F(Boards, PulledPlugSoundsTheSiren) {
    play(kMainMenu + keys("F2 F7 F3") + look("whole") + listen("speaker", "siren") +
         "fault joystick-plug 1\nfault headset-plug 2\nwait 1\n" + keys("F3") + "wait 1\n" + look("pulled") +
         keys("F2 DOWN F2 DOWN F1") + "wait 1\n" + look("stopped"));
    EXPECT_THAT(seen("whole"), ContainsRegex("Player 1 +JOYSTICK +GLOAMCAP +SIREN OFF"));
    EXPECT_THAT(seen("pulled"), ContainsRegex("Player 1 +GLOAMCAP +SIREN ON *\n *Player 2 +JOYSTICK +SIREN ON"));
    EXPECT_THAT(seen("stopped"), Not(HasSubstr("SIREN ON")));
    EXPECT_LT(heard("siren").loudness(0, 0.9), kSilent);
    EXPECT_GT(heard("siren").loudness(1.3, 2.3), kAudible);
    EXPECT_LT(heard("siren").loudness(4.2, 5), kSilent);
}

TEST_F(Boards, RegisterViewWritesTheLastTwoDigitsToOneCard) {
    play(kAdvancedMenu + keys("F2 F9 DOWN") + "type \"12Ab\"\n" + keys("RETURN") + look("first") + keys("PGDN") +
         look("second") + keys("PGDN") + until("This option only available for the"));
    EXPECT_THAT(seen("first"), ContainsRegex("Sync +2b"));
    EXPECT_THAT(seen("first"), ContainsRegex("Status +81"));
    EXPECT_THAT(seen("second"), Not(ContainsRegex("Sync +2b")));
}

// Sound

TEST_F(Boards, BasicAudioPlaysToOnePlayerAndPutsTheMixerBack) {
    // By then the track has come round again, and must not be waiting in the drive's queue as well.
    play(kMainMenu + keys("F2 ESC F2 F5") + "wait 24\n" + listen("1", "one") + listen("2", "two") + "wait 2\n" +
         keys("PGDN") + "wait 2\n" + keys("+ DOWN F9") + look("second") + keys("ESC") + "wait 2\n" + keys("ESC"));
    EXPECT_GT(heard("one").loudness(0, 2), kAudible);
    EXPECT_LT(heard("two").loudness(0, 2), kSilent);
    EXPECT_LT(heard("one").loudness(3, 4), kSilent);
    EXPECT_GT(heard("two").loudness(3, 4), kAudible);
    EXPECT_LT(heard("two").loudness(6.5, 7.5), kSilent);
    EXPECT_THAT(seen("second"), ContainsRegex("FX +201 +GLOAMCAP"));
    EXPECT_THAT(seen("second"), ContainsRegex("CD +180 +EXTERNAL"));
    EXPECT_THAT(seen("second"), HasSubstr("F9  Toggle gloamcap / external\n"));  // whole, at the edge

    const std::string afterTest = folder.read("home/c/QMT/testvols");
    folder.write("home/c/QMT/testvols", "");
    play(kMainMenu + keys("F2 ESC"));
    EXPECT_EQ(afterTest, folder.read("home/c/QMT/testvols"));
}

TEST_F(Boards, AdvancedAudioRepeatsTheTrackUntilItIsStopped) {
    play(kAdvancedMenu + keys("F2 F5") + "wait 2\n" + listen("1", "track") + keys("DOWN DOWN F1 F9 F5") + "wait 30\n" +
         keys("F6") + "wait 3\n" + keys("F4 LEFT F3 LEFT F1") + look("volumes") + keys("F7") + look("fx"));
    EXPECT_GT(heard("track").loudness(2, 6), kAudible);
    EXPECT_GT(heard("track").loudness(24, 28), kAudible);
    EXPECT_LT(heard("track").loudness(32.5, 34), kSilent);
    EXPECT_THAT(seen("volumes"), ContainsRegex("CD +255 [^\n]* 0 +CD"));
    EXPECT_THAT(seen("volumes"), ContainsRegex("128 +GLOAMCAP +255"));
    EXPECT_THAT(seen("fx"), HasSubstr("+ -  Change signal volume\n"));  // "FX playing" goes a row lower
    EXPECT_THAT(seen("fx"), ContainsRegex("PgDn  Next player +FX playing"));
}

TEST_F(Boards, SampleLoadsAndSoundsOnTheFirstAndLastChannel) {
    play(kAdvancedMenu + keys("F6 F4 RETURN ESC") + look("declined") + keys("DOWN F4 RETURN n") + "wait 2\n" +
         listen("1", "sample") + keys("F5 7 5 RETURN 1 7 BACKSPACE 6 RETURN") + "wait 3\n" + keys("F5 1 RETURN") +
         "wait 2\n" + keys("UP UP") + look("scrolled"));
    EXPECT_THAT(seen("declined"), Not(HasSubstr("bat2")));
    EXPECT_THAT(seen("scrolled"), ContainsRegex("127 *\n +1 *\n[^\n]* 2 sounds.bat2.wav *\n[^\n]* 3 *\n"));
    EXPECT_LT(heard("sample").loudness(0, 2.3), kSilent);
    EXPECT_GT(heard("sample").loudness(2.4, 3.2), kAudible);
    EXPECT_GT(heard("sample").loudness(6.3, 7.1), kAudible);
}

TEST_F(Boards, SampleTestWarnsOfAMissingCardAndReportsTheLoad) {
    play("fault sound-absent 1\n" + kAdvancedMenu + keys("F6") + until("All specified cards NOT successfully opened") +
         keys("ESC") + until("MAIN MENU") + keys("F6 RETURN F4 RETURN y") +
         until("Error loading sample sounds\\bat2.wav", 60));
}

TEST_F(Boards, SamplePickerWithNothingToPickWaitsForEscape) {
    play("", {"/?"});
    std::filesystem::remove(folder.path("home/c/QMT/sounds/bat2.wav"));
    play(kAdvancedMenu + keys("F6 F4 DOWN UP RETURN") + look("nothing") + keys("ESC F1") + look("after"));
    EXPECT_THAT(seen("nothing"), HasSubstr("Select sample"));
    EXPECT_THAT(seen("nothing"), Not(HasSubstr("loop")));
    EXPECT_THAT(seen("after"), ContainsRegex("Volume : 255 "));
}

// The CD drives

TEST_F(Boards, ListeningTestPlaysThreeTracksOrRecordsAFailure) {
    play(kMainMenu + keys("F3") + until("Tracks 2  3  and 4 will") + listen("1", "tracks") + keys("RETURN") +
         until("Now playing track 2") + until("00.02 (mins.secs)") + keys("F7") + until("Now playing track 3") +
         keys("F7") + until("Now playing track 4") + keys("F7") + until("CD tests were successful") +
         keys("ESC F3 ESC") + until("This test has not been completed.") + keys("F3 PGDN RETURN F7 F8") +
         until("The failure has been recorded") + keys("x") + until("MAIN MENU"));
    EXPECT_GT(heard("tracks").loudness(0, 2), kAudible);
    EXPECT_THAT(folder.read("home/c/QMT/qmtdebug"), HasSubstr("drive 2 failed: 1 of 3"));
}

TEST_F(Boards, CdTestFollowsTheDiscOutAndIn) {
    play("fault disc-removed 1\n" + kMainMenu + keys("F3 RETURN F7 F7 F7") + look("empty") + "mend disc-removed 1\n" +
         until("Checking drive") + until("Tracks 2  3  and 4") + "fault disc-removed 1\n" +
         until("No disc in drive", 2));
    EXPECT_THAT(seen("empty"), HasSubstr("No disc in drive"));
    EXPECT_THAT(seen("empty"), Not(HasSubstr("successful")));
}

TEST_F(Boards, CdTestGivesUpOnADiscThatIsTakenOutWhileItIsRead) {
    play("fault disc-removed 1\n" + kMainMenu + "mend disc-removed 1\nwait 2\nfault disc-removed 1\nkey F3\n" +
         until("No disc in drive", 30) + "wait 2\nmend disc-removed 1\n" + until("Tracks 2  3  and 4"));
}

TEST_F(Boards, TrackListKeepsItsChoiceWhenAMitsumiDriveFirstAnswers) {
    // The drive has no answer yet when the program starts, and gives it while the list is shown: no new disc.
    configure("cd0 mscdex", "cd0 mitsumi io_address 0x340");
    play(kAdvancedMenu + keys("F3 DOWN DOWN") + "wait 2\n" + keys("RETURN") + look("chosen"));
    EXPECT_THAT(seen("chosen"), HasSubstr("Disc playing"));
}

TEST_F(Boards, TrackListPlaysPausesAndShowsData) {
    play(kAdvancedMenu + keys("F3 DOWN DOWN RETURN") + "wait 2\n" + listen("1", "tone") + "wait 1\n" + keys("F5") +
         "wait 1\n" + keys("F5") + "wait 1\n" + keys("F4 UP UP shift+RETURN UP shift+PGDN UP") + look("data") +
         "fault disc-unreadable 1\n" + keys("shift+DOWN") + until("CRC Error") + keys("ESC") + look("list"));
    EXPECT_GT(heard("tone").loudness(0, 1), kAudible);
    EXPECT_LT(heard("tone").loudness(1.3, 2.2), kSilent);
    EXPECT_GT(heard("tone").loudness(2.6, 3.4), kAudible);
    EXPECT_THAT(seen("data"), ContainsRegex("00004ff0 [^\n]*FRAME 009 \\+7F0..\n *00005000 [^\n]*FRAME 010 \\+000"));
    EXPECT_THAT(seen("list"), ContainsRegex("1 +0 +150 +150 +00.00.00  00.02.00  00.02.00 +DATA"));
}

// The inventory

TEST_F(Boards, SummaryListsPortsThenMemoryAndEveryScreenOpens) {
    play("fault format-identity 2\n" + kAdvancedMenu + keys("F7 F2 F1") + look("all") + keys("ESC F2") +
         until("InsideTrak") + keys("ESC F3 PGDN") + until("2 not open") + keys("ESC F4 PGDN") + until("0x210") +
         keys("PGDN") + look("noChannel") + keys("ESC F5") + until("0000c0500100") + keys("ESC F6 PGDN") +
         until("0x350"));
    EXPECT_THAT(seen("all"),
                ContainsRegex("280 +Network card *\n +300 +Format card 1 *\n +308 +Format card 2 .not open"));
    EXPECT_THAT(seen("all"), ContainsRegex("350 +Sound card 2 *\n *\n +c8000 +Format card 1"));
    EXPECT_THAT(seen("noChannel"), Not(HasSubstr("Video card")));
}

// The network

struct Network : Boards {
    // The other pod only answers, for as long as the tester runs.
    void playLinked(const std::string& script, const std::string& otherScript = "") {
        const std::string site = test::freeSiteList(2);
        const test::ScratchFolder otherFolder;
        auto other = test::start(
            otherFolder,
            {"qmt", {}, kMainMenu + otherScript + "wait 60\noff\n", {{"POD_SITE", site}, {"POD_NODE", "2"}}});
        const test::Outcome tester = test::run(
            folder, {"qmt", {}, kMainMenu + "wait 1\n" + script + "off\n", {{"POD_SITE", site}, {"POD_NODE", "1"}}});
        EXPECT_EQ(tester.status, 0) << tester.errors;
        EXPECT_EQ(other.get().status, 0);
    }
};

TEST_F(Network, TwoPodsFindEachOtherEchoAndPassBlocks) {
    playLinked(keys("F4 F1") + until("1 machines on network") + until("0000c0500200") + keys("ESC F2") +
                   "type \"old\"\n" + keys("RETURN") + "type \"abc\"\n" + look("echo") + keys("ESC F4") +
                   until("Detected 1 machines") + keys("x") + until("PASS") + "fault cable-corrupt 1\n" +
                   until("FAIL") + "mend cable-corrupt\n" + until("PASS") + "fault cable-unplugged\nwait 6\n" +
                   look("silent") + keys("ESC") + "wait 6\n" + keys("F1") + until("0 machines on network", 5),
               keys("F2 F1"));
    EXPECT_THAT(seen("echo"), ContainsRegex("\\[0000c0500200\\] +abc *\n"));
    EXPECT_THAT(seen("silent"), HasSubstr("0000c0500200"));
    EXPECT_THAT(seen("silent"), Not(HasSubstr("PASS")));
}

TEST_F(Network, WorksAgainAfterAMemoryTest) {
    playLinked(keys("LEFT F7 F6") + "wait 1\n" + keys("x x ESC") + until("OPENING LIBRARIES") + until("MENU 2", 30) +
               keys("ESC F4 F1") + until("1 machines on network"));
}

TEST_F(Network, MenuSaysSoIfNoCardIsConfigured) {
    configure("io_address 0x280", "");
    play(kMainMenu + keys("F4 RETURN") + until("No network cards found"));
}

TEST_F(Network, LonePodFindsNobodyEvenWithoutTheTimers) {
    play(kMainMenu + keys("F4 F1") + until("0 machines on network", 3), {"/-m"});
}

}  // namespace
