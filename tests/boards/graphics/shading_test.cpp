// What colour a face comes out: lights, pens, materials and textures.
#include <algorithm>
#include <set>

#include "tests/boards/graphics/looks_like.h"
#include "tests/boards/graphics/stage/stage.h"

namespace test {
namespace {

class Shading : public testing::Test, public Stage {
protected:
    static void setLight(UINT32 light, float ambient, float directional, QRCVEC towards) {
        PIXLIGHT record{.ambInt = ambient, .dirInt = directional, .dirVec = towards, .update = PIX_UPDATE_ALL};
        PIX_SetLightSource(light, &record);
    }

    // A square of ten pixels, the `place`th from the centre.
    static std::vector<QRCVEC> tile(int place) { return panel(10 * place, 10 * place + 10, -10, 0, 100); }
    std::uint32_t tileColour(int place) { return at(105 + 10 * place, 105); }

    const pc::Image quarters_ = imageOf(4, {kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen,  //
                                            kBlue, kBlue, kBlack, kBlack, kBlue, kBlue, kBlack, kBlack});
};

TEST_F(Shading, LightsInTheMaskAddUpAndKeepTheirLength) {
    setLight(PIX_LIGHT1, 0.1f, 0.01f, {0, -40, 9});
    setLight(PIX_LIGHT2, 0.25f, 1, {0, 1, 0});
    setLight(PIX_LIGHT3, 1, 0, {});
    const struct {
        UINT32 lights;
        std::uint8_t flags;
        std::uint32_t expected;
    } cases[] = {{0, 0, 0xC86400}, {1, 0, 0x643200}, {2, 0, 0x321900},
                 {3, 0, 0x964B00}, {7, 0, 0xC86400}, {2, kUnlit, 0xC86400}};
    for (int place = 0; const auto& one : cases) {
        PIXMODEL lit = model({{{{.corners = tile(place++), .colours = {0xC86400}, .flags = one.flags}}}});
        lit.lights = one.lights;
        lit.scale = {300, 300, 300};
        show(lit);
    }
    frame();
    for (int place = 0; const auto& one : cases) EXPECT_THAT(tileColour(place++), LooksLike(one.expected));
}

TEST_F(Shading, NormalsTurnWithTheModelAndReverseOnABack) {
    setLight(PIX_LIGHT1, 0, 0.5f, {0, -1, 0});
    PIXMODEL turnedAbout = model({{{{.corners = panel(-10, 0, -10, 0, -100), .flags = kTwoSided}}}});
    turnedAbout.mat = {{{-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    turnedAbout.lights = 1;
    show(turnedAbout);
    frame();
    EXPECT_THAT(tileColour(0), LooksLike(0x808080));
}

TEST_F(Shading, AFaceSeenFromBehindIsLitApartFromTheFrontOfTheSameNormal) {
    setLight(PIX_LIGHT1, 0, 0.5f, {0, -1, 0});
    const auto back = [](int place) {
        std::vector<QRCVEC> corners = tile(place);
        std::ranges::reverse(corners);
        return corners;
    };
    // The first part's faces share one normal, which the light falls on from the front; the next part's points away.
    PIXMODEL shared = model({{{{.corners = tile(0), .flags = kTwoSided},
                               {.corners = back(1), .flags = kTwoSided},
                               {.corners = tile(2), .flags = kTwoSided}}}});
    PIXMODEL away = model({{{{.corners = back(3), .flags = kTwoSided, .normals = {{0, 1, 0}}}}}});
    for (PIXMODEL* one : {&shared, &away}) {
        one->lights = 1;
        show(*one);
    }
    frame();
    const std::uint32_t expected[] = {0x808080, kBlack, 0x808080, 0x808080};
    for (int place = 0; place < std::ssize(expected); ++place)
        EXPECT_THAT(tileColour(place), LooksLike(expected[place])) << place;
}

TEST_F(Shading, EveryNormalOfAPartWithManyIsLit) {
    setLight(PIX_LIGHT1, 0, 0.5f, {0, -1, 0});
    // Normals of one direction and many lengths, each corner its own, so that the last tiles' come after a dozen.
    constexpr int kTiles = 5, kCorners = 4;
    Part part;
    for (int place = 0; place < kTiles; ++place) {
        Face& face = part.faces.emplace_back(Face{.corners = tile(place), .flags = kGouraud, .normals = {}});
        for (int corner = 0; corner < kCorners; ++corner)
            face.normals.push_back({0, -float(kCorners * place + corner + 1), 0});
    }
    PIXMODEL lit = model({part});
    lit.lights = 1;
    show(lit);
    frame();
    for (int place = 0; place < kTiles; ++place) EXPECT_THAT(tileColour(place), LooksLike(0x808080)) << place;
}

TEST_F(Shading, GouraudBlendsColoursInPerspectiveAndFlatTakesTheFirstCorner) {
    show({.corners = {{-50, 100, 0}, {50, 300, 0}, {50, 300, 60}, {-50, 100, 60}},
          .colours = {kRed, kBlue, kBlue, kRed},
          .flags = kGouraud});
    show({tile(0), {kGreen, kRed}});
    frame();
    EXPECT_THAT(at(100, 90), LooksLike(0x7D0082));  // half way along the face, but three quarters across its picture
    EXPECT_EQ(count(kGreen), 100);
}

TEST_F(Shading, DepthCueDimsWhatLiesBeyondIt) {
    show({tile(0)});
    show({panel(100, 200, -100, 0, 1000)});
    PIX_SetDepthCue(250);
    frame();
    EXPECT_EQ(tileColour(0), kWhite);
    EXPECT_THAT(tileColour(1), LooksLike(0x404040));
    PIX_DisableDepthCue();
    frame();
    EXPECT_EQ(tileColour(1), kWhite);
}

TEST_F(Shading, EveryKindOfFaceFindsItsSource) {
    setTexture(252, PIX_TEXTURE_XZ, textureFile({pc::Image(2, 2, 0x112233)}, 16), 1);
    const PIXCOL global = colourOf(0x405060);
    PIX_SetGlobalPen(200, &global);
    PIXMATERIAL materials[] = {
        {1, 64, 0, colourOf(kRed), 0}, {1, 64, 0, colourOf(kRed, PIX_MATERIAL_INVERTED), 0}, {1, 300, 0, {}, 252}};
    for (UINT32 index = 0; PIXMATERIAL & material : materials) {
        material.update = PIX_UPDATE_ALL;
        PIX_SetMaterial(index++, &material);
    }
    const struct {
        Kind kind;
        std::uint8_t index;
        std::uint32_t corners, expected;
    } cases[] = {{Kind::Texture, 252, kWhite, 0x112233},  {Kind::Texture, 252, 0xFF8000, 0x111100},
                 {Kind::Texture, 9, kGreen, kGreen},      {Kind::Pen, 3, 0x808080, 0x7E4000},
                 {Kind::PenTexture, 3, kWhite, 0x112233}, {Kind::GlobalPen, 200, kWhite, 0x405060},
                 {Kind::Material, 0, kWhite, 0x400000},   {Kind::Material, 1, kWhite, 0xBF0000},
                 {Kind::Material, 2, kWhite, 0x112233}};
    Part row;
    for (int place = 0; const auto& one : cases)
        row.faces.push_back({tile(place++), {one.corners}, one.kind, one.index});
    PIXMODEL tiles = model({row});
    tiles.pen[3] = {252, 128, 0, 0};
    show(tiles);
    frame();
    for (int place = 0; const auto& one : cases) EXPECT_THAT(tileColour(place++), LooksLike(one.expected)) << place;
}

TEST_F(Shading, EachProjectionPutsTheImageUprightAndRepeatsIt) {
    const struct {
        UINT32 type;
        std::vector<QRCVEC> corners;
        QRCMAT toScreen;
    } cases[] = {
        {PIX_TEXTURE_XZ, panel(-80, 80, -80, 80, 0), {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 100, 0}}}},
        {PIX_TEXTURE_XY,
         {{-80, -80, 0}, {80, -80, 0}, {80, 80, 0}, {-80, 80, 0}},
         {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {0, 100, 0}}}},
        {PIX_TEXTURE_YZ,
         {{0, -80, -80}, {0, 80, -80}, {0, 80, 80}, {0, -80, 80}},
         {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 100, 0}}}},
    };
    for (const auto& one : cases) {
        setTexture(1, one.type, textureFile({quarters_}), 0.1f);
        PIXMODEL square = model({{{{.corners = one.corners, .kind = Kind::Texture, .index = 1}}}});
        square.mat = one.toScreen;
        const UINT32 slot = show(square);
        frame();
        for (const int corner : {100, 20}) {
            EXPECT_EQ(at(corner + 10, corner + 10), kRed) << one.type;
            EXPECT_EQ(at(corner + 30, corner + 10), kGreen) << one.type;
            EXPECT_EQ(at(corner + 10, corner + 30), kBlue) << one.type;
        }
        EXPECT_THAT(at(120, 110), LooksLike(0x738C00));  // filtered
        PIX_RemoveModelFromView(slot, PIX_ALL_VIEWS);
    }
}

