// Every kind of baddy met on the track as a rider sees it. The first stage is replaced by a straight run of cave
// with one placement: a rider who rides it with the clock standing and the gun firing by itself sees what the same
// ride without it doesn't, scores what the hit table gives it, and the operator reads no complaint of the baddies'
// code. The same cave shows the gun's beams and a hit's spark, to the rider who fires and to the one beside.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "korva_fixture.h"
#include "pc/format.h"
#include "tests/support/listener.h"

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

// The disk's digit bitmaps, one bit a pixel after a Targa header, the top row first: set where the digit is drawn.
struct Digit {
    int width = 0, height = 0;
    std::vector<bool> set;
};

std::vector<Digit> digitsOf(const test::ScratchFolder& folder) {
    std::vector<Digit> digits;
    for (char c = '0'; c <= '9'; ++c) {
        const std::string file = folder.read(std::string("home/c/KORVA/bitmaps/dig_") + c + ".vst");
        const auto byte = [&](std::size_t at) { return std::uint8_t(file.at(at)); };
        Digit digit{byte(12) | byte(13) << 8, byte(14) | byte(15) << 8, {}};
        for (int y = 0; y < digit.height; ++y)
            for (int x = 0; x < digit.width; ++x)
                digit.set.push_back((byte(18 + std::size_t(y * digit.width + x) / 8) >> (7 - x % 8) & 1) != 0);
        digits.push_back(std::move(digit));
    }
    return digits;
}

// The rider's score as the headset draws it, five digits along the top shaded from pink to red: each is read as
// the digit whose bitmap its lit pixels match, -1 for the whole when one of them matches none closely.
int scoreOn(const pc::Image& shot, const std::vector<Digit>& digits) {
    constexpr int kTop = 10, kLefts[] = {-64, -38, -12, 14, 40};
    const auto lit = [&](int x, int y) {
        const std::uint32_t c = shot.at(x, y);
        return pc::redOf(c) > 200 && pc::greenOf(c) < 230 && std::abs(int(pc::greenOf(c)) - int(pc::blueOf(c))) < 40;
    };
    const int centre = (shot.width + 1) / 2;
    int score = 0;
    for (const int left : kLefts) {
        int best = -1, fewest = 0;
        for (int d = 0; d < 10; ++d) {
            const Digit& digit = digits[std::size_t(d)];
            int wrong = 0;
            for (int y = 0; y < digit.height; ++y)
                for (int x = 0; x < digit.width; ++x)
                    wrong += lit(centre + left + x, kTop + y) != digit.set[std::size_t(y * digit.width + x)];
            if (best < 0 || wrong < fewest) fewest = wrong, best = d;
        }
        if (fewest > 20) return -1;
        score = 10 * score + best;
    }
    return score;
}

pc::Image lastShotOf(const Ride& ride) {
    return test::readScreenshot(ride.folder->path(pc::format("ride%02d.png", kShots - 1)));
}

// The hit table's points, and whether the gun that fires by itself scores them once, at every hit, or never here.
// A section ridden scores 5, and the ride's few sections stay below the table's least, 50.
constexpr int kTypePointsIn = 50;
enum class Scoring { Once, EachHit, Never, Maybe };
struct Points {
    int unit;
    Scoring hits;
};

Points pointsOf(std::string_view keyword) {
    struct Row {
        std::string_view keyword;
        Points points;
    };
    static constexpr Row kRows[] = {
        {"SKEL", {100, Scoring::Once}},
        {"BAR", {50, Scoring::Once}},
        {"GARG", {100, Scoring::Once}},
        {"BAT", {100, Scoring::Once}},
        {"ROCK", {50, Scoring::Once}},
        {"RMAN", {200, Scoring::Once}},
        {"SWT_MRL", {500, Scoring::EachHit}},
        {"SWT_MR", {500, Scoring::EachHit}},
        {"SWT_ML", {500, Scoring::EachHit}},
        {"PILER", {50, Scoring::EachHit}},
        {"PILEL", {50, Scoring::EachHit}},
        {"GHL", {500, Scoring::EachHit}},
        {"SRG", {500, Scoring::EachHit}},
        {"DRAG", {500, Scoring::EachHit}},
        {"DVL", {500, Scoring::EachHit}},
        {"DEM", {100, Scoring::EachHit}},
        {"GOB", {100, Scoring::EachHit}},
        // a pick-up ridden through scores its own
        {"GUN", {1000, Scoring::Once}},
        {"INV", {1000, Scoring::Once}},
        {"TIME", {1000, Scoring::Once}},
        // the wolves run off beside the track, where the gun may not reach them
        {"WOLF1", {50, Scoring::Maybe}},
        {"WOLF2", {50, Scoring::Maybe}},
        {"WOLF3", {50, Scoring::Maybe}},
        {"WOLF4", {50, Scoring::Maybe}},
    };
    for (const Row& row : kRows)
        if (row.keyword == keyword) return row.points;
    return {0, Scoring::Never};  // shots pass over it, or it is never hit
}

