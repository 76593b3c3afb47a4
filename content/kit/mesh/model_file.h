// Meshes as the model files (.bin) that the graphics library loads. They have no texture block, so
// their faces name texture slots as the program numbers them.
#pragma once

#include "content/kit/mesh/render.h"
#include "content/kit/output/output.h"

namespace kit {

// Each model is also drawn on the contact sheet "models", which is all that `look` is for.
void saveModel(Output& out, const std::string& name, const Mesh& mesh, const Look& look = {});

// Up to eight parts; bit n of a model slot's mask hides part n.
void saveModelOfParts(Output& out, const std::string& name, const std::vector<Mesh>& parts, const Look& look = {});

// Draws a mesh on a contact sheet: from its front left, its right, and behind and above.
void previewMesh(Output& out, const std::string& sheet, const std::string& label, const Mesh& mesh,
                 const Look& look = {}, int viewSize = 240);

}  // namespace kit
