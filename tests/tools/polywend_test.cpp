#include "pc/format.h"
#include "tests/tools/tool_fixture.h"

namespace {

struct Face {
    int a, b, c;
    std::string material;
};

using Points = std::vector<std::array<double, 3>>;

std::string object(const Points& points, const std::vector<Face>& faces) {
    std::string asc = pc::format("Named object: \"o\"\nTri-mesh, Vertices: %d Faces: %d\nVertex list:\n", points.size(),
                                 faces.size());
    for (int number = 0; const auto& [x, y, z] : points)
        asc += pc::format("Vertex %d: X:%g Y:%g Z:%g\n", number++, x, y, z);
    asc += "Face list:\n";
    for (int number = 0; const auto& [a, b, c, material] : faces) {
        asc += pc::format("Face %d: A:%d B:%d C:%d AB:1 BC:1 CA:1\n", number++, a, b, c);
        if (!material.empty()) asc += "Material:\"" + material + "\"\n";
    }
    return asc;
}

//  3 4 5
//  0 1 2    and 6 above 4, 7 lifted out of the plane over 3
const Points kGrid{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 1}};
const std::string kTriangle = object({{-1, 1.7, 0.043}, {3, -1.7, 0}, {0, 0, 2}}, {{0, 1, 2}});

struct Polywend : ToolTest {
    Polywend() : ToolTest("polywend") {}

    // The MFF text with plain line ends, and blanks for tabs.
    std::string convert(const std::string& asc, Arguments options = {}) {
        folder.write("m.asc", asc);
        options.insert(options.begin(), "m.asc");
        output = run(options);
        std::string mff = folder.read("m.MFF");
        std::erase(mff, '\r');
        std::ranges::replace(mff, '\t', ' ');
        return mff;
    }

    std::string output;
};

TEST_F(Polywend, ConvertsAnExportAsTheModellerWritesIt) {
    folder.write(
        "dir/scene.asc",
        "Ambient light color: Red=0.3 Green=0.3 Blue=0.3\r\n\r\n"
        "Named object: \"Light01\"\r\nDirect light\r\nPosition:  X:1 Y:2 Z:3\r\n"
        "Light color: Red=1 Green=1 Blue=1\r\n\r\n"
        "Named object: \"Wall: north\"\r\nTri-mesh, Vertices: 5     Faces: 2\r\nMapped\r\nVertex list:\r\n"
        "Vertex 0:  X: -2500     Y:-0.65     Z: 0     U:0     V:0\r\n"
        "Vertex 1:  X: 1     Y:-0.65     Z: 0     U:1     V:0\r\n"
        "\r\n\f                Page 1\r\n\r\n\r\n"
        "Vertex 2:  X: 1     Y:-0.65     Z: 1     U:1     V:1\r\n"
        "Vertex 3:  X: -2500     Y:-0.65     Z: 1     U:0     V:1\r\n"
        "Vertex 4:  X: 9     Y:9     Z: 9     U:0     V:1\r\n"
        "Face list:\r\nFace 0:    A:0 B:1 C:2 AB:1 BC:1 CA:0\r\nMaterial:\"GOURAUD GREEN\"\r\nSmoothing:  \r\n"
        "Face 1:    A:0 B:2 C:3 AB:0 BC:1 CA:1\r\n  Page 2\r\nMaterial:\"gouraud green\"\r\nSmoothing:  1, 2\r\n"
        "Named object: \"Camera01\"\r\nCamera (35.000000mm)\r\nPosition:  X:1 Y:2 Z:3\r\nBank angle: 0 degrees\r\n"
        "Named object: \"Fin\"\r\nTri-mesh, Vertices: 3     Faces: 1\r\nVertex list:\r\n"
        "Vertex 0:  X:1.0004 Y:-0.65 Z:-0.0001\r\nVertex 1:  X:1 Y:2 Z:3\r\nVertex 2:  X:1 Y:-0.65 Z:1\r\n"
        "Face list:\r\nFace 0:    A:0 B:1 C:2 AB:1 BC:1 CA:1\r\n\r\n   Page 3\r\n");
    EXPECT_EQ(run({"dir\\scene.asc"}),
              "3D Studio ASC to Quillotane MFF file conversion program\nVersion 01.03.00\n\n"
              "\nSource file:\tdir\\scene.asc\nDest'n file:\tdir\\scene.MFF\n\nReading file dir\\scene.asc\n"
              "\tCreated new material GOURAUD GREEN as pen no 1 \nProcessing:\n\tConverting and combining faces...\n"
              "\r\tfacet no: 0    \r\tfacet no: 1    \r\tfacet no: 2    \r\tfacet no: 0    \r\tfacet no: 1    "
              "\n\tReducing vertices...\nWriting file dir\\scene.MFF\n"
              "\tLoaded in 6 vertices, which were reduced to 5 (83.3%)\n"
              "\tLoaded in 3 faces, which were reduced to 2 (66.7%)\n\n");
    EXPECT_EQ(folder.read("dir/scene.MFF"),
              "VERSION 1.0\r\n\r\nUNITS\t1.0\r\n\r\nPEN\tp0\tRGB\t255\t255\t255\r\n"
              ";next pen is material GOURAUD GREEN\r\nPEN\tp1\tRGB\t0\t200\t0\r\n\r\n"
              "v0\t-2500.000000\t0.000000\t-0.650000\r\nv1\t1.000000\t0.000000\t-0.650000\r\n"
              "v2\t1.000000\t1.000000\t-0.650000\r\nv3\t-2500.000000\t1.000000\t-0.650000\r\n"
              "v4\t1.000000\t3.000000\t2.000000\r\n\r\n"
              "f0\tv0\tp1\tv1\tp1\tv2\tp1\tv3\tp1\r\nf1\tp0\tv1\tv4\tv2\r\n");
}

