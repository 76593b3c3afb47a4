// Every kind of baddy met on the track as a rider sees it. The first stage is replaced by a straight run of cave
// with one placement: a rider who rides it with the clock standing and the gun firing by itself sees what the same
// ride without it doesn't, and the operator reads no complaint of the baddies' code.
#include <algorithm>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "korva_fixture.h"
#include "pc/format.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kSections = 12;
constexpr int kSectionLength = 8000;
constexpr int kMetAt = 5;       // the section whose placement is met, raised two sections before
constexpr int kRiddenX = 4000;  // the rider's cart takes the second track, which runs beside the first
constexpr int kShots = 14;
constexpr double kSeen = 0.0002;  // of a shot's pixels: a cobweb's threads or a pick-up far off
constexpr char kStage[] = "home/c/KORVA/runfiles/cave.dbs";

// Every keyword of the placements; the wolves' four runs and the rock entry's three parts each have their own.
constexpr std::string_view kKeywords[] = {
    "SKEL",  "BAR", "GARG", "BAT",  "ROCK", "SWT_MRL", "SWT_MR", "SWT_ML", "GHL", "PILER", "PILEL", "RMAN",
    "SKB",   "BT",  "REN",  "DRAG", "COBL", "COBR",    "DEM",    "TBR",    "WF",  "WOLF1", "WOLF2", "WOLF3",
    "WOLF4", "DVL", "BUF",  "GOB",  "RREN", "GUN",     "INV",    "TIME",   "SRG", "KORVA", "QUAKE",
};

struct Placement {
    std::string keyword;
    int section;      // where it waits
    double x, dy, z;  // across the track, into its section, up
};

// Obstacles wait on the rails, pick-ups over them to be ridden through, flyers higher, the rest beside them.
Placement placementOf(std::string_view keyword, int section) {
    const std::string word(keyword);
    if (word == "BAR" || word == "SKB" || word == "ROCK" || word == "BUF") return {word, section, 0, 5000, 0};
    if (word == "GUN" || word == "INV" || word == "TIME" || word == "KORVA")
        return {word, section, kRiddenX, 4000, 1000};
    if (word == "BAT" || word == "GARG" || word == "DRAG" || word == "GOB") return {word, section, -950, 6000, 2200};
    return {word, section, -1900, 4000, 0};
}

// Two straight tracks of cave, with the placements given by the second, which the rider rides.
std::string stageWith(const std::vector<Placement>& placements) {
    std::string text = "THIS WORLD_CAVE_MOUTH\r\nASSEMBLY WORLD_CAVE_MOUTH\r\nASSEMBLY TRACK_1\r\n";
    for (int i = 1; i <= kSections; ++i) text += pc::format("ASSEMBLY CAVE::%03d \"track\\cave_s.bin\"\r\n", i);
    text += "ASSEMBLY TRACK_2\r\n";
    for (int i = 1; i <= kSections; ++i) text += pc::format("ASSEMBLY CAVEB::%03d \"track\\r2_s.bin\"\r\n", i);
    text += "ASSEMBLY CCPS\r\n";
    for (std::size_t k = 0; k < placements.size(); ++k) {
        const std::string& word = placements[k].keyword;
        text += pc::format("ASSEMBLY CCP_%s%02d::%03d \"none\"\r\nASSEMBLY CCPADD_%s%02d_%03d\r\n", word, k + 1, k + 1,
                           word, k + 1, k + 1);
    }
    text += "ASSEMBLY CAMERAS\r\nASSEMBLY SCENERY\r\n";
    text += "POSITION WORLD_CAVE_MOUTH AT 0 0 0 ANGLES 0 0 0\r\nPOSITION TRACK_1 AT 0 0 0 ANGLES 0 0 0\r\n";
    for (int i = 1; i <= kSections; ++i)
        text += pc::format("POSITION CAVE::%03d AT 0 %d 0 ANGLES 0 0 0\r\n", i, i == 1 ? 0 : kSectionLength);
    text += "POSITION TRACK_2 AT 0 0 0 ANGLES 0 0 0\r\n";
    for (int i = 1; i <= kSections; ++i)
        text += pc::format("POSITION CAVEB::%03d AT %d %d 0 ANGLES 0 0 0\r\n", i, i == 1 ? kRiddenX : 0,
                           i == 1 ? 0 : kSectionLength);
    for (std::size_t k = 0; k < placements.size(); ++k) {
        const Placement& p = placements[k];
        text += pc::format("POSITION CCP_%s%02d::%03d AT %.0f %.0f %.0f ANGLES 3.141593 0 0\r\n", p.keyword, k + 1,
                           k + 1, p.x, (p.section - 1) * kSectionLength + p.dy, p.z);
    }
    for (const char* group : {"TRACK_1", "TRACK_2", "CCPS", "CAMERAS", "SCENERY"})
        text += pc::format("ADD %s TO WORLD_CAVE_MOUTH\r\n", group);
    text += "ADD CAVE::001 TO TRACK_1\r\nADD CAVEB::001 TO TRACK_2\r\n";
    for (int i = 2; i <= kSections; ++i)
        text += pc::format("ADD CAVE::%03d TO CAVE::%03d\r\nADD CAVEB::%03d TO CAVEB::%03d\r\n", i, i - 1, i, i - 1);
    for (std::size_t k = 0; k < placements.size(); ++k)
        text += pc::format("ADD CCPADD_%s%02d_%03d TO CAVEB::%03d\r\n", placements[k].keyword, k + 1, k + 1,
                           placements[k].section - 2);
    return text;
}

