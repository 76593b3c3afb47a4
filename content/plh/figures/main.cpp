// Makes PELICAN HEIST's animation database: the figures' part trees and their moves, written out frame by frame
// from a few joint curves. Limbs hang down -z from their joints and faces look along +y, as the models do; a
// positive second angle swings a limb forward.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "content/kit/mesh/render.h"
#include "content/kit/mesh/solids.h"
#include "content/kit/output/output.h"
#include "content/kit/picture/filters.h"
#include "content/plh/cast/cast.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

struct Angles {
    double a = 0, b = 0, e = 0;  // degrees: about the vertical, then forward, then sideways
};

struct Part {
    int from;
    double x, y, z;
};

void manType(std::ostringstream& out, int number, const std::vector<Part>& parts) {
    out << "MANTYPE " << number << ' ' << parts.size() << '\n';
    for (std::size_t j = 0; j < parts.size(); ++j) {
        const Part& p = parts[j];
        out << "  PART " << j << " OFFSET " << p.x << ' ' << p.y << ' ' << p.z << " FROM " << p.from << " ENDPART\n";
    }
}

template <std::size_t N>
std::vector<Part> treeOf(const std::array<cast::Joint, N>& joints) {
    std::vector<Part> parts;
    for (const cast::Joint& joint : joints)
        parts.push_back({std::max(joint.parent, 0), joint.offset.x, joint.offset.y, joint.offset.z});
    return parts;
}

const std::vector<Part> kCrewTree = treeOf(cast::kCrewJoints), kMechTree = treeOf(cast::kMechJoints);
// The flying enemies' part trees: the droid is one part; both flyers' thrusters are drawn in place on the body and
// turn about its middle, and the spinner's boom stands out from the right one's outer side.
const std::vector<Part> kFlyBoyTree{{0, 0, 0, 0}};
const std::vector<Part> kSpinnerTree{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 590, 0, 0}};
const std::vector<Part> kBatTree{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};

using Posing = std::function<Angles(double, int)>;

struct Written {
    int number, frames, parts;
    Posing pose;
};

// Every animation written, for the contact sheet.
std::vector<Written>& written() {
    static std::vector<Written> all;
    return all;
}

kit::Placement turnOf(const Angles& r) { return kit::Placement::turned({r.a, r.b, r.e}); }

// The game turns each part by its frame's angles alone and carries only the joint along the parent, so a part's
// turn against its parent is written with its parents' turns in it.
Posing withParentsTurns(const std::vector<Part>& tree, const Posing& relative) {
    return [tree, relative](double t, int part) {
        kit::Placement turn = turnOf(relative(t, part));
        for (int up = part; up != 0;) {
            up = tree[up].from;
            turn = turnOf(relative(t, up)).carry(turn);
        }
        const kit::Angles whole = turn.angles();
        return Angles{whole.turn, whole.pitch, whole.roll};
    };
}

// pose(t, part) gives a part's angles against its parent at t, from 0 to 1 over the animation.
void anim(std::ostringstream& out, int number, int frames, const std::vector<Part>& tree, double rate,
          const Posing& relative) {
    const int parts = static_cast<int>(tree.size());
    const Posing pose = withParentsTurns(tree, relative);
    written().push_back({number, frames, parts, pose});
    out << "ANIM " << number << ' ' << frames << ' ' << parts << ' ' << rate << '\n';
    for (int i = 0; i < frames; ++i) {
        out << "  FRAME " << i << '\n';
        for (int j = 0; j < parts; ++j) {
            const Angles r = pose(static_cast<double>(i) / frames, j);
            out << "    PART " << j << ' ' << std::lround(r.a * 100) / 100.0 << ' ' << std::lround(r.b * 100) / 100.0
                << ' ' << std::lround(r.e * 100) / 100.0 << '\n';
        }
    }
}

// The crew's fifteen parts, as the models hang them.
using enum cast::CrewPart;
constexpr int kCrewParts = cast::kCrewParts;

// Arms a little out from the body, and the rest still.
Angles crewRest(int part) {
    switch (part) {
        case RArmU: return {0, 5, 8};
        case LArmU: return {0, 5, -8};
        case RArmL:
        case LArmL: return {0, 15, 0};
        default: return {};
    }
}

