// KORVA's figures: each a rig of rigid parts with a model a part, and the animations that move them. The figure and
// animation files, the part models and their contact sheets are all written from these.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/mesh/mesh.h"
#include "content/kit/mesh/render.h"
#include "content/kit/rig/rig.h"

namespace figures {

struct Model {
    std::string name;  // of its file: up to eight letters
    kit::Mesh mesh;
};

struct Figure {
    int number;
    std::string name;  // of its file
    kit::Rig rig;
    std::vector<std::string> models;  // a model's name for each part
    std::vector<int> bitmaps = {};    // in place of models: a picture's number for each part
    kit::Look look = {};              // the pens that the game sets, for the contact sheets
};

struct Motion {
    int number;
    std::string name;
    int figure;
    kit::Clip clip;
    double framesPerSecond;
    // Where the first part is, in the figure's own place, by frame; none leaves it there.
    std::function<kit::Vec3(double frame)> lift = nullptr;
};

struct Cast {
    std::vector<Model> models;
    std::vector<Figure> figures;
    std::vector<Motion> motions;

    void add(Model model) { models.push_back(std::move(model)); }
};

// Each adds its figures and their models, or their animations.
void addWalkers(Cast& cast);  // the skeleton, the ghouls, the rockman, the devil and the weeman
void addWalkerMotions(Cast& cast);
void addBeasts(Cast& cast);  // the bat, the gargoyle, the wolf, the dragon, the demon and the goblin
void addBeastMotions(Cast& cast);
void addThings(Cast& cast);  // the cart, the obstacles, the debris and the pick-ups, with their one still pose
kit::Mesh beamModel();       // the gun's beam, under a number of its own in the model list

kit::Bone at(const char* name, const char* parent, kit::Vec3 offset);
kit::Bone turnedOver(const char* name, const char* parent, kit::Vec3 offset);
// A wing spread level, reaching out along +x, its leading edge forward.
kit::Mesh wing(double span, double depth, const kit::Surface& membrane, const kit::Surface& rib);

// A lift that stays put: for a figure whose first part is its hips, this high over its place.
inline std::function<kit::Vec3(double)> raised(double height) {
    return [height](double) { return kit::Vec3{0, 0, height}; };
}

}  // namespace figures
