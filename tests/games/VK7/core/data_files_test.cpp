#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "exit_reason.h"
#include "fresh_game.h"
#include "games/VK7/core/animation.h"
#include "games/VK7/core/database_file.h"
#include "games/VK7/core/look_points.h"
#include "games/VK7/core/sound_files.h"
#include "games/VK7/core/texture_list.h"
#include "tests/support/test_pc.h"

namespace vk7 {
namespace {

using Figures = FreshGame;
using LookPoints = FreshGame;

// A text with one passage changed, and the reason for which that ends the program.
struct Fault {
    std::string_view from, to, reason;
};

void expectFaults(std::string_view text, const auto& parse, std::initializer_list<Fault> faults) {
    for (const auto& [from, to, reason] : faults) {
        const auto damaged = std::string(text).replace(text.find(from), from.size(), to);
        EXPECT_EQ(exitReasonOf([&] { parse(damaged); }), reason);
    }
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

constexpr std::string_view kDatabase = R"(
    0 floor.bin 21000 15000 14000 0
    31 nest.bin 900 1 2 3
    50 lamp.bin 1 1 1 1   51 lamp.bin 1 1 1 1
    -1 end 0 0 0 0
    3000 450 460 1500
    2   0 root.bin 15 foot.bin -1 end   6 hand.bin -1 end
    1   3 far.bin -1
    8000 1 2 3  4 5 6
    9 tail.bin -1 end
    2   10 20 30 40
    1   7 8 9
    0 0 0 0 0 1 1 1
    100 200 771 90 31 0.5 0.6 0.7
)";

TEST(Database, GivesEverySection) {
    const auto database = parseArenaDatabase(kDatabase);
    ASSERT_EQ(database.types.size(), 4);
    EXPECT_EQ(database.types[1].type, ObjectType::Nest);
    EXPECT_EQ(database.types[1].file, "nest.bin");
    EXPECT_EQ(database.types[1].value, 900);
    EXPECT_EQ(database.types[1].size, (QRCVEC{1, 2, 3}));
    EXPECT_EQ(database.figureSize, (QRCVEC{450, 460, 1500}));
    EXPECT_EQ(database.figures[Detail::Near].at(0).at(1).number, 15);
    EXPECT_EQ(database.figures[Detail::Near].at(1).at(0).file, "hand.bin");
    EXPECT_EQ(database.figures[Detail::Far].at(0).at(0).file, "far.bin");
    EXPECT_EQ(database.wyvornNearRadius, 8000);
    EXPECT_EQ(database.wyvornSize, (QRCVEC{4, 5, 6}));
    EXPECT_EQ(database.namedModels.at(0).file, "tail.bin");
    EXPECT_EQ(database.zonePriority[1][0], 30);
    EXPECT_EQ(database.zoneVectors[0][0], (QRCVEC{7, 8, 9}));
    ASSERT_EQ(database.objects.size(), 2);
    EXPECT_EQ(database.objects[1].position, (QRCVEC{100, 200, 771}));
    EXPECT_NEAR(database.objects[1].heading, 1.5708, 1e-4);
    EXPECT_EQ(database.objects[1].scale, (QRCVEC{0.5f, 0.6f, 0.7f}));

    EXPECT_EQ(parseArenaDatabase(std::string(kDatabase) + "1 2 3 the end").objects.size(), 2);
}

TEST(Database, AFaultEndsTheProgramAndNamesTheItem) {
    test::Pc pc;
    const auto fiveLamps = repeated("0 0 0 0 50 1 1 1\n", 3) + repeated("0 0 0 0 51 1 1 1\n", 2);
    expectFaults(kDatabase, parseArenaDatabase,
                 {
                     {"31 nest", "60 nest", "Illegal object type 60 in the database"},
                     {"21000", "wide", "Cannot read the model list of the database"},
                     {"2   0 root", "8   0 root", "Illegal figure count 8 in the database"},
                     {"15 foot", "16 foot", "Illegal figure part 16 in the database"},
                     {"9 tail", "-2 tail", "Illegal named model -2 in the database"},
                     {"2   10", "10   10", "Illegal zone count 10 in the database"},
                     {"7 8 9", "7 8 1e99", "Cannot read the zone vectors of the database"},
                     {"90 31", "90 32", "Object type 32 has no model in the database"},
                     {"0 0 0 0 0 1 1 1", fiveLamps, "More than 4 objects of type 50 in the database"},
                 });
    EXPECT_EQ(exitReasonOf(readArenaDatabase), "Cannot open the database in runfiles//database.vk7");
}

constexpr std::string_view kTextures = "TEXTURE 18 veil.tex 64 32 128 256 1 2 3 XZSM\nany 256 b.tex 1 1 1 1 0 0 0 YZ";

TEST(TextureList, GivesSlotsScalesAndWraps) {
    const auto entries = parseTextureList(kTextures);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].slot, 17);
    EXPECT_EQ(entries[0].file, "veil.tex");
    EXPECT_EQ(entries[0].scaleU, 0.5f);
    EXPECT_EQ(entries[0].scaleV, 0.125f);
    EXPECT_EQ(entries[0].position, (QRCVEC{1, 2, 3}));
    EXPECT_EQ(entries[0].type, 0x340000);
    EXPECT_EQ(entries[1].type, 0x80000);
}

