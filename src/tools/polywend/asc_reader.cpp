#include "tools/polywend/asc_reader.h"

#include <algorithm>
#include <limits>

#include "pc/text.h"
#include "tools/polywend/asc_text.h"
#include "tools/polywend/fatal_error.h"

namespace polywend {
namespace {

constexpr int kMaxObjects = 128;
constexpr int kMaxMaterials = 128;

struct AscObject {
    int faceCount = 0;  // as declared
    int vertexCount = 0;
    int firstFace = 0;
    bool mapped = false;                   // its vertices carry U and V
    std::map<int, VertexIndex> vertexMap;  // by the object's own vertex numbers
};

// Rounds toward zero to a whole number of steps.
float rounded(double coordinate, double step) {
    // Without this a coordinate that is a whole number of steps, such as 0.043, could divide to just under it.
    constexpr double kNudge = 1 + 1e-12;
    const double result = std::trunc(coordinate / step * kNudge) * step;
    if (!(std::abs(result) <= std::numeric_limits<float>::max())) ASC_fatal_error("Co-ordinate too large in ASC file");
    return result == 0 ? 0 : static_cast<float>(result);  // never minus zero
}

class AscReader {
public:
    AscReader(std::string_view text, const Settings& settings) : text_(text), settings_(settings) {}

    Mesh read() {
        while (const auto label = text_.ASC_read_to_colon()) readRecord(*label);
        const bool cutShort = std::ssize(object_.vertexMap) < object_.vertexCount ||
                              std::ssize(mesh_.faces) - object_.firstFace < object_.faceCount;
        if (cutShort) failReading();
        return std::move(mesh_);
    }

private:
    void readRecord(std::string_view label) {
        const auto is = [&](std::string_view text) { return pc::equalsIgnoringCase(label, text); };
        const auto begins = [&](std::string_view text) { return pc::startsWithIgnoringCase(label, text); };
        if (is("Ambient light color") || is("Solid background color")) return skipValues(3, '=');
        if (is("Named object")) return startObject();
        if (is("Tri-mesh, Vertices")) return readVertexCount();
        if (is("Faces")) return readFaceCount();
        if (is("vertex list") || is("face list")) return;
        if (is("Material")) return readMaterial();
        if (begins("Vertex ")) return readVertex(AscText(afterFirstWord(label)).integer());
        if (begins("Face ")) return readFace();
        if (!begins("Mapped")) return text_.skipLine();
        object_.mapped = true;
        readRecord(afterFirstWord(label));
    }

    void skipValues(int count, char labelEnd) {
        for (int value = 0; value < count; ++value) text_.after(labelEnd).real();
    }

    void startObject() {
        if (++objects_ > kMaxObjects) ASC_fatal_error("Too many objects in ASC file");
        text_.ASC_read_to_quote();
        object_ = {.firstFace = static_cast<int>(mesh_.faces.size())};
    }

    void readVertexCount() {
        object_.vertexCount = text_.integer();
        if (object_.vertexCount > kMaxVertices) ASC_fatal_error("Too many vertices in a single object in ASC file");
    }

    void readFaceCount() { object_.faceCount = text_.integer(); }

    void readVertex(int number) {
        if (number < 0 || number >= kMaxVertices) ASC_fatal_error("Vertex number out of range in ASC file");
        Vector point;
        for (const Axis axis : settings_.swapYZ ? std::array{X, Z, Y} : kAxes) {
            point[axis] = rounded(text_.after(':').real() * settings_.scale[axis], settings_.rounding);
        }
        if (object_.mapped) skipValues(2, ':');
        object_.vertexMap[number] = MESH_add_vertex(mesh_.vertices, point);
    }

    VertexIndex readCorner() {
        const auto vertex = object_.vertexMap.find(text_.after(':').integer());
        if (vertex == object_.vertexMap.end()) ASC_fatal_error("Face uses an undefined vertex in ASC file");
        return vertex->second;
    }

    void readFace() {
        if (mesh_.faces.size() == kMaxFaces) ASC_fatal_error("too many facets in ASC file...");
        Polygon corners{readCorner(), readCorner(), readCorner()};
        if (!settings_.clockwise) std::swap(corners[1], corners[2]);
        skipValues(3, ':');  // which edges are drawn

        const auto point = [&](int corner) { return mesh_.vertices.points[corners[corner]]; };
        mesh_.faces.push_back({.corners = corners, .normal = unit(cross(point(1) - point(0), point(0) - point(2)))});
    }

    void readMaterial() {
        if (mesh_.faces.empty()) ASC_fatal_error("Material before the first face in ASC file");
        const std::string_view name = text_.ASC_read_to_quote();
        std::vector<std::string>& materials = mesh_.materials;
        const auto known =
            std::ranges::find_if(materials, [&](auto& old) { return pc::equalsIgnoringCase(old, name); });
        const auto pen = known - materials.begin() + 1;
        if (known == materials.end()) {
            if (pen > kMaxMaterials) ASC_fatal_error("Too many materials in ASC file");
            materials.emplace_back(name);
            pc::print("\tCreated new material %s as pen no %d \n", name, pen);
        }
        mesh_.faces.back().pen = static_cast<std::uint8_t>(pen);
    }

    AscText text_;
    const Settings& settings_;
    Mesh mesh_;
    AscObject object_;  // the one being read
    int objects_ = 0;
};

}  // namespace

Mesh readAsc(std::string_view text, const Settings& settings) { return AscReader(text, settings).read(); }

}  // namespace polywend