TEST_F(Shading, TexturesKeepTheirPerspective) {
    setTexture(1, PIX_TEXTURE_XY, textureFile({imageOf(1, {kRed, kRed, kBlue, kBlue})}), 0.01f);  // stripes of 200
    show({.corners = {{-900, 90, -100}, {900, 90, -100}, {900, 900, -100}, {-900, 900, -100}},
          .kind = Kind::Texture,
          .index = 1});
    frame();
    for (const auto& [depth, stripe] : {std::pair{105, kBlue}, {300, kRed}, {500, kBlue}, {700, kRed}})
        EXPECT_EQ(at(130, 100 + 10000 / depth), stripe) << depth;
}

TEST_F(Shading, SmallerMapsTakeOverWithDistance) {
    setTexture(1, PIX_TEXTURE_XZ, textureFile({{8, 4, kRed}, {4, 2, kGreen}, {2, 1, kBlue}, {1, 1, kBlue}}), 1);
    for (int place = 0; const float scale : {0.5f, 1.9f, 2.1f, 4.1f, 900.0f}) {
        Face face{.corners = tile(place++), .kind = Kind::Texture, .index = 1};
        for (QRCVEC& corner : face.corners) corner *= scale;
        show(face);
    }
    frame();
    for (int place = 0; const std::uint32_t expected : {kRed, kRed, kGreen, kBlue, kBlue})
        EXPECT_EQ(tileColour(place++), expected) << place;
}