// One stride of each leg over the animation, the arms swinging against them; `stride` in degrees.
Angles crewStep(double t, int part, double stride) {
    const double s = std::sin(t * kTurn);
    const double lift = std::max(0.0, std::sin(t * kTurn + std::numbers::pi / 2));
    const double liftOther = std::max(0.0, -std::sin(t * kTurn + std::numbers::pi / 2));
    Angles r = crewRest(part);
    switch (part) {
        case RThigh: r.b = stride * s; break;
        case LThigh: r.b = -stride * s; break;
        case RShin: r.b = -1.4 * stride * lift; break;
        case LShin: r.b = -1.4 * stride * liftOther; break;
        case RFoot: r.b = 0.4 * stride * lift; break;
        case LFoot: r.b = 0.4 * stride * liftOther; break;
        case RArmU: r.b += -0.8 * stride * s; break;
        case LArmU: r.b += 0.8 * stride * s; break;
        case Chest: r.a = 0.2 * stride * s; break;
        default: break;
    }
    return r;
}

Angles crewStanding(double t, int part) {  // breathing
    Angles r = crewRest(part);
    if (part == Chest) r.b = 1.5 * std::sin(t * kTurn);
    if (part == Head) r.a = 4 * std::sin(t * kTurn);
    return r;
}

// The gun arm comes up over the first frames and holds the aim, kicking at each shot, through the frames that a
// computer player loops over while it fires; then it comes down.
Angles crewFiring(double t, int part) {
    const double frame = t * 24;
    const double raised = std::clamp(std::min(frame / 5, (24 - frame) / 3), 0.0, 1.0);
    const double kick = 6 * std::max(0.0, std::cos(frame * kTurn / 4));
    Angles r = crewRest(part);
    switch (part) {
        case RArmU: r.b += (80 - kick) * raised; break;
        case RArmL: r.b -= 10 * raised; break;
        case RHand: r.b -= (90 - kick) * raised; break;  // the grip upright, the barrel level
        case LArmU: r.b += 55 * raised, r.e += 20 * raised; break;
        case LArmL: r.b += 25 * raised; break;
        case Chest: r.a = -8 * raised; break;
        case Head: r.a = 8 * raised; break;
        default: break;
    }
    return r;
}

Angles crewThrownBack(double t, int part) {  // by a hit, and up again
    const double k = std::sin(t * std::numbers::pi);
    Angles r = crewRest(part);
    switch (part) {
        case Chest: r.b = -25 * k; break;
        case Head: r.b = -20 * k; break;
        case RArmU: r.e += 50 * k; break;
        case LArmU: r.e -= 50 * k; break;
        case RThigh:
        case LThigh: r.b = 15 * k; break;
        case RShin:
        case LShin: r.b = -20 * k; break;
        default: break;
    }
    return r;
}

Angles crewDoubledOver(double t, int part) {  // by a hit, and up again
    const double k = std::sin(t * std::numbers::pi);
    Angles r = crewRest(part);
    switch (part) {
        case Hips: r.e = 8 * k; break;
        case Chest: r.b = 30 * k, r.a = 12 * k; break;
        case Head: r.b = 15 * k; break;
        case RArmU: r.b += 35 * k; break;
        case LArmU: r.b += 35 * k; break;
        case RThigh: r.b = 20 * k; break;
        case RShin: r.b = -30 * k; break;
        default: break;
    }
    return r;
}

// The game asks for these by action: walk 1, fire 2, thrown back 3, staggered to either side 10.
void crewAnims(std::ostringstream& out) {
    anim(out, 0, 16, kCrewTree, 8, crewStanding);
    anim(out, 1, 16, kCrewTree, 16, [](double t, int part) { return crewStep(t, part, 28); });
    anim(out, 2, 24, kCrewTree, 16, crewFiring);
    anim(out, 3, 12, kCrewTree, 12, crewThrownBack);
    anim(out, 10, 12, kCrewTree, 12, crewDoubledOver);
}

// The security robot's six parts, as the models hang them.
using enum cast::MechPart;
constexpr int kMechParts = cast::kMechParts;

