#include "content/kit/mesh/decal.h"
#include "content/kit/mesh/facets.h"
#include "content/kit/mesh/model_file.h"
#include "content/kit/mesh/relief.h"
#include "content/kit/mesh/solids.h"
#include "content/kit/rig/rig.h"
#include "pc/bytes.h"
#include "tests/content/kit/kit_fixture.h"

namespace kit {
namespace {

using Meshes = KitFixture;

// Right only for a closed mesh that faces outwards, since it is measured from a point far outside.
double volumeOf(const Mesh& mesh) {
    double volume = 0;
    for (const Face& face : mesh.moved({70, 80, 90}).faces) {
        const auto& corners = face.corners;
        for (std::size_t i = 2; i < corners.size(); ++i) {
            volume += dot(corners[0].position, cross(corners[i - 1].position, corners[i].position)) / 6;
        }
    }
    return volume;
}

TEST_F(Meshes, SolidsAreClosedAndFaceOutwards) {
    const double root2 = std::sqrt(2);
    const Mesh cube = box({0, 0, 0}, {6, 6, 6}, kWhite);
    const std::vector<Point> ell = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const Shape frame =
        Shape::polygon({{0, 0}, {2, 0.01}, {4, 0}, {4, 4}, {0, 4}}) + Shape::polygon({{1, 1}, {2, 3}, {3, 1}});
    const auto slab = [](const Shape& shape) {
        return relief(shape, 2, kWhite, kWhite) + cutOut(shape, kWhite).insideOut().moved({0, 2, 0});
    };
    const std::tuple<const char*, Mesh, double> cases[] = {
        {"relief with a hole", slab(simplified(frame, 0.1)), 28},
        {"relief wound the other way", slab(simplified(frame, 0.1).mirrored(0)), 28},
        {"box", box({1, 0, 3}, {0, 2, 0}, kWhite), 6},
        {"bevelled box", box({0, 0, 0}, {6, 6, 6}, kWhite, 1), 216 - 12 * 2 - 8 * 5 / 6.0},
        {"cone pointing down", cone(root2, 3, 0, 4, kWhite), 4},
        {"ellipsoid", ellipsoid({1, 2, 3}, 4, kWhite), 8},
        {"torus", torus(2 * root2, root2, 4, 4, kWhite), 32 * root2},
        {"concave extrusion", extrusion(ell, 0, 2, kWhite), 6},
        {"side extrusion", sideExtrusion(ell, 1, -1, kWhite), 6},
        {"front extrusion", frontExtrusion(ell, 0, 2, kWhite), 6},
        {"upright tube", tube({{{0, 0, 0}, root2}, {{0, 0, 1}, root2}, {{0, 0, 4}, 0}}, 4, kWhite), 8},
        {"mirror", cube.withMirror(), 432},
        {"subdivided", cube.subdivided(), 216},
        {"sunken panel", cube.panelled(facing(kUp), 1, -3, kBlack), 216 - (36 + 24 + 16)},
    };
    for (const auto& [name, mesh, volume] : cases) EXPECT_NEAR(volumeOf(mesh), volume, 1e-6) << name;
    EXPECT_NEAR(length(cube.moved({-3, -3, -3}).rounded().faces[0].corners[0].position), std::sqrt(3) * 5 / 3, 1e-6);
}

TEST_F(Meshes, ADecalFoldsOverTheFrontAndStopsAtItsEdge) {
    const Mesh prow = extrusion({{-4, 0}, {0, 4}, {4, 0}}, 0, 10, kWhite);
    const std::vector<Point> band = {{-2, 3}, {9, 3}, {9, 5}, {-2, 5}}, reversed(band.rbegin(), band.rend());
    for (const auto& outline : {band, reversed}) {
        const Mesh marking = decal(prow, outline, kBlack, 1);
        EXPECT_EQ(welded(marking.bounds().low), Vec3(-2, 1, 3));
        EXPECT_EQ(welded(marking.bounds().high), Vec3(4, 5, 5));
        for (const Vec3 point : marking.points()) EXPECT_NEAR(point.y, 5 - std::abs(point.x), 1e-9);
        for (const Face& face : marking.faces) EXPECT_GT(face.normal().y, 0);
    }
}

TEST_F(Meshes, SmoothingStopsAtCreasesAndLargeFacesAreCut) {
    const auto facets = facetsOf(cylinder(100, 0, 50, 20, Surface(kWhite).smooth()));
    EXPECT_EQ(facets.size(), 24u);
    for (const Facet& facet : facets) {
        for (const auto& [position, normal, color] : facet.corners) {
            const Vec3 outwards = unit({position.x, position.y, 0});
            EXPECT_NEAR(facet.corners.size() == 4 ? dot(normal, outwards) : std::abs(normal.z), 1, 0.002);
        }
    }
}

TEST_F(Meshes, AModelFileHasTheKernelsLayout) {
    Mesh mesh = polygon({{0, 0, 0}, {6, 0, 0}, {0, 8, 0}}, Surface::pen(2, 0xFF8000).twoSided());
    mesh.faces[0].corners[2].shade = kBlack;
    mesh.stars.push_back({{1, 1, 0}, 0x0000FF, 7});
    saveModel(out, "a.bin", mesh);

    pc::ByteWriter part(std::endian::big);
    part.u32(6).u32(40).u32(80).u32(96).u32(128).u32(0).f32(3).f32(4).f32(0).f32(5.005f);
    part.u32(3).zeros(12).f32(6).zeros(12).f32(8).f32(0).u32(1).zeros(8).f32(1);
    part.u32(1).u32(0x03030203).u32(0).u32(0xFF4000).u32(0x10000).u32(0xFF4000).u32(0x20000).u32(0);
    part.u32(1).f32(1).f32(1).f32(0).u32(0x070000FF);
    pc::ByteWriter single(std::endian::big);
    EXPECT_EQ(file("a.bin"), single.text("BIN 0300", 8).u32(12).u32(148).append(part.bytes()).bytes());

    saveModelOfParts(out, "b.bin", {mesh, mesh});
    pc::ByteWriter block(std::endian::big);
    block.u32(0x1000A).u32(36).u32(184).zeros(24).append(part.bytes()).append(part.bytes());
    EXPECT_EQ(fileFrom("b.bin", 16), block.bytes());
}

TEST_F(Meshes, LargeModelsChangeTypeAndThenAreRefused) {
    const Mesh cube = box({0, 0, 0}, {1, 1, 1}, kWhite);
    saveModel(out, "large.bin", cube.repeated(126, {2, 0, 0}));
    EXPECT_EQ(file("large.bin")[19], 10);
    EXPECT_THAT(
        [&] {
            saveModel(out, "huge.bin", cube.repeated(251, {2, 0, 0}));
        },
        FailsWith("huge.bin: 2008 vertices"));
    EXPECT_THAT([&] { saveModel(out, "pen.bin", cube.painted(Surface::pen(16))); }, FailsWith("pen.bin"));
}

TEST(Rigs, JointsAddUpToAbsolutePlacements) {
    const Rig rig({{"hips"}, {"thigh.left", "hips", {-1, 0, 0}}, {"shin.left", "thigh.left", {0, 0, -4}}});
    const Pose kick = {{"hips", {.turn = -90}}, {"thigh.right", {.pitch = 90}}, {"shin.right", {.pitch = -30}}};
    const Placement shin = rig.place(kick.mirrored())[2];
    EXPECT_EQ(welded(shin.origin), Vec3(-4, -1, 0));
    EXPECT_NEAR(shin.angles().turn, 90, 1e-9);
    EXPECT_NEAR(shin.angles().pitch, 60, 1e-9);
    EXPECT_THAT([&] { rig.place(kick); }, FailsWith("no such bone"));

    for (const Angles angles : {Angles{20, 130, -70}, {40, 90, 25}, {40, -90, 25}}) {
        const Placement placement = Placement::turned(angles), again = Placement::turned(placement.angles());
        EXPECT_NEAR(dot(placement.right, again.right) + dot(placement.up, again.up), 2, 1e-9);
    }
}

TEST(Rigs, ClipsPassThroughTheirKeysHoldStillAndLoop) {
    const Pose up = {{"arm", {.pitch = 80}}};
    const std::vector<Key> keys = {{2, {}}, {6, up}, {10, up}};
    const std::tuple<double, double, double> cases[] = {
        {0, 0, 12.5}, {2, 0, 0}, {4, 40, 40}, {8, 80, 80}, {14, 80, 40}};
    for (const auto& [frame, once, looped] : cases) {
        EXPECT_NEAR(Clip::once(16, keys).at(frame)["arm"].pitch, once, 1e-9) << frame;
        EXPECT_NEAR(Clip::loop(16, keys).at(frame)["arm"].pitch, looped, 1e-9) << frame;
    }
}

}  // namespace
}  // namespace kit