TEST(TextureList, AFaultEndsTheProgram) {
    test::Pc pc;
    std::string moreFiles = "YZ";
    for (int file = 3; file <= 65; ++file) moreFiles += "\nT 1 " + std::to_string(file) + ".tex 1 1 1 1 0 0 0 XY";
    expectFaults(kTextures, parseTextureList,
                 {
                     {"XZSM", "ZX", "BAD wrap ZX"},
                     {"XZSM", "XZSQ", "BAD wrap XZSQ"},
                     {" YZ", "", "Early EOF encountered loading a texture"},
                     {"18", "0", "BAD texture number 0"},
                     {"any 256", "any 257", "BAD texture number 257"},
                     {"128", "0", "BAD size in texture 18"},
                     {"64", "big", "BAD number in texture 18"},
                     {"YZ", moreFiles, "Too many texture files at 65.tex"},
                 });
    EXPECT_EQ(exitReasonOf([] { parseTextureList(" \r\n"); }), "No textures");
}

constexpr std::string_view kMantype = R"(MANTYPE 1 2
    PART 0 OFFSET 0 0 0 FROM -1 TEXTURE ENDPART
    part 1 offset 10 20 30 FROM 0 model 7 PEN 2 4 5 6 ENDPART)";

constexpr std::string_view kAnim = R"(ANIM 4 2 2 12.5
    FRAME 0 PART 0 0 0 0 PART 1 0 0 0
    frame 1 part 0 0 0 0 PART 1 90 30 90)";

TEST_F(Figures, FilesEnterTheTablesUnderTheirOwnNumbers) {
    ASSERT_TRUE(ANIM_load_mantype(kMantype));
    const MANPART& part = mantypes[FigureType::Wyvorn]->parts.at(1);
    EXPECT_EQ(part.offset, (QRCVEC{10, 20, 30}));
    EXPECT_EQ(part.model, 7);
    EXPECT_EQ(part.penMask, 4);
    EXPECT_EQ(part.pen[2], (Rgb{4, 5, 6}));

    ASSERT_TRUE(ANIM_load_anim(kAnim));
    const ANIMATION& animation = *animations[Anim::WyvornFly];
    EXPECT_EQ(animation.speed, 12.5f);
    const QRCMAT3 expected{{{0.5f, 0, 0.866f}, {-0.866f, 0, 0.5f}, {0, -1, 0}}};
    for (int row = 0; row < 3; ++row) EXPECT_LT(length(animation.rotation(1, 1)[row] - expected[row]), 1e-3);
}

TEST_F(Figures, AFileCutAnywhereEntersNothing) {
    test::Pc pc;
    for (std::size_t end = kMantype.find(' '); end != kMantype.npos; end = kMantype.find(' ', end + 1)) {
        EXPECT_FALSE(ANIM_load_mantype(kMantype.substr(0, end))) << end;
    }
    for (std::size_t end = kAnim.find(' '); end != kAnim.npos; end = kAnim.find(' ', end + 1)) {
        EXPECT_FALSE(ANIM_load_anim(kAnim.substr(0, end))) << end;
    }
    EXPECT_FALSE(ANIM_load_anim("ANIM 4 2000000000 20 1"));
    EXPECT_FALSE(mantypes[FigureType::Wyvorn] || animations[Anim::WyvornFly]);

    EXPECT_EQ(exitReasonOf(ANIM_load_all), "Cannot read Mantype -1 in animate\\mantype.dbs");
    pc.write("c:\\animate\\mantype.dbs", "M 0 1 PART 0 ENDPART");
    pc.write("c:\\animate\\wyvtype.dbs", kMantype);
    EXPECT_EQ(exitReasonOf(ANIM_load_all), "Cannot read Animation -1 in animate\\still.anm");
}

