// The pen that a material's name asks for, such as "DARK RED GLAZE", "GOURAUD GREEN" or "TEXTURE 3".
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace polywend {

enum class PenKind { Flat = 0, Gouraud = 1, Texture = 2, LocalPen = 4, Material = 8, LocalTexture = 16 };

struct Pen {
    PenKind kind = PenKind::Flat;
    std::array<int, 3> rgb{};  // of a flat or Gouraud pen
    std::uint8_t number = 0;   // of the other kinds
};

Pen MATERIAL_parse_name(const std::string& name);

}  // namespace polywend
