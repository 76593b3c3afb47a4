#include "tools/polywend/mff_writer.h"

#include "pc/format.h"
#include "tools/polywend/material.h"

namespace polywend {
namespace {

constexpr Pen kDefaultPen{.rgb = {255, 255, 255}};

std::string penFields(const Pen& pen) {
    switch (pen.kind) {
        case PenKind::LocalPen: return pc::format("LOCALPEN\t%d", pen.number);
        case PenKind::LocalTexture: return pc::format("LOCALPEN\t%d\tTEXTURED", pen.number);
        case PenKind::Texture: return pc::format("TEXTURE\t%d", pen.number);
        case PenKind::Material: return pc::format("MATERIAL\t%d", pen.number);
        case PenKind::Flat:
        case PenKind::Gouraud: break;
    }
    return pc::format("RGB\t%d\t%d\t%d", pen.rgb[0], pen.rgb[1], pen.rgb[2]);
}

// A flat face names its pen once, a Gouraud face at every corner.
std::string faceFields(const MeshFace& face, bool gouraud) {
    const std::string pen = pc::format("\tp%d", face.pen);
    std::string fields = gouraud ? "" : pen;
    for (const VertexIndex corner : face.corners) {
        fields += pc::format("\tv%d", corner);
        if (gouraud) fields += pen;
    }
    return fields;
}

}  // namespace

std::string mffText(const Model& model, bool gouraud) {
    std::vector<Pen> pens{kDefaultPen};
    for (const std::string& material : model.materials) pens.push_back(MATERIAL_parse_name(material));

    std::string text = "VERSION 1.0\n\nUNITS\t1.0\n\n";
    for (int pen = 0; pen < std::ssize(pens); ++pen) {
        if (pen > 0) text += pc::format(";next pen is material %s\n", model.materials[pen - 1]);
        text += pc::format("PEN\tp%d\t%s\n", pen, penFields(pens[pen]));
    }
    text += '\n';
    for (int index = 0; const Vector& point : model.points) {
        text += pc::format("v%d\t%f\t%f\t%f\n", index++, point[X], point[Y], point[Z]);
    }
    text += '\n';
    for (int index = 0; const MeshFace& face : model.faces) {
        text += pc::format("f%d%s\n", index++, faceFields(face, gouraud && pens[face.pen].kind == PenKind::Gouraud));
    }
    return text;
}

}  // namespace polywend
