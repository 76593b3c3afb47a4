// A camera pod beside a linked pair: it follows a game from its start to its end, names the rider it follows and
// turns to the other cart, and sends nothing; and a linked game repeats byte for byte.
#include <filesystem>
#include <map>

#include "link_site.h"
#include "pc/format.h"
#include "pc/image.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using testing::HasSubstr;
using testing::Not;

// The caption's yellow letters, in the band under the middle of the picture where it stands.
int captionPixels(const pc::Image& image) {
    int count = 0;
    for (int y = image.height / 2 + 60; y < image.height / 2 + 110 && y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.at(x, y);
            count += pc::redOf(p) > 200 && pc::greenOf(p) > 200 && pc::blueOf(p) < 80;
        }
    return count;
}

// Four shots over a second, so that one falls where the blinking caption is lit.
std::string shots(const std::string& stem) {
    std::string script;
    for (int i = 0; i < 4; ++i) script += pc::format("shot 1 %s%d.png\nwait 0.3\n", stem, i);
    return script;
}

using CameraSite = Site;

// The pods pair their games; the camera follows the master's, whose other cart is the slave's rider, PLAYER 3.
TEST_F(CameraSite, TheCameraFollowsAGameToItsEndNamesItsRiderAndTurnsToTheOtherCart) {
    const std::string ride = kAttract + kTakeTheSeat + kRideOn + "until \"Game Mode : ATTRACT_MODE\" 150\n" + kQuit;
    // Within the first ten seconds: from then on the camera turns from cart to cart by itself.
    const std::string camera = kCameraWaits + "wait 2\n" + shots("own") + screen("play") + "key 1\nwait 0.5\n" +
                               shots("other") + "until \"Game Mode : ATTRACT_MODE\" 150\n" + screen("end") + kQuit;
    const auto outcomes = together({{.arguments = {"/NM", "/NL"}, .script = ride},
                                    {.arguments = {"/NS", "/NL"}, .script = ride},
                                    {.arguments = {"/CAM"}, .script = camera}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen(Camera, "play"), HasSubstr("Game Mode : PLAY_GAME"));
    EXPECT_THAT(seen(Camera, "play"), Not(HasSubstr("ERROR : track")));  // both carts where their pods report them
    EXPECT_THAT(seen(Camera, "play"), Not(HasSubstr("Cannot initialise camera")));  // cameras on either track
    EXPECT_THAT(seen(Camera, "end"), HasSubstr("Game Mode : ATTRACT_MODE"));

    const auto brightest = [&](const std::string& stem) {
        int most = 0;
        for (int i = 0; i < 4; ++i)
            most =
                std::max(most, captionPixels(test::readScreenshot(pods[Camera].path(pc::format("%s%d.png", stem, i)))));
        return most;
    };
    const int own = brightest("own"), other = brightest("other");
    EXPECT_GT(own, 300);
    EXPECT_GT(other, own);  // the 3 has more of it than the 1
    EXPECT_EQ(senders.size(), 2u) << "the camera sends nothing";
}

// Shots, recordings and the files of the disk: the same of each pod in both runs.
TEST_F(CameraSite, ALinkedGameRepeatsByteForByte) {
    namespace fs = std::filesystem;
    const auto script = [](const std::string& record) {
        return kAttract + kTakeTheSeat + "record 1 ride.wav\n" + kRideOn + "wait 6\nshot 1 ride.png\n" + record +
               "until \"Game Mode : ATTRACT_MODE\" 150\n" + kQuit;
    };
    const std::string camera = kCameraWaits + "record 1 ride.wav\nwait 6\nshot 1 ride.png\n" +
                               "until \"Game Mode : ATTRACT_MODE\" 150\n" + kQuit;
    const std::vector<test::Run> runs = {{.arguments = {"/NM", "/NL"}, .script = script("")},
                                         {.arguments = {"/NS", "/NL"}, .script = script("")},
                                         {.arguments = {"/CAM"}, .script = camera}};
    for (const Pod pod : {Master, Slave})
        fs::copy(pods[pod].path("home"), pods[pod].path("fresh"), fs::copy_options::recursive);

    std::array<std::map<std::string, std::string>, 2> heard;
    for (auto& run : heard) {
        for (const Pod pod : {Master, Slave}) {
            fs::remove_all(pods[pod].path("home"));
            fs::copy(pods[pod].path("fresh"), pods[pod].path("home"), fs::copy_options::recursive);
        }
        fs::remove_all(pods[Camera].path("home"));
        for (const test::Outcome& outcome : together(runs)) EXPECT_EQ(outcome.status, 0) << outcome.errors;
        for (const Pod pod : {Master, Slave, Camera})
            for (const char* file :
                 {"ride.wav", "ride.png", "home/c/KORVA/runfiles/hiscores.dbs", "home/c/KORVA/runfiles/stats.dbs"})
                run[pc::format("%d %s", int(pod), file)] = read(pod, file);
    }
    for (const auto& [name, bytes] : heard[0]) {
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_TRUE(bytes == heard[1][name]) << name;
    }
}

}  // namespace
}  // namespace korva_play