// A stage must place something: a pick-up at the far end, which the shots never reach, stands in both rides.
std::vector<Placement> farEnd() { return {placementOf("TIME", kSections)}; }

// The ride from its start, a shot each half second; the boards draw for the shots only.
std::string ride() {
    std::string script = "fault no-scene\n" + kStartUp + "coin 1\nuntil \"Game Mode : PLAY_GAME\" 200\npress 1 walk\n";
    for (int i = 0; i < kShots; ++i)
        script += pc::format("wait 0.4\nmend no-scene\nwait 0.1\nshot 1 \"ride%02d.png\"\nfault no-scene\n", i);
    return script + screen("end") + "off\n";
}

struct Ride {
    std::string keyword;  // empty for the ride without
    std::unique_ptr<test::ScratchFolder> folder = std::make_unique<test::ScratchFolder>();
    std::future<test::Outcome> outcome;
};

void startRide(Ride& ride, const std::string& script) {
    std::vector<Placement> placements = farEnd();
    if (!ride.keyword.empty()) placements.insert(placements.begin(), placementOf(ride.keyword, kMetAt));
    test::run(*ride.folder, {"korva", {}, "off\n"});  // installs the disk
    ride.folder->write(kStage, stageWith(placements));
    ride.outcome = test::start(*ride.folder, {"korva", {"/FT", "/ST"}, script});
}

// The most that one of the ride's shots differs from the same shot of the ride without.
double mostDiffering(const test::ScratchFolder& with, const test::ScratchFolder& without) {
    double most = 0;
    for (int i = 0; i < kShots; ++i) {
        const std::string name = pc::format("ride%02d.png", i);
        most = std::max(most, test::shareDiffering(test::readScreenshot(with.path(name)),
                                                   test::readScreenshot(without.path(name))));
    }
    return most;
}

TEST(BaddyKinds, EachIsMetOnTheTrackAndSeenByTheRider) {
    const std::string script = ride();
    Ride without;
    startRide(without, script);
    const test::Outcome plain = without.outcome.get();
    ASSERT_EQ(plain.status, 0) << plain.errors << without.folder->read("end.txt");
    // The shots before the placement are met are the same in both rides, so what differs is the baddy's doing.
    constexpr std::size_t kAtOnce = 4;
    for (std::size_t first = 0; first < std::size(kKeywords); first += kAtOnce) {
        std::vector<Ride> rides;
        for (std::size_t k = first; k < std::min(first + kAtOnce, std::size(kKeywords)); ++k) {
            rides.push_back({std::string(kKeywords[k])});
            startRide(rides.back(), script);
        }
        for (Ride& ride : rides) {
            const test::Outcome outcome = ride.outcome.get();
            ASSERT_EQ(outcome.status, 0) << ride.keyword << outcome.errors;
            EXPECT_EQ(ride.folder->read("ride00.png"), without.folder->read("ride00.png")) << ride.keyword;
            EXPECT_GT(mostDiffering(*ride.folder, *without.folder), kSeen) << ride.keyword;
            const std::string end = ride.folder->read("end.txt");
            for (const char* complaint :
                 {"Default BAD GUY", "Cannot find baddy", "no id's free", "Unknown bad guy", "Cannot make", "Error"})
                EXPECT_THAT(end, Not(HasSubstr(complaint))) << ride.keyword;
        }
    }
}

