// The models of the course: a section of track 1 carries the rails of both tracks' surroundings, the cave, crypt,
// wood, hall or wall that they run through; a section of track 2 carries its own rails only. Then the scenery
// that stands by them, and the night sky over the first stage.
#pragma once

#include "content/kit/mesh/mesh.h"
#include "content/korva/world/course.h"

namespace world {

Mesh sectionModel(Realm realm, const Piece& piece, int side);
Mesh sceneryModel(std::string_view kind);
Mesh firstStageSky();

}  // namespace world
