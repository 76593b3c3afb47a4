// A pod whose data files have been damaged: each is missing, empty, cut short or garbled in turn.

#include "tests/support/damage.h"
#include "vk7_fixture.h"

namespace steps {
namespace {

using namespace test::damage_table;

// One of each kind where one loader reads them all. The game plays on when it starts; its ending names the file.
constexpr DataFile kDataFiles[] = {
    {"runfiles/database.vk7", kNever},
    {"runfiles/textures.vk7", after({CutShort})},  // its half ends with a line, so it is a shorter list
    {"textures/paving.tex", kNever},
    {"bill1.tex", kAlways},                 // that billboard is left out
    {"models/arena/hub.bin", kNever},       // named by the database
    {"models/objects/bullet.bin", kNever},  // named by the program
    {"models/objects/billbo.bin", kNever},
    {"models/player/sting/near0.bin", kNever},
    {"bitmaps/picky2.vst", kNever},         // full colour
    {"bitmaps/newblits/A.vst", kNever},     // one bit a pixel
    {"bitmaps/newblits/egg1.vst", kNever},  // two bits a pixel
    {"animate/mantype.dbs", kNever},
    {"animate/walk.anm", kNever},
    {"runfiles/look.dat", kAlways},                            // the points read, or a point of its own
    {"runfiles/sound.vk7", after({Missing, Empty, Garbled})},  // silent from the first bad word on
    {"runfiles/volumes.vk7", kAlways},                         // the volumes not read are 0
    {"sounds/shot.wav", kAlways},                              // that sound is silent
    {"runfiles/wyvflic.flc", kAlways},                         // the attract shows no film
    {"runfiles/defaults.vk7", kAlways},                        // the built-in settings
    {"runfiles/hiscores.vk7", kAlways},                        // the rows not read are the built-in ones
};

struct DamagedFiles : Vk7, testing::WithParamInterface<DataFile> {};

TEST_P(DamagedFiles, EndTheProgramWithTheirNameOrAreSurvived) {
    const std::string path = std::string("home/c/VK7/") + GetParam().path;
    const std::string name = path.substr(path.rfind('/') + 1);
    ASSERT_EQ(test::run(folder, {"vk7", {}, "off\n"}).status, 0);  // fills the home

    test::expectEndedOrSurvived(
        folder, path, GetParam().survived,
        {.play =
             [&] {
                 return test::run(folder, {"vk7", {}, kStopDrawing + startUp() + "off\n"});
             },
         .expectPlayedOn =
             [](const test::Outcome& outcome) {
                 EXPECT_EQ(outcome.status, 0);
                 EXPECT_THAT(outcome.output, testing::HasSubstr("Free Pix memory"));
             },
         .expectEnded =
             [&](const test::Outcome& outcome, test::Damage) {
                 EXPECT_NE(outcome.status, 0);
                 EXPECT_THAT(outcome.output,
                             testing::ContainsRegex("\\*\\*\\*\\*\\* .*" + name + ".* \\*\\*\\*\\*\\*"));
             }});
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFiles, testing::ValuesIn(kDataFiles),
                         [](const auto& info) { return test::caseNameOf(info.param.path); });

}  // namespace
}  // namespace steps