TEST(BaddyKinds, EachIsMetOnTheTrackAndSeenByTheRider) {
    const std::string script = ride();
    Ride without;
    startRide(without, script);
    const test::Outcome plain = without.outcome.get();
    ASSERT_EQ(plain.status, 0) << plain.errors << without.folder->read("end.txt");
    const std::vector<Digit> digits = digitsOf(*without.folder);
    const int ridden = scoreOn(lastShotOf(without), digits);
    EXPECT_GT(ridden, 0) << "the sections ridden score";
    EXPECT_LT(ridden, kTypePointsIn) << "the sections alone";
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
            const int score = scoreOn(lastShotOf(ride), digits);
            ASSERT_GE(score, 0) << ride.keyword << ": the score can't be read";
            const int points = score - score % kTypePointsIn;
            const auto [unit, hits] = pointsOf(ride.keyword);
            if (hits == Scoring::Once) {
                EXPECT_EQ(points, unit) << ride.keyword;
            } else if (hits == Scoring::Never) {
                EXPECT_EQ(points, 0) << ride.keyword;
            } else {
                EXPECT_TRUE(points > 0 || hits == Scoring::Maybe) << ride.keyword;
                EXPECT_EQ(points % unit, 0) << ride.keyword << " scored " << points;
            }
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
        fill += pc::redOf(c) > 200 && pc::greenOf(c) > 200 && pc::blueOf(c) > 200;
    }
    return fill;
}

// The sight in the middle of the headset: its pixels that are plainly yellow, and those plainly red.
struct Sight {
    int yellow = 0, red = 0;
};

Sight sightOn(const pc::Image& shot) {
    constexpr int kReach = 9;
    Sight sight;
    for (int y = shot.height / 2 - kReach; y <= shot.height / 2 + kReach; ++y)
        for (int x = shot.width / 2 - kReach; x <= shot.width / 2 + kReach; ++x) {
            const std::uint32_t c = shot.at(x, y);
            const bool bright = pc::redOf(c) > 200 && pc::blueOf(c) < 90;
            sight.yellow += bright && pc::greenOf(c) > 200;
            sight.red += bright && pc::greenOf(c) < 90;
        }
    return sight;
}

// Seconds of the ghoul's ride; the scene is drawn for a shot only.
constexpr double kShot = 0.1;
constexpr double kUnder = 2, kUp = 5.6, kFirstTap = kUp + kShot, kTapEvery = 0.4 + kShot;

