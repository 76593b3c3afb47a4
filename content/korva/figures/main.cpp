// KORVA's figures: a model file for each part, a figure file and an animation file for each figure and motion, the
// two lists that name them, and contact sheets of every figure in every animation.
#include <cmath>
#include <map>

#include "content/kit/mesh/model_file.h"
#include "content/korva/figures/cast.h"
#include "games/KORVA/defs/figures.h"
#include "games/KORVA/defs/files.h"
#include "pc/format.h"

namespace figures {
namespace {

using namespace kit;

constexpr int kMostModel = 255;
constexpr int kMostCartParts = 9;
constexpr double kPictureBox = 800;  // the half size of a sprite figure, for the hit tests
constexpr const char* kBeamName = "beam";

// The rotation that the game builds from a frame's three angles, in degrees: its rows are the part's axes.
std::array<Vec3, 3> gameRotation(double a, double b, double e) {
    const double ca = std::cos(radians(a)), sa = std::sin(radians(a)), cb = std::cos(radians(b)),
                 sb = std::sin(radians(b)), ce = std::cos(radians(e)), se = std::sin(radians(e));
    return {Vec3{ca * ce + sa * sb * se, sa * ce - ca * sb * se, cb * se}, Vec3{-sa * cb, ca * cb, sb},
            Vec3{sa * sb * ce - ca * se, -sa * se - ca * sb * ce, cb * ce}};
}

// A part's three angles, checked against the rotation that the game will build from them.
Angles anglesOf(const Placement& part, const std::string& what) {
    const Angles angles = part.angles();
    const auto rows = gameRotation(angles.turn, angles.pitch, angles.roll);
    const Vec3 axes[] = {part.right, part.forward, part.up};
    for (int row = 0; row < 3; ++row)
        require(length(rows[row] - axes[row]) < 1e-3, what, "angles that turn it otherwise");
    return angles;
}

std::map<std::string, int> numberModels(Output& out, const Cast& cast) {
    std::map<std::string, int> numbers;
    int next = korva::kFirstFigureModel;
    for (const auto& [name, mesh] : cast.models) {
        requireAtMost(name.size(), kit::kLongestFileName, name, "letters");
        if (next == korva::kTutorialTargetModel) ++next;
        require(numbers.emplace(name, next++).second, name, "two models have this name");
        saveModel(out, "figures/" + name + ".bin", mesh);
    }
    requireAtMost(next - 1, kMostModel, "figure models", "as the last number");
    return numbers;
}

std::vector<Mesh> partMeshes(const Cast& cast, const Figure& figure) {
    std::vector<Mesh> meshes;
    for (const std::string& model : figure.models)
        meshes.push_back(std::ranges::find(cast.models, model, &Model::name)->mesh);
    return meshes;
}

std::string figureText(const Cast& cast, const Figure& figure, const std::map<std::string, int>& numbers) {
    const auto& bones = figure.rig.bones();
    Vec3 half{kPictureBox, kPictureBox, kPictureBox};
    if (figure.bitmaps.empty()) half = figure.rig.assemble(partMeshes(cast, figure), {}).bounds().size() * 0.5;
    std::string text = pc::format("%s %d %d\nBOUND_BOX %.0f %.0f %.0f\n", figure.name, figure.number, bones.size(),
                                  half.x, half.y, half.z);
    for (std::size_t part = 0; part < bones.size(); ++part) {
        const Bone& bone = bones[part];
        const int parent = bone.parent.empty() ? 0 : static_cast<int>(figure.rig.indexOf(bone.parent));
        const int model = figure.bitmaps.empty() ? numbers.at(figure.models[part]) : figure.bitmaps[part];
        text += pc::format("PART %d\n  OFFSET %.1f %.1f %.1f FROM %d\n  MODEL %d\nENDPART\n", part, bone.offset.x,
                           bone.offset.y, bone.offset.z, parent, model);
    }
    return text;
}

// The angles of every part are the part's own against the figure, not against its parent.
std::string motionText(const Motion& motion, const Figure& figure) {
    const Rig& rig = figure.rig;
    const int frames = motion.clip.frameCount();
    std::string text = pc::format("%s %d %d %d\n%.2f\n", motion.name, motion.number, frames, rig.bones().size(),
                                  motion.framesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        text += pc::format("FRAME %d\n", frame);
        if (motion.lift) {
            const Vec3 lift = motion.lift(frame);
            text += pc::format("  OFFSET %.1f %.1f %.1f\n", lift.x, lift.y, lift.z);
        }
        int part = 0;
        for (const Placement& placed : rig.place(motion.clip.at(frame))) {
            const Angles angles = anglesOf(placed, motion.name);
            text += pc::format("  PART %d %.3f %.3f %.3f\n", part++, angles.turn, angles.pitch, angles.roll);
        }
    }
    return text;
}

const Figure& figureOf(const Cast& cast, int number, const std::string& what) {
    const auto found = std::ranges::find(cast.figures, number, &Figure::number);
    require(found != cast.figures.end(), what, "no such figure");
    return *found;
}

void checkFigure(const Figure& figure) {
    require(figure.number >= 0 && figure.number < korva::kFigureNumbers, figure.name, "a number outside the table");
    requireAtMost(figure.rig.bones().size(),
                  figure.number == korva::figure::kCart ? kMostCartParts : korva::kMostFigureParts, figure.name,
                  "parts");
    requireAtMost(figure.name.size(), kit::kLongestFileName, figure.name, "letters");
}

void saveFigures(Output& out, const Cast& cast, const std::map<std::string, int>& numbers) {
    std::string list;
    for (const Figure& figure : cast.figures) {
        checkFigure(figure);
        const std::string file = "figures\\" + figure.name + ".man";
        out.writeText(file, figureText(cast, figure, numbers));
        list += file + "\n";
    }
    out.writeText(std::string(korva::kMantypeList), list);
}

void saveMotions(Output& out, const Cast& cast) {
    std::string list;
    for (const Motion& motion : cast.motions) {
        require(motion.number >= 0 && motion.number < korva::kFigureNumbers, motion.name, "a number outside the table");
        requireAtMost(motion.name.size(), kit::kLongestFileName, motion.name, "letters");
        const Figure& figure = figureOf(cast, motion.figure, motion.name);
        const std::string file = "figures\\" + motion.name + ".anm";
        out.writeText(file, motionText(motion, figure));
        list += file + "\n";
        if (figure.bitmaps.empty())
            previewClip(out, pc::format("%d %s: %s", motion.number, motion.name, figure.name), figure.rig,
                        partMeshes(cast, figure), motion.clip, figure.look);
    }
    out.writeText(std::string(korva::kAnimationList), list);
}

// The model list is written by hand beside the others; each figure model must be in it under its number, and so
// must the beam.
void checkModelList(const Output& out, const std::map<std::string, int>& numbers) {
    const std::string list = out.readSource("../resources/runfiles/models.dbs");
    std::string missing;
    const auto expect = [&](int number, const std::string& name) {
        const std::string line = pc::format("MODEL %d figures\\%s.bin", number, name);
        if (list.find(line) == std::string::npos) missing += line + "\n";
    };
    for (const auto& [name, number] : numbers) expect(number, name);
    expect(korva::kBeamModel, kBeamName);
    require(missing.empty(), "models.dbs", "lacks\n" + missing);
}

void make(Output& out) {
    Cast cast;
    addWalkers(cast);
    addWalkerMotions(cast);
    addBeasts(cast);
    addBeastMotions(cast);
    addThings(cast);
    const auto numbers = numberModels(out, cast);
    checkModelList(out, numbers);
    saveFigures(out, cast, numbers);
    saveModel(out, pc::format("figures/%s.bin", kBeamName), beamModel(), {.pens = {{0, Color(0xFFFF00)}}});
    saveMotions(out, cast);
    for (const Figure& figure : cast.figures) {
        if (figure.bitmaps.empty())
            previewMesh(out, "figures", pc::format("%d %s", figure.number, figure.name),
                        figure.rig.assemble(partMeshes(cast, figure), {}), figure.look);
    }
}

}  // namespace
}  // namespace figures

int main(int argc, char** argv) { return kit::generate(argc, argv, {.directory = "KORVA"}, figures::make); }
