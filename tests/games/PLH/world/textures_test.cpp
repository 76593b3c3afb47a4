#include <gmock/gmock.h>

#include "fatal_end.h"
#include "games/PLH/world/resources.h"
#include "pc/directory.h"
#include "pix.h"
#include "stage.h"
#include "tests/support/graphics_files/graphics_files.h"

namespace plh {
namespace {

using testing::HasSubstr;

TEST(TextureLines, TheWrapModeAndTheDivisorsAreRead) {
    struct Case {
        const char* line;
        UINT32 wrap;
        FLOAT32 scaleX, scaleY;
    };
    for (const Case& c : {
             Case{"wall 1 brick 2 4 8 8 0 0 0 XZ", PIX_TEXTURE_XZ, 4, 2},
             Case{"wall 1 brick 2 999 8 8 0 0 0 YZ", PIX_TEXTURE_YZ, 8, 8},
             Case{"wall 1 brick 999 4 8 8 0 0 0 XYS", PIX_TEXTURE_XY + PIX_TEXTURE_SHADED, 8, 8},
             Case{"wall 1 brick 1 1 8 8 0 0 0 XZSM", PIX_TEXTURE_XZ + PIX_TEXTURE_SHADED + PIX_TEXTURE_MASKED, 8, 8},
         }) {
        const ParsedLine parsed = ParseTextureLine(c.line);
        ASSERT_TRUE(parsed.line) << c.line;
        EXPECT_EQ(parsed.line->wrap, c.wrap) << c.line;
        EXPECT_FLOAT_EQ(parsed.line->scaleX, c.scaleX) << c.line;
        EXPECT_FLOAT_EQ(parsed.line->scaleY, c.scaleY) << c.line;
    }
}

TEST(TextureLines, ShortLongAndBadLinesAreRefusedWithWhatIsWrong) {
    struct Case {
        std::string line;
        LineFault fault;
        std::string culprit;
    };
    for (const Case& c : {
             Case{"wall 1 brick 1 1 8 8 0 0", LineFault::Malformed, "brick"},
             Case{"wall x brick 1 1 8 8 0 0 0 XZ", LineFault::Malformed, "brick"},
             Case{"wall 1 " + std::string(40, 'b') + " 1 1 8 8 0 0 0 XZ", LineFault::Malformed, std::string(31, 'b')},
             Case{"wall 1 brick 1 1 8 8 0 0 0 ZX", LineFault::BadWrapMode, "ZX"},
             Case{"wall 1 brick 1 1 8 8 0 0 0 XZQ", LineFault::BadWrapMode, "XZQ"},
             Case{"wall 1 brick 1 1 8 8 0 0 0 XZSMS", LineFault::BadWrapMode, "XZSMS"},
         }) {
        const ParsedLine parsed = ParseTextureLine(c.line);
        EXPECT_FALSE(parsed.line) << c.line;
        EXPECT_EQ(parsed.fault, c.fault) << c.line;
        EXPECT_EQ(parsed.culprit, c.culprit) << c.line;
    }
}

struct TextureList : Stage {
    TextureList() {
        SixteenBit = true;
        const pc::Image image = test::imageOf(2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
        for (const char* name : {"logo", "carpet", "door"})
            pc.write(std::string("c:\\textures\\") + name + ".16t", test::textureFile({image}, 16));
    }
    ~TextureList() override { SixteenBit = false; }
};

TEST_F(TextureList, AFileNamedTwiceIsLoadedOnceAndEachLineKeepsItsOwnPlace) {
    pc.write("c:\\textures\\plh.tsc",
             "a 0 logo 1 1 4 4 10 20 30 XZ\nb 0 carpet 999 2 6 6 0 0 0 XY\nc 0 logo 2 2 8 8 1 2 3 YZM\n");
    LoadTextureList();
    EXPECT_GE(TextureTable[0].handle, 0);
    EXPECT_EQ(TextureTable[2].handle, TextureTable[0].handle);
    EXPECT_NE(TextureTable[1].handle, TextureTable[0].handle);
    EXPECT_EQ(TextureTable[3].handle, -1);

    PIXTEXTURE slot{};
    PIX_GetTexture(2, &slot);
    EXPECT_EQ(slot.type, PIX_TEXTURE_YZ + PIX_TEXTURE_MASKED);
    EXPECT_FLOAT_EQ(slot.scale[0], 4);
    EXPECT_FLOAT_EQ(slot.pos[2], 3);

    EXPECT_EQ(NamedTexture(LogoTexture), TextureTable[0].handle);
    EXPECT_EQ(LookupTexture("CARPET"), TextureTable[1].handle);
    EXPECT_EQ(NamedTexture(StarsTexture), -1);
}

TEST_F(TextureList, WithoutTheListNoTextureIsDefinedAndStartUpGoesOn) {
    pc.takeOutput();
    LoadTextureList();
    EXPECT_THAT(pc.takeOutput(), HasSubstr("MODEL_load_texture - Unable to open plh.tsc\n"));
    EXPECT_EQ(TextureTable[0].handle, -1);
}

std::string exitOf(test::Pc& pc, const auto& action) {
    const auto end = fatalEndOf(pc, action);
    return end ? end->shown : "did not exit";
}

TEST_F(TextureList, ABrokenListEndsTheProgramNamingTheFault) {
    struct Case {
        std::string list, reason;
    };
    std::string fifty;
    for (int line = 0; line < 50; ++line) fifty += "t 0 door 1 1 1 1 0 0 0 XZ\n";
    for (const Case& c : {Case{"a 0 logo 1 1 4 4 10 20\n", "Malformed TSC file,line ... logo"},
                          Case{"a 0 logo 1 1 4 4 10 20 30 ZZ\n", "Invalid Wrap Mode, ZZ"},
                          Case{"a 0 gone 1 1 4 4 10 20 30 XZ\n", "Error loading texture map textures\\gone.16t"},
                          Case{fifty, "Texture structure overload!"}}) {
        pc.write("c:\\textures\\plh.tsc", c.list);
        EXPECT_THAT(exitOf(pc, LoadTextureList), HasSubstr("***** " + c.reason + " *****")) << c.reason;
    }
}

TEST_F(TextureList, TheShippedListHasEveryTextureTheGameLooksUp) {
    pc.install("PLH/textures");
    pc::changeDirectory("c:\\PLH");
    LoadTextureList();
    for (std::size_t name = 0; name < kNamedTextures.size(); ++name)
        EXPECT_GE(NamedTextures[name], 0) << kNamedTextures[name];
    int lines = 0;
    while (TextureTable[lines].handle >= 0) ++lines;
    EXPECT_LE(lines, kMostTextureLines);
}

}  // namespace
}  // namespace plh