TEST_F(Polywend, MergesNeighboursInOnePlaneWithOnePen) {
    const std::vector<Face> twoSquares{{0, 1, 4}, {0, 4, 3}, {1, 2, 5}, {1, 5, 4}};
    const struct {
        const char* name;
        std::vector<Face> faces;
        Arguments options;
        std::string written;  // unused points are dropped, so the numbers close up
    } cases[] = {
        {"into a triangle", {{0, 1, 4}, {1, 2, 4}}, {}, "f0 p0 v0 v1 v2\n"},
        {"two squares", twoSquares, {}, "f0 p0 v0 v1 v3 v2\n"},
        {"one pass", twoSquares, {"/p1"}, "f0 p0 v0 v1 v4 v3\nf1 p0 v1 v2 v5 v4\n"},
        {"triangles only", twoSquares, {"/q1.9"}, "f0 p0 v0 v1 v4 v3\nf1 p0 v1 v2 v5 v4\n"},
        {"a rectangle takes a face from a worse pair",
         {{1, 2, 4}, {0, 1, 4}, {0, 4, 3}},
         {"/p1"},
         "f0 p0 v1 v2 v4\nf1 p0 v0 v1 v4 v3\n"},
        {"triangle and square, from the square", {{1, 2, 4}, {0, 1, 4}, {0, 4, 3}}, {}, "f0 p0 v0 v1 v3 v2\n"},
        {"concave", {{0, 2, 4}, {0, 4, 6}}, {}, "f0 p0 v0 v1 v2\nf1 p0 v0 v2 v3\n"},
        {"folded", {{0, 1, 4}, {0, 4, 7}}, {}, "f0 p0 v0 v1 v2\nf1 p0 v0 v2 v3\n"},
        {"two pens", {{0, 1, 4}, {0, 4, 3, "GOURAUD"}}, {"/g"}, "f0 p0 v0 v1 v3\nf1 p1 v0 v3 v2\n"},
        {"a sliver goes", {{0, 0, 4}, {0, 1, 4}}, {"/a"}, "f0 p0 v0 v2 v1\n"},
        {"no merging", {{0, 0, 4}, {0, 1, 4}}, {"/q0"}, "f0 p0 v0 v0 v2\nf1 p0 v0 v1 v2\n"},
    };
    for (const auto& [name, faces, options, written] : cases) {
        EXPECT_THAT(convert(object(kGrid, faces), options), EndsWith("\n\n" + written)) << name;
    }
}

TEST_F(Polywend, ScalesRoundsAndMovesTheOrigin) {
    const struct {
        Arguments options;
        std::string vertices;
        std::string message;
    } cases[] = {
        {{"/z"}, "v0 -1.000000 1.700000 0.043000\n", "Keeping ASC file's axes\n"},
        {{"/r0.5"},
         "v0 -1.000000 0.000000 1.500000\nv1 3.000000 0.000000 -1.500000\n",
         "Rounding is set at 0.500000\n"},
        {{"/s2"}, "v0 -2.000000 0.086000 3.400000\n", "\nScaling model by 2.000000\n\n"},
        {{"/sy10"}, "v0 -1.000000 0.430000 1.700000\n", "\nScaling model in Y by 10.000000\n\n"},
        {{"/c"}, "v0 -2.000000 -0.957000 1.700000\n", "\tMoved origin by: -1.000000 -1.000000 0.000000\n"},
        {{"/ox-z"},
         "v0 -4.000000 0.043000 3.400000\n",
         "\tMoved origin by: -3.000000 0.000000 1.700000\n\tBounding box is: -4.000000 0.000000 0.000000\n"
         "\t             to: 0.000000 2.000000 3.400000\n"},
    };
    for (const auto& [options, vertices, message] : cases) {
        EXPECT_THAT(convert(kTriangle, options), HasSubstr(vertices));
        EXPECT_THAT(output, HasSubstr(message));
    }
}