void mechAnims(std::ostringstream& out) {
    // A robot plays 13 whatever it does, but 14 as it fires.
    anim(out, 14, 8, kMechTree, 8, [](double t, int part) {  // firing: both arms raised, kicking back
        const double kick = 12 * std::max(0.0, std::cos(t * kTurn * 2));
        if (part == MechRUp || part == MechLUp) return Angles{0, 80 - kick, 0};
        if (part == MechRLo || part == MechLLo) return Angles{0, 10 + kick, 0};
        return Angles{};
    });
    anim(out, 13, 16, kMechTree, 12, [](double t, int part) {  // walking: heavy steps, arms swinging
        const double s = std::sin(t * kTurn);
        switch (part) {
            case MechBody: return Angles{3 * s, 0, 2 * std::sin(2 * t * kTurn)};
            case MechLegs: return Angles{0, 4 * std::sin(2 * t * kTurn), 0};
            case MechRUp: return Angles{0, 20 + 15 * s, 0};
            case MechLUp: return Angles{0, 20 - 15 * s, 0};
            default: return Angles{0, 25, 0};
        }
    });
    anim(out, 12, 16, kMechTree, 6, [](double t, int part) {  // standing guard, scanning
        const double s = std::sin(t * kTurn);
        if (part == MechBody) return Angles{10 * s, 0, 0};
        if (part == MechRUp || part == MechLUp) return Angles{0, 20, 0};
        if (part == MechRLo || part == MechLLo) return Angles{0, 30, 0};
        return Angles{};
    });
}

void enemyAnims(std::ostringstream& out) {
    // The flying droid turns slowly as it bobs: one frame for each row of its bob.
    anim(out, 5, 24, kFlyBoyTree, 12, [](double t, int) { return Angles{15 * std::sin(t * kTurn), 0, 0}; });
    // The spinner: its body, the two thrusters that beat like wings, and the boom on the right one.
    anim(out, 15, 12, kSpinnerTree, 16, [](double t, int part) {
        const double beat = 35 * std::sin(t * kTurn);
        switch (part) {
            case 0: return Angles{0, 4 * std::sin(t * kTurn), 0};
            case 1: return Angles{0, 0, -beat};
            case 2: return Angles{0, 0, beat};
            default: return Angles{0, 0, -0.5 * beat};
        }
    });
    // The robot flyer: its body and two thrusters, which rock as it steers.
    anim(out, 11, 16, kBatTree, 8, [](double t, int part) {
        const double rock = 10 * std::sin(t * kTurn);
        return part == 0 ? Angles{0, 0, 0.3 * rock} : Angles{0, part == 1 ? rock : -rock, 0};
    });
}

std::string database() {
    std::ostringstream out;
    out << "FILE runfiles\\bodies.dbs\n";
    out << "FILE runfiles\\crewmove.dbs\n";
    out << "FILE runfiles\\guardmov.dbs\n";
    return out.str();
}

std::string bodies() {
    std::ostringstream out;
    manType(out, 0, kCrewTree);
    manType(out, 3, kMechTree);
    manType(out, 4, kFlyBoyTree);
    manType(out, 6, kSpinnerTree);
    manType(out, 7, kBatTree);
    return out.str();
}

// A figure's animation from the side and from the front, over the floor that the figure stands on at rest: a sole
// that leaves the line walks in the air, and one below it sinks into the floor.
struct Figure {
    const kit::Rig& rig;
    std::vector<kit::Mesh> parts;
    std::function<std::string(int part)> bone;
    double hipHeight;
};

// The game turns each part by its own frame's angles alone, and carries only the part's joint along its parent.
kit::Mesh posedAsTheGamePoses(const Figure& figure, const Written& anim, double t) {
    const std::vector<kit::Bone>& bones = figure.rig.bones();
    std::vector<kit::Placement> placed;
    kit::Mesh whole;
    for (int part = 0; part < anim.parts; ++part) {
        const Angles r = anim.pose(t, part);
        const kit::Bone& bone = bones[part];
        const kit::Vec3 joint = part == 0 ? kit::Vec3{} : placed[figure.rig.indexOf(bone.parent)].point(bone.offset);
        placed.push_back(kit::Placement::turned({r.a, r.b, r.e}, joint));
        whole += figure.parts[part].placed(placed.back());
    }
    return whole;
}