TEST_F(Figures, AFaultEndsTheProgram) {
    test::Pc pc;
    expectFaults(kMantype, ANIM_load_mantype,
                 {
                     {"1 2", "50 2", "Illegal mantype number 50"},
                     {"1 2", "1 21", "Illegal part count 21 in mantype 1"},
                     {"part 1", "limb 1", "Unrecognised keyword limb in MANTYPE 1"},
                     {"part 1", "part 2", "Non sequential part no in MANTYPE 1"},
                     {"TEXTURE", "texture", "unrecognised keyword texture in mantype 1"},
                     {"PEN 2", "PEN 8", "Illegal localpen number in part 1 mantype 1"},
                     {"FROM 0", "FROM 1", "Illegal parent 1 of part 1 mantype 1"},
                 });
    expectFaults(kAnim, ANIM_load_anim,
                 {
                     {"4 2 2", "-1 2 2", "Illegal animation number -1"},
                     {"4 2 2", "4 0 2", "Illegal frame count 0 in anim 4"},
                     {"4 2 2", "4 2 21", "Illegal part count 21 in anim 4"},
                     {"frame 1", "pose 1", "Invalid anim keyword pose in anim 4, frame 1"},
                     {"frame 1", "frame 5", "Non sequential frame 5 in anim 4"},
                     {"part 0", "limb 0", "Invalid anim keyword limb in anim 4 (wanted PART)"},
                     {"part 0", "part 3", "Non sequential part 3 in anim 4, frame 1"},
                 });
    ASSERT_TRUE(ANIM_load_mantype(kMantype) && ANIM_load_anim(kAnim));
    EXPECT_EQ(exitReasonOf([] { ANIM_load_mantype(kMantype); }), "attempt to redefine mantype 1");
    EXPECT_EQ(exitReasonOf([] { ANIM_load_anim(kAnim); }), "Attempt to redefine animation 4");
}

TEST_F(LookPoints, TheTableIsNeverEmptyOrOverfull) {
    test::Pc pc;
    const auto read = [&](std::string_view text) {
        pc.write("c:\\runfiles\\look.dat", text);
        FILE2_read();
        return pc.takeOutput();
    };
    const std::string complaint = "Done\nFILE2_read - Not enough/too many elements in look.dat\n";

    FILE2_read();
    EXPECT_EQ(pc.takeOutput(), "Reading 'look.dat' : FILE2_read - Unable to open file\n");
    EXPECT_EQ(read("1 2 3"), "Reading 'look.dat' : " + complaint);
    EXPECT_EQ(lookPoint(5).target, (QRCVEC{0, 100, 0}));

    EXPECT_EQ(read("1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n"), "Reading 'look.dat' : ..Done\n");
    EXPECT_EQ(lookPoint(5).eye, (QRCVEC{10, 11, 12}));

    EXPECT_THAT(read(repeated("1 2 3 4 5 6\n", 50)), testing::EndsWith(".Done\n"));
    EXPECT_THAT(read(repeated("1 2 3 4 5 6\n", 51)), testing::EndsWith(complaint));
    EXPECT_EQ(lookPoints.size(), 50);
}

TEST(SoundFiles, TheScriptKeepsWhatPrecedesAnIllegalWord) {
    test::Pc pc;
    const auto read = [&](std::string_view text) {
        pc.write("c:\\sound.vk7", text);
        return readSoundScript("sound.vk7");
    };
    EXPECT_EQ(readSoundScript("sound.vk7").status, -1);
    EXPECT_EQ(pc.takeOutput(), "Unable to open sound script file sound.vk7\n");

    const auto script = read("SOUND 21 shot.wav N\nsound 255 hum.wav Yes\nNOISE 3 x.wav N");
    EXPECT_EQ(script.status, -2);
    EXPECT_EQ(pc.takeOutput(), "Illegal string in sound file; NOISE\n");
    EXPECT_THAT(script.entries, testing::ElementsAre(testing::FieldsAre(Sound::Shot, "shot.wav", false),
                                                     testing::FieldsAre(Sound{255}, "hum.wav", true)));

    expectFaults("SOUND 21 shot.wav N", read,
                 {
                     {"wav N", "wav n", "Illegal loop character n in sound 21 in sound.vk7"},
                     {"wav N", "wav", "Early EOF encountered loading a model in sound.vk7"},
                     {"21", "256", "Illegal sound number 256 in sound.vk7"},
                     {"21", "", "Sound without a number in sound file in sound.vk7"},
                 });
}

TEST(SoundFiles, VolumesGoByPosition) {
    test::Pc pc;
    EXPECT_EQ(SOUND_load_volumes(), -1);
    EXPECT_EQ(pc.takeOutput(), "Unable to open volumes file runfiles\\volumes.vk7 \n");

    pc.write("c:\\runfiles\\volumes.vk7", "90 WYVVOL\n" + repeated("5 X\n", 13) + "70 Y\n");
    EXPECT_EQ(SOUND_load_volumes(), 0);
    EXPECT_EQ(volumes[Volume::Step], 90);
    EXPECT_EQ(volumes[Volume::Beacon], 70);
    EXPECT_EQ(volumes[Volume::Announcement], 0);
}

}  // namespace
}  // namespace vk7