TEST_F(Polywend, MakesAPenFromTheWordsOfAMaterialsName) {
    const std::pair<std::string, std::string> pens[] = {
        {"DARK RED GLAZE", "RGB 120 0 0"},
        {"WHITE BRIGHT", "RGB 255 255 255"},
        {"BLACK AND BLUE", "RGB 0 0 200"},
        {"METALLIC red", "RGB 152 152 152"},
        {"TEXTURE 12", "TEXTURE 12"},
        {"MY TEXTURE 12", "TEXTURE 0"},
        {"LOCALPEN 300", "LOCALPEN 44"},
        {"LOCALPEN 2 TEXTURED", "LOCALPEN 2 TEXTURED"},
        {"LOCALTEXTURE 7", "LOCALPEN 7 TEXTURED"},
        {"MATERIAL", "MATERIAL 0"},
        {"GOURAUD LOCALPEN 3", "LOCALPEN 0"},
    };
    std::vector<Face> faces;
    std::string expected;
    for (const auto& [name, pen] : pens) {
        faces.push_back({0, 1, 4, name});
        expected += pc::format(";next pen is material %s\nPEN p%d %s\n", name, faces.size(), pen);
    }
    EXPECT_THAT(convert(object(kGrid, faces)), testing::AllOf(HasSubstr(expected), EndsWith("f10 p11 v0 v1 v2\n")));
}

TEST_F(Polywend, RefusesBadInputAndKeepsTheOldModel) {
    std::string manyObjects;
    std::vector<Face> manyMaterials;
    for (int count = 0; count < 129; ++count) {
        manyObjects += kTriangle;
        manyMaterials.push_back({0, 1, 4, std::to_string(count)});
    }
    Points manyPoints;
    for (double x = 0; x < 8912; ++x) manyPoints.push_back({x, 5, 5});
    const struct {
        std::string asc;
        Arguments options;
        std::string message;
    } cases[] = {
        {kTriangle.substr(0, kTriangle.size() - 6), {}, "\n\nError reading ASC file: tell Dorrin\n\n"},
        {kTriangle + kTriangle.substr(0, kTriangle.find("Face 0")), {}, "tell Dorrin"},
        {"\x01\xFF not a model", {}, "No faces found!!\n"},
        {std::string(268, 'x') + ':', {}, "Label too long"},
        {"Tri-mesh, Vertices: 8913", {}, "Too many vertices in a single object"},
        {object(manyPoints, {}) + kTriangle, {}, "Too many vertices in the ASC file"},
        {object(kGrid, std::vector<Face>(8913, {0, 1, 4})), {}, "too many facets"},
        {"Vertex 8912: X:0 Y:0 Z:0", {}, "Vertex number out of range"},
        {object(kGrid, {{0, 1, 8}}), {}, "undefined vertex"},
        {"Material:\"RED\"", {}, "before the first face"},
        {manyObjects, {}, "Too many objects"},
        {object(kGrid, manyMaterials), {}, "Too many materials"},
        {kTriangle, {"/s1e300"}, "too large"},
        {kTriangle, {"/r0"}, "must not be 0"},
        {kTriangle, {"/R1"}, "Unrecognised switch /R1\n"},
        {kTriangle, {"more"}, "Unrecognised command more, use POLYWEND to get command line form\n"},
        {kTriangle, {"/fno\\m"}, "\n\nCannot open file no\\m\n\n"},
        {kTriangle, {"/fM.ASC"}, "The destination is the source"},
    };
    folder.write("m.MFF", "old");
    for (auto [asc, options, message] : cases) {
        folder.write("m.asc", asc);
        options.insert(options.begin(), "m.asc");
        EXPECT_THAT(run(options, 255), HasSubstr(message));
    }
    EXPECT_THAT(run({"missing"}, 255), EndsWith("\n\n\nUnable to open file missing\n\n"));
    EXPECT_THAT(run({"/?"}, 255), EndsWith("\t\tPOLYWEND MODEL.ASC\n\n"));
    EXPECT_EQ(folder.read("m.MFF"), "old");
}

}  // namespace