void previewAnim(kit::Output& out, const std::string& label, const Figure& figure, const Written& anim) {
    using namespace kit;
    constexpr int kFrames = 8, kCell = 120;
    out.preview("figures", label, [&] {
        const Camera side{{-4400, 0, 0}, {0, 0, 0}, 44}, front{{0, 4400, 0}, {0, 0, 0}, 44};
        return cellSheet(kFrames, 2, Picture(kCell, kCell, Color(0x30343C)), [&](int index, Picture& cell) {
            const double t = static_cast<double>(index % kFrames) / kFrames;
            const Mesh floor =
                box({-900, -900, -figure.hipHeight - 40}, {900, 900, -figure.hipHeight}, Surface(0x8A7A5A));
            cell.draw(
                render(floor + posedAsTheGamePoses(figure, anim, t), index < kFrames ? side : front, kCell, kCell));
        });
    });
}

// A flyer's figure as the game shows it: its parts' models, after the handles that the game swaps on loading.
struct Flyer {
    kit::Rig rig;
    std::vector<kit::Mesh> parts;
};

std::string boneName(int part) { return "part " + std::to_string(part); }

template <std::size_t N>
Flyer flyerOf(const std::vector<Part>& tree, const std::array<std::string_view, N>& models) {
    std::vector<kit::Bone> bones;
    std::vector<kit::Mesh> parts;
    for (std::size_t part = 0; part < tree.size(); ++part) {
        const Part& p = tree[part];
        bones.push_back({boneName(int(part)), part == 0 ? "" : boneName(p.from), {p.x, p.y, p.z}, {}});
        parts.push_back(cast::inPenColours(cast::flyerModel(plh::shownAs(models[part])), plh::kFlyBoyPens));
    }
    return {kit::Rig(std::move(bones)), std::move(parts)};
}

constexpr double kFlyerShownHeight = 900;  // over the sheet's floor, which shows the flyer's tilt

// The crew's animations on JIM, the robot's, and the flyers'.
void previewFigures(kit::Output& out) {
    std::array<kit::Mesh, cast::kCrewParts> jim = cast::crewParts(cast::Jim);
    for (kit::Mesh& part : jim) part = cast::inSeatColours(part, 0);
    const Figure crew{cast::crewRig(),
                      {jim.begin(), jim.end()},
                      [](int part) { return std::string(cast::boneOf(static_cast<cast::CrewPart>(part))); },
                      cast::kRestHeight};
    Figure robot{cast::mechRig(),
                 {},
                 [](int part) { return std::string(cast::boneOf(static_cast<cast::MechPart>(part))); },
                 cast::kMechHipHeight};
    for (int part = 0; part < kMechParts; ++part)
        robot.parts.push_back(cast::mechPart(static_cast<cast::MechPart>(part)));
    for (const Written& anim : written()) {
        if (anim.parts == kCrewParts) previewAnim(out, "crew animation " + std::to_string(anim.number), crew, anim);
        if (anim.parts == kMechParts) previewAnim(out, "robot animation " + std::to_string(anim.number), robot, anim);
    }
    const Flyer droid = flyerOf(kFlyBoyTree, std::array{plh::kFlyBoyModel});
    const Flyer spinner = flyerOf(kSpinnerTree, plh::kSpinnerModels), bat = flyerOf(kBatTree, plh::kBatModels);
    const struct {
        const char* label;
        int number;
        const Flyer& flyer;
    } flyers[] = {
        {"droid animation 5", 5, droid}, {"spinner animation 15", 15, spinner}, {"bat animation 11", 11, bat}};
    for (const auto& [label, number, flyer] : flyers) {
        const auto anim = std::ranges::find(written(), number, &Written::number);
        const Figure figure{flyer.rig, flyer.parts, boneName, kFlyerShownHeight};
        previewAnim(out, label, figure, *anim);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return kit::generate(argc, argv, {.directory = "PLH"}, [](kit::Output& out) {
        std::ostringstream crew, guards;
        crewAnims(crew);
        mechAnims(guards);
        enemyAnims(guards);
        out.writeText("runfiles/animdata.dbs", database());
        out.writeText("runfiles/bodies.dbs", bodies());
        out.writeText("runfiles/crewmove.dbs", crew.str());
        out.writeText("runfiles/guardmov.dbs", guards.str());
        if (out.previewing()) previewFigures(out);
    });
}
