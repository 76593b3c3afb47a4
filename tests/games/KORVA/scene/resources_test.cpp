// The resource files: what each record sets up, and the faults that end the program with a message naming the file.
#include "games/KORVA/scene/resources.h"

#include "games/KORVA/core/game.h"
#include "games/KORVA/core/world.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/graphics.h"
#include "stage.h"
#include "tests/support/fresh_process.h"
#include "tests/support/graphics_files/graphics_files.h"

namespace korva {
namespace {

struct Resources : Stage {
    Resources() {
        startGraphics();
        pc.write("c:\\rock.tex", test::textureFile({pc::Image(8, 8, 0x808080)}));
        pc.write("c:\\moss.tex", test::textureFile({pc::Image(8, 8, 0x00FF00)}));
        const auto square = test::modelFile({{.faces = {{.corners = test::panel(-10, 10, -10, 10, 100)}}}});
        pc.write("c:\\gate.bin", square);
        pc.write("c:\\door.bin", square);
        writeSolidBitmap("c:\\glyph.vst", 16, 20);
    }

    std::string load(void (*loader)(std::string_view), const std::string& text) {
        pc.write("c:\\runfiles\\list.dbs", text);
        return exitReasonOf([&] { loader("runfiles\\list.dbs"); });
    }

    // The program's one exit is entered only once in a process.
    void expectFault(void (*loader)(std::string_view), const std::string& text, const std::string& reason) {
        test::inFreshProcess([&] { EXPECT_EQ(load(loader, text), reason) << text; });
    }
};

TEST_F(Resources, OneTextureFileServesSeveralNumbersEachWithItsOwnPlacing) {
    EXPECT_EQ(load(TEX_load_file,
                   "REM the walls\nTEXTURE 3 rock.tex 1 1 2 4 0 0 0 XZSM\n"
                   "TEXTURE 9 rock.tex 8 8 1 1 5 6 7 xyM\nTEXTUREs 10 moss.tex 1 1 1 1 0 0 0 yzS\n"),
              "did not exit");
    EXPECT_EQ(texture_files.size(), 2u);
    const PIXTEXTURE &first = texture_slots[2], &second = texture_slots[8];
    EXPECT_EQ(first.map, second.map);
    EXPECT_EQ(std::tuple(first.scale[0], first.scale[1]), std::tuple(0.5f, 0.25f));
    EXPECT_EQ(first.type, 0x40000u | 0x200000u | 0x100000u);
    EXPECT_EQ(std::tuple(second.pos[0], second.pos[2], second.type), std::tuple(5.0f, 7.0f, 0x20000u | 0x100000u));
    EXPECT_EQ(texture_slots[9].type, 0x80000u | 0x200000u);
    EXPECT_NE(texture_slots[9].map, first.map);
}

TEST_F(Resources, ATextureListMayEndInsideARecord) {
    EXPECT_EQ(load(TEX_load_file, "TEXTURE 1 rock.tex 1 1 1 1 0 0 0 XY\nTEXTURE 2 moss.tex 1 1"), "did not exit");
    EXPECT_EQ(texture_files.size(), 1u);
}

TEST_F(Resources, TwoNumbersMayShareOneModelFileWhichLoadsOnce) {
    EXPECT_EQ(load(MODEL_load_file, "MODEL 5 gate.bin\nmodels 200 gate.bin\nMODEL 0 door.bin\n"), "did not exit");
    EXPECT_EQ(model_by_number[5], model_by_number[200]);
    EXPECT_NE(model_by_number[0], model_by_number[5]);
    EXPECT_EQ(model_files.size(), 2u);
}

TEST_F(Resources, ABitmapsTypeGivesItsDrawModeAndAMaskMayFollow) {
    writeSolidBitmap("c:\\glyph.vst", 16, 20);
    pc.write("c:\\sky.vst", test::targaFile(pc::Image(4, 4, 0x203040)));
    EXPECT_EQ(
        load(BITMAP_load_file, "BITMAP 0 glyph.vst 1 2 3 12 14 no\nBitmap 255 sky.vst 24 0 0 4 4 Yes 255 0 255\n"),
        "did not exit");
    const BITMAPDEF &letter = bitmap_table[0], &sky = bitmap_table[255];
    EXPECT_GE(letter.handle, 0);
    EXPECT_EQ(std::tuple(letter.mode, letter.srcx, letter.srcy, letter.width, letter.height, letter.masked),
              std::tuple(0x800, 2, 3, 12, 14, 0));
    EXPECT_EQ(std::tuple(sky.mode, sky.masked, sky.red, sky.green, sky.blue), std::tuple(0, 1, 255, 0, 255));
}

struct Fault {
    void (*loader)(std::string_view);
    std::string text;
    std::string reason;
};

TEST_F(Resources, EachFaultOfAFileEndsTheProgramNamingTheFile) {
    const std::string file = "runfiles\\list.dbs";
    const Fault faults[] = {
        {TEX_load_file, "texture 1 rock.tex 1 1 1 1 0 0 0 XY\n", "Illegal token in texture file - " + file},
        {TEX_load_file, "TEXTURE 1 rock.tex 1 one 1 1 0 0 0 XY\n", "Illegal token in texture file - " + file},
        {TEX_load_file, "TEXTURE 0 rock.tex 1 1 1 1 0 0 0 XY\n", "texture number outside range in - " + file},
        {TEX_load_file, "TEXTURE 257 rock.tex 1 1 1 1 0 0 0 XY\n", "texture number outside range in - " + file},
        {TEX_load_file, "TEXTURE 1 rock.tex 1 1 1 1 0 0 0 XZs\n", "BAD wrap XZs"},
        {TEX_load_file, "TEXTURE 1 rock.tex 1 1 1 1 0 0 0 ZX\n", "BAD wrap ZX"},
        {TEX_load_file, "TEXTURE 1 none.tex 1 1 1 1 0 0 0 XY\n", "Error loading texture none.tex"},
        {TEX_load_file, "TEXTURE 1 " + std::string(80, 'a') + " 1 1 1 1 0 0 0 XY\n", "File name too long in - " + file},
        {MODEL_load_file, "MODLE 1 gate.bin\n", "Illegal token in models file - " + file},
        {MODEL_load_file, "MODEL x gate.bin\n", "Invalid MODEL definition in - " + file},
        {MODEL_load_file, "MODEL 3\n", "Invalid MODEL definition in - " + file},
        {MODEL_load_file, "MODEL 256 gate.bin\n", "model number outside range in - " + file},
        {MODEL_load_file, "MODEL -1 gate.bin\n", "model number outside range in - " + file},
        {BITMAP_load_file, "BITMAP 1 glyph.vst 8 0 0 1 1 n\n", "Invalid bitmap TYPE in - " + file},
        {BITMAP_load_file, "BITMAP 256 glyph.vst 1 0 0 1 1 n\n", "bitmap number outside range in - " + file},
        {BITMAP_load_file, "BITMAP 1 glyph.vst 1 0 0 1\n", "bitmap dimensions incomplete for glyph.vst"},
        {BITMAP_load_file, "BITMAP 1 glyph.vst 1 0 0 1 1 y 3 4\n", "RGB incomplete for glyph.vst"},
        {BITMAP_load_file, "BITMAP 1 glyph.vst 1 0 0 1 1\n", "bitmap mask defn missing for glyph.vst"},
        {TEXANIM_load_file, "TEXANIM gate.bin 2\n", "Illegal arguments in anim tex file - " + file},
        {TEXANIM_load_file, "TEXANIM wall.bin 2 0.5 1 2 3\n", "Model wall.bin not previously loaded"},
        {TEXANIM_load_file, "TEXANIM gate.bin 9 0.5\n", "Too many tex anims for gate.bin"},
        {TEXANIM_load_file, "TEXANIM gate.bin 2 0.5 1 2\n", "Too few arguments in anim tex file - " + file},
        {TEXANIM_load_file, "TEXANIM gate.bin 2 0.5 1 2 300\n", "texture number outside range in - " + file},
        {TEXANIM_load_file, "TEXANIM gate.bin 0 0.5 1 2 3\n", "Expecting scroll vector in anim tex file - " + file},
        {TEXANIM_load_file, "texanim gate.bin 0 0.5 1 2 3 4\n", "Illegal token in anim tex file - " + file},
        {LIGHT2_load_file, "LIGHT2\n", "Illegal arguments in LIGHT2 file - " + file},
        {LIGHT2_load_file, "LIGHT2 wall.bin\n", "Model wall.bin not previously loaded"},
    };
    pc.write("c:\\runfiles\\models.dbs", "MODEL 1 gate.bin\n");
    MODEL_load_file("runfiles\\models.dbs");
    for (const Fault& fault : faults) expectFault(fault.loader, fault.text, fault.reason);
    test::inFreshProcess([] {
        EXPECT_EQ(exitReasonOf([] { BITMAP_load_file("runfiles\\bitmap.dbs"); }),
                  "Cannot open file runfiles\\bitmap.dbs");
    });
}

TEST_F(Resources, TheFilesTablesAreNeverOverrun) {
    std::string textures, models, animations, lights;
    for (int n = 1; n <= 65; ++n) {
        pc.write("c:\\t" + std::to_string(n) + ".tex", test::textureFile({pc::Image(8, 8, 0x808080)}));
        textures += "TEXTURE " + std::to_string(n) + " t" + std::to_string(n) + ".tex 1 1 1 1 0 0 0 XY\n";
    }
    test::inFreshProcess([&] {
        EXPECT_EQ(load(TEX_load_file, textures), "Too many texture files in - runfiles\\list.dbs");
        EXPECT_EQ(texture_files.size(), 64u);
    });

    for (int n = 0; n < 256; ++n) models += "MODEL " + std::to_string(n) + " m" + std::to_string(n) + ".bin\n";
    for (int n = 0; n < 256; ++n) pc.write("c:\\m" + std::to_string(n) + ".bin", pc.read("c:\\gate.bin"));
    test::inFreshProcess([&] {
        EXPECT_EQ(load(MODEL_load_file, models), "Too many model files in - runfiles\\list.dbs");
        EXPECT_EQ(model_files.size(), 255u);
    });

    pc.write("c:\\runfiles\\models.dbs", "MODEL 1 m1.bin\nMODEL 2 m2.bin\n");
    MODEL_load_file("runfiles\\models.dbs");
    for (int n = 0; n < 9; ++n) animations += "TEXANIM m1.bin 1 0.5 1 2\n";
    expectFault(TEXANIM_load_file, animations, "Too many anims in runfiles\\list.dbs");
    for (int n = 0; n < 9; ++n) lights += "LIGHT2 M2.BIN\n";
    expectFault(LIGHT2_load_file, lights, "Too many LIGHT2 models in runfiles\\list.dbs");
}

TEST_F(Resources, TexturesAndLightsNameTracksFirstAndThenModelsInAnyCase) {
    pc.write("c:\\runfiles\\models.dbs", "MODEL 1 gate.bin\nMODEL 2 door.bin\n");
    MODEL_load_file("runfiles\\models.dbs");
    track_list = {{"crypt.bin", 901}, {"GATE.BIN", 902}, {"gate.bin", 903}};
    EXPECT_EQ(load(LIGHT2_load_file, "LIGHT2 Gate.bin\nLIGHT2 door.BIN\n"), "did not exit");
    EXPECT_THAT(light2_models, testing::ElementsAre(903, model_by_number[2]));
    track_list.clear();
}

TEST_F(Resources, AFrameAnimationShowsEachFrameForItsPeriodInTurn) {
    pc.write("c:\\runfiles\\models.dbs", "MODEL 1 gate.bin\n");
    MODEL_load_file("runfiles\\models.dbs");
    load(TEX_load_file,
         "TEXTURE 1 rock.tex 1 1 1 1 0 0 0 XY\nTEXTURE 2 rock.tex 2 2 1 1 0 0 0 XY\nTEXTURE 3 moss.tex 4 4 1 1 0 0 0 "
         "XZ\n"
         "TEXTURE 4 rock.tex 8 8 1 1 0 0 0 YZ\n");
    ASSERT_EQ(load(TEXANIM_load_file, "TEXANIM gate.bin 3 0.5 1 2 3 4\n"), "did not exit");
    GAMEOBJ gate;
    OBJ_define_model(&gate, 1);
    frame_time = 0.1f;
    std::vector<float> scales;
    for (int pass = 0; pass < 40; ++pass) {
        TEXANIM_process();
        if (scales.empty() || scales.back() != texture_slots[0].scale[0]) scales.push_back(texture_slots[0].scale[0]);
    }
    // Six passes of 0.1 s a frame; the first change shows the second frame listed.
    EXPECT_THAT(scales, testing::ElementsAre(1, 4, 8, 2, 4, 8, 2));
    EXPECT_EQ(texture_slots[0].type, 0x20000u);
    OBJ_free(&gate);
    for (int pass = 0; pass < 10; ++pass) TEXANIM_process();
    EXPECT_EQ(texture_slots[0].scale[0], 2.0f);
}

TEST_F(Resources, AScrollingTextureReturnsToItsOriginWhenItHasDriftedFar) {
    pc.write("c:\\runfiles\\models.dbs", "MODEL 1 gate.bin\n");
    MODEL_load_file("runfiles\\models.dbs");
    load(TEX_load_file, "TEXTURE 5 rock.tex 1 1 1 1 10 20 30 XY\n");
    ASSERT_EQ(load(TEXANIM_load_file, "TEXANIM gate.bin 0 2 5 30000 0 0\n"), "did not exit");
    EXPECT_EQ(texanim_recs[0].velocity.x, 60000);
    GAMEOBJ gate;
    OBJ_define_model(&gate, 1);
    frame_time = 0.5f;
    TEXANIM_process();
    TEXANIM_process();
    TEXANIM_process();
    EXPECT_EQ(texture_slots[4].pos[0], 90010);
    TEXANIM_process();
    EXPECT_EQ(std::tuple(texture_slots[4].pos[0], texture_slots[4].pos[1]), std::tuple(10.0f, 20.0f));
}

}  // namespace
}  // namespace korva