// The length of the damage bar's fill on a shot: its bright pixels along a row through the middle of the bar.
int barFill(const pc::Image& shot) {
    constexpr int kBarRow = 193;  // the bar stands 58 rows over the foot of the screen
    constexpr int kBarFrom = 60, kBarTo = 290;
    int fill = 0;
    for (int x = kBarFrom; x < kBarTo; ++x) {
        const std::uint32_t c = shot.at(x, kBarRow);
        fill += ((c >> 16) & 255) > 200 && ((c >> 8) & 255) > 200 && (c & 255) > 200;
    }
    return fill;
}

// A ghoul rising beside the ridden track, which the rider shoots by himself: its bar fills with every hit and goes
// when it falls; the rider sees it and hears it, where the ride without it shows no bar.
TEST(BaddyKinds, AGhoulsBarFillsAsItIsShotAndGoesWhenItFalls) {
    constexpr int kGhoulShots = 6;
    std::string script = "fault no-scene\nfault disc-removed 1\n" + kStartUp +
                         "coin 1\nuntil \"Game Mode : PLAY_GAME\" 200\nrecord 1 \"ride.wav\"\npress 1 walk\n";
    for (int i = 0; i < kGhoulShots; ++i)
        script += pc::format("wait 0.4\nmend no-scene\nwait 0.1\nshot 1 \"ride%02d.png\"\nfault no-scene\n", i);
    Ride without, ghoul{"GHL"};
    startRide(without, script);
    std::vector<Placement> placements = farEnd();
    placements.insert(placements.begin(), {"GHL", 3, kRiddenX - 1900.0, 4000, 0});  // raised at the start
    test::run(*ghoul.folder, {"korva", {}, "off\n"});
    ghoul.folder->write(kStage, stageWith(placements));
    ghoul.outcome = test::start(*ghoul.folder, {"korva", {"/FT", "/ST"}, script + "off\n"});
    ASSERT_EQ(without.outcome.get().status, 0);
    const test::Outcome outcome = ghoul.outcome.get();
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    std::vector<int> fills;
    double differing = 0;
    for (int i = 0; i < kGhoulShots; ++i) {
        const std::string name = pc::format("ride%02d.png", i);
        const pc::Image shot = test::readScreenshot(ghoul.folder->path(name));
        const pc::Image plain = test::readScreenshot(without.folder->path(name));
        EXPECT_EQ(barFill(plain), 0) << name;
        fills.push_back(barFill(shot));
        differing = std::max(differing, test::shareDiffering(shot, plain));
    }
    EXPECT_GT(fills.front(), 0) << "the first hits show in its bar";
    const auto shown = std::find(fills.begin(), fills.end(), 0);
    ASSERT_NE(shown, fills.end()) << "the bar goes once the ghoul falls";
    ASSERT_GT(shown - fills.begin(), 2);
    for (auto f = fills.begin() + 1; f != shown; ++f) EXPECT_GT(*f, *(f - 1)) << "each shot's hit lengthens it";
    for (auto f = shown; f != fills.end(); ++f) EXPECT_EQ(*f, 0);
    EXPECT_GT(differing, kSeen) << "the ghoul is seen";

    // Its growls, the hits' sparks and its pain cries, and its death cry, over the gun that both rides hear.
    const test::Recording with(ghoul.folder->path("ride.wav")), plain(without.folder->path("ride.wav"));
    EXPECT_GT(with.loudness(0, 2.5), 1.2 * plain.loudness(0, 2.5));
}

}  // namespace
}  // namespace korva_play