TEST_F(Shading, AFloorTakesTheSmallerMapWhereItsStepsGrowWithinOneStrip) {
    setTexture(1, PIX_TEXTURE_XY, textureFile({{8, 4, kRed}, {4, 2, kGreen}, {2, 1, kBlue}, {1, 1, kBlue}}), 1);
    show({.corners = {{-5, 100, -90}, {5, 100, -90}, {5, 1000, -90}, {-5, 1000, -90}},
          .kind = Kind::Texture,
          .index = 1});
    frame();
    // A row's step is its depth squared over 9000 texels: two at row 167, four at row 147.
    for (const auto& [row, expected] : {std::pair{185, kRed}, {170, kRed}, {163, kGreen}, {150, kGreen}, {140, kBlue}})
        EXPECT_EQ(at(100, row), expected) << row;
}

TEST_F(Shading, MaskedTexelsShowWhatIsBehindWithoutAFringeAndOnlyShadedTexturesAreLit) {
    const pc::Bytes stripes = textureFile({imageOf(2, {kRed, kBlack})});
    setTexture(1, PIX_TEXTURE_XZ | PIX_TEXTURE_MASKED, stripes, 0.1f);
    setTexture(2, PIX_TEXTURE_XZ | PIX_TEXTURE_SHADED, textureFile({{1, 1, kBlue}}), 1);
    setLight(PIX_LIGHT1, 0.5f, 0, {});
    PIXMODEL fence = model({{{{.corners = panel(0, 40, -10, 0, 100), .kind = Kind::Texture, .index = 1},
                              {.corners = tile(5), .kind = Kind::Texture, .index = 2}}}});
    fence.lights = 1;
    show(fence);
    show({panel(0, 80, -20, 0, 200), {kGreen}});
    frame();
    EXPECT_EQ(count(kRed), 200);
    EXPECT_EQ(count(kGreen), 200);
    EXPECT_THAT(tileColour(5), LooksLike(0x000080));
}

TEST_F(Shading, NoiseFillsATextureAfreshEachTime) {
    const INT32 texture = setTexture(230, PIX_TEXTURE_XZ, textureFile({{16, 16, kRed}, {8, 8, kRed}}), 1);
    show({.corners = panel(0, 16, -16, 0, 100), .kind = Kind::Texture, .index = 230});
    show({.corners = panel(90, 120, -30, 0, 300), .kind = Kind::Texture, .index = 230});
    frame();
    PIX_GenerateNoiseTexture(PIX_NOISE_PLAIN, texture, 16, 16);
    frame();
    const pc::Image first = picture();
    EXPECT_EQ(count(kRed), 0);
    EXPECT_GT(std::set(first.pixels.begin(), first.pixels.end()).size(), 100u);
    PIX_GenerateNoiseTexture(PIX_NOISE_PLAIN, texture, 16, 16);
    frame();
    EXPECT_FALSE(picture() == first);
}

TEST_F(Shading, NoiseSmallerThanItsTextureLeavesTheRestOfThePicture) {
    const INT32 texture = setTexture(230, PIX_TEXTURE_XZ, textureFile({{16, 16, kRed}, {8, 8, kRed}}), 1);
    show({.corners = panel(0, 16, -16, 0, 100), .kind = Kind::Texture, .index = 230});
    PIX_GenerateNoiseTexture(PIX_NOISE_PLAIN, texture, 8, 8);
    frame();
    const pc::Image shown = picture();
    EXPECT_GT(count(kRed), 0);
    EXPECT_GT(std::set(shown.pixels.begin(), shown.pixels.end()).size(), 20u);
}

TEST_F(Shading, AModelLoadedOverADeletedOneIsTheOneDrawn) {
    PIXMODEL old = model({{{{tile(0), {kRed}}}}});
    show(old);
    frame();
    PIX_DeleteModel(old.id);
    show({tile(0), {kGreen}});
    frame();
    EXPECT_EQ(tileColour(0), kGreen);
}

}  // namespace
}  // namespace test