// A ghoul on the rails ahead, which the rider rides towards and shoots by hand once it has risen: the sight turns
// from yellow to red as it comes up into the line of sight, every hit lengthens its bar until it falls and the bar
// goes, and the rider hears the gun, the sparks' burst, its cries of pain and its death cry. The same ride with no
// ghoul shows the sight yellow throughout and no bar, and gives only the gun to hear.
TEST(BaddyKinds, AGhoulRisenOnTheRailsIsSightedAndShotUntilItFalls) {
    constexpr int kTaps = 12;  // a hit does 1 or 2 of the ghoul's 10
    const auto shot = [](const std::string& name) {
        return pc::format("mend no-scene\nwait %g\nshot 1 \"%s.png\"\nfault no-scene\n", kShot, name);
    };
    // By the second shot it has risen out of the ground and stands before the cart, which it holds.
    std::string script = "fault no-scene\nfault disc-removed 1\n" + kStartUp + "coin 1\nwait 1\ntap 1 start\n" +
                         kDeclineTheTutorial + "record 1 \"ride.wav\"\npress 1 walk\n" +
                         pc::format("wait %g\n", kUnder - kShot) + shot("under") +
                         pc::format("wait %g\n", kUp - kUnder - kShot) + shot("up");
    for (int i = 0; i < kTaps; ++i) script += "tap 1 fire\n" + shot(pc::format("hit%02d", i));
    script += screen("end") + "off\n";

    Ride without, ghoul{"GHL"};
    for (Ride* ride : {&without, &ghoul}) {
        std::vector<Placement> placements = {{"TIME", kSections, 0, 4000, 1000}};  // over the other track
        if (ride == &ghoul) placements.insert(placements.begin(), {"GHL", kMetAt, kRiddenX, 4000, 0});
        test::run(*ride->folder, {"korva", {}, "off\n"});
        ride->folder->write(kStage, stageWith(placements));
        ride->outcome = test::start(*ride->folder, {"korva", {"/FT"}, script});
    }
    for (Ride* ride : {&without, &ghoul}) {
        const test::Outcome outcome = ride->outcome.get();
        ASSERT_EQ(outcome.status, 0) << ride->keyword << outcome.errors;
        EXPECT_THAT(ride->folder->read("end.txt"), Not(HasSubstr("Cannot find baddy"))) << ride->keyword;
    }
    const auto shotOf = [](const Ride& ride, const std::string& name) {
        return test::readScreenshot(ride.folder->path(name + ".png"));
    };

    for (const Ride* ride : {&without, &ghoul}) {
        const Sight under = sightOn(shotOf(*ride, "under"));
        EXPECT_GT(under.yellow, 20) << ride->keyword;
        EXPECT_EQ(under.red, 0) << ride->keyword;
    }
    const Sight plain = sightOn(shotOf(without, "up")), onIt = sightOn(shotOf(ghoul, "up"));
    EXPECT_GT(plain.yellow, 20);
    EXPECT_GT(onIt.red, 20) << "the ghoul stands in the line of sight";
    EXPECT_EQ(onIt.yellow, 0);
    EXPECT_EQ(barFill(shotOf(ghoul, "up")), 0) << "no bar before the first hit";

    std::vector<int> fills;
    for (int i = 0; i < kTaps; ++i) {
        const std::string name = pc::format("hit%02d", i);
        EXPECT_EQ(barFill(shotOf(without, name)), 0) << name;
        fills.push_back(barFill(shotOf(ghoul, name)));
    }
    EXPECT_GT(fills.front(), 0) << "the first hit shows in its bar";
    const auto gone = std::find(fills.begin(), fills.end(), 0);
    ASSERT_NE(gone, fills.end()) << "the bar goes once the ghoul falls";
    EXPECT_GE(gone - fills.begin(), 4) << "at most two of its ten a hit: the fifth hit fells it at the soonest";
    for (auto f = fills.begin() + 1; f != gone; ++f) EXPECT_GT(*f, *(f - 1)) << "each hit lengthens it";
    for (auto f = gone; f != fills.end(); ++f) EXPECT_EQ(*f, 0);

    // What each ride gave to hear, up to a second after the fatal hit: the ride without the ghoul leaves the stage
    // soon after, with a burst of its own.
    const double until = kFirstTap + kTapEvery * double(gone - fills.begin()) + 1;
    const auto listenTo = [until](const Ride& ride) {
        test::Recording recording(ride.folder->path("ride.wav"));
        recording.samples.resize(std::min(recording.samples.size(), std::size_t(until * test::Recording::kRate) * 2));
        return test::Listener(recording, "KORVA");
    };
    const test::Listener withGhoul = listenTo(ghoul), plainRide = listenTo(without);
    EXPECT_GT(plainRide.likeness("gun"), 0.6);
    EXPECT_GT(withGhoul.likeness("gun"), 0.6);
    // Each of the ghoul's sounds is looked for from its beginning, where it stands out of those that start with it.
    struct Sound {
        std::initializer_list<const char*> files;
        double seconds;
        const char* what;
    };
    for (const Sound& sound : {Sound{{"ghoul1", "ghoul2"}, 0.2, "its growls"},
                               {{"burst"}, 0.2, "the burst of a hit's sparks"},
                               {{"pain1", "pain2"}, 0.3, "its cries of pain"},
                               {{"ghouldie"}, 0.8, "its death cry"}}) {
        const auto heard = [&sound](const test::Listener& listener) {
            double best = 0;
            for (const char* file : sound.files) best = std::max(best, listener.likeness(file, sound.seconds));
            return best;
        };
        const double with = heard(withGhoul), plain = heard(plainRide);
        EXPECT_GT(with, 0.18) << sound.what;
        EXPECT_GT(with, 2 * plain) << sound.what;
    }
}

// What a shot shows of the beams, away from the sight in the middle and from the figures along the top and the foot:
// a miss's yellow is half see-through, so that over the dark cave its red and green are alike and high and its blue
// low; a hit's red is drawn as it is. Counted between two columns.
struct Beams {
    int yellow = 0, red = 0;
};

Beams beamsOn(const pc::Image& shot, int fromX, int toX) {
    constexpr int kSightReach = 18, kTop = 40, kFoot = 200;
    Beams beams;
    for (int y = kTop; y < kFoot; ++y)
        for (int x = fromX; x < toX; ++x) {
            if (std::abs(x - shot.width / 2) <= kSightReach && std::abs(y - shot.height / 2) <= kSightReach) continue;
            const int r = pc::redOf(shot.at(x, y)), g = pc::greenOf(shot.at(x, y)), b = pc::blueOf(shot.at(x, y));
            beams.yellow += r >= 110 && g >= 110 && std::abs(r - g) <= 16 && b <= 60;
            beams.red += r >= 240 && g <= 30 && b <= 30;
        }
    return beams;
}

Beams beamsOn(const pc::Image& shot) { return beamsOn(shot, 0, shot.width); }

// The pixels about the sight of a spark's glow and rays, pale gold to ember: warm, and neither the sight's pure
// colours nor a beam's.
int sparkAbout(const pc::Image& shot) {
    constexpr int kReach = 40;
    int spark = 0;
    for (int y = shot.height / 2 - kReach; y < shot.height / 2 + kReach; ++y)
        for (int x = shot.width / 2 - kReach; x < shot.width / 2 + kReach; ++x) {
            const int r = pc::redOf(shot.at(x, y)), g = pc::greenOf(shot.at(x, y)), b = pc::blueOf(shot.at(x, y));
            spark += r >= 150 && g >= 60 && g < r - 30 && b >= 25 && b <= g;
        }
    return spark;
}

// Both seats ride the cave side by side, and the second rider looks across at the first one's cart. The first fires
// into the empty cave, and later at the ghoul that has risen before it and holds it. Each shot's two beams run
// from the gun to the end of the shot, yellow for the miss and red for the hit, and are seen both from the cart
// beside and by the rider who fired, for the tenth of a second that they last. The hit sparks where it struck.
TEST(Beams, AreSeenFromBesideAndFromTheGunWhileTheyLastAndAHitSparks) {
    const auto shots = [](const std::string& name) {
        return pc::format("shot 1 \"%s1.png\"\nshot 2 \"%s2.png\"\n", name, name);
    };
    const std::string script = kStartUp + "coin 1\ncoin 2\nwait 1\ntap 1 start\ntap 2 start\n" +
                               kBothDeclineTheTutorial + "press 1 walk\npress 2 walk\nhead 2 0 120 1400 -90 0 0\n" +
                               "wait 2\n" + shots("quiet") + "press 1 fire\nwait 0.05\n" + shots("miss") +
                               "release 1 fire\nwait 0.3\n" + shots("after") + "wait 3.35\n" + shots("up") +
                               "press 1 fire\nwait 0.05\n" + shots("hit") + "wait 0.1\n" + shots("spark") +
                               "release 1 fire\n" + screen("end") + "off\n";
    test::ScratchFolder folder;
    test::run(folder, {"korva", {}, "off\n"});
    folder.write(kStage, stageWith({{"GHL", kMetAt, kRiddenX, 4000, 0}, {"TIME", kSections, 0, 4000, 1000}}));
    const test::Outcome outcome = test::run(folder, {"korva", {"/FT"}, script});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(folder.read("end.txt"), HasSubstr("Game Mode : PLAY_GAME"));
    const auto shot = [&](const std::string& name) { return test::readScreenshot(folder.path(name + ".png")); };

    // From the cart beside: the first cart side on, its beams running ahead of it.
    EXPECT_GT(beamsOn(shot("miss2")).yellow, 300);
    EXPECT_GT(beamsOn(shot("hit2")).red, 300);
    for (const char* name : {"quiet2", "after2", "up2"}) {
        const Beams none = beamsOn(shot(name));
        EXPECT_EQ(none.yellow, 0) << name;
        EXPECT_EQ(none.red, 0) << name;
    }

    // From the gun: from the foot of the screen, left and right of the middle, in to the sight.
    for (const auto& [name, isHit] : {std::pair{"miss1", false}, {"hit1", true}}) {
        const pc::Image own = shot(name);
        const Beams left = beamsOn(own, 0, own.width / 2), right = beamsOn(own, own.width / 2 + 1, own.width);
        EXPECT_GT(isHit ? left.red : left.yellow, 100) << name;
        EXPECT_GT(isHit ? right.red : right.yellow, 100) << name;
    }
    for (const char* name : {"quiet1", "after1", "up1"}) {
        const Beams none = beamsOn(shot(name));
        EXPECT_EQ(none.yellow, 0) << name;
        EXPECT_EQ(none.red, 0) << name;
    }

    EXPECT_EQ(sparkAbout(shot("up1")), 0);
    EXPECT_GT(sparkAbout(shot("spark1")), 100) << "where the shot struck the ghoul";
}

}  // namespace
}  // namespace korva_play
