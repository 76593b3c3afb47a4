// What a face is made of: 0xC04020, Surface(0xFFE080).glowing(), Surface::pen(0).smooth(), Surface::texture(12).
#pragma once

#include "content/kit/base/color.h"
#include "registers/model_file.h"

namespace kit {

struct Surface {
    using Kind = reg::model_file::FaceKind;

    Kind kind = Kind::Colour;
    std::uint8_t index = 0;
    Color color = kWhite;  // for every kind but Colour, a tint
    double crease = 0;     // faces that meet at less than this angle are shaded as one curve
    bool isTwoSided = false;
    bool isGlowing = false;

private:
    // Above its callers: clang evaluates a member template in a constant expression only once it has seen it.
    template <class Value>
    constexpr Surface with(Value Surface::*member, Value value) const {
        Surface changed = *this;
        changed.*member = value;
        return changed;
    }

public:
    constexpr Surface() = default;
    constexpr Surface(Color color) : color(color) {}
    constexpr Surface(std::uint32_t hex) : color(hex) {}

    static constexpr Surface texture(std::uint8_t slot, Color tint = kWhite) { return {Kind::Texture, slot, tint}; }
    static constexpr Surface material(std::uint8_t index, Color tint = kWhite) { return {Kind::Material, index, tint}; }
    static constexpr Surface pen(std::uint8_t index, Color tint = kWhite) { return {Kind::LocalPen, index, tint}; }
    static constexpr Surface penTexture(std::uint8_t pen, Color tint = kWhite) {
        return {Kind::LocalPenTextured, pen, tint};
    }
    static constexpr Surface globalPen(std::uint8_t index, Color tint = kWhite) {
        return {Kind::GlobalPen, index, tint};
    }

    [[nodiscard]] constexpr Surface smooth(double angle = 70) const { return with(&Surface::crease, angle); }
    [[nodiscard]] constexpr Surface twoSided() const { return with(&Surface::isTwoSided, true); }
    [[nodiscard]] constexpr Surface glowing() const { return with(&Surface::isGlowing, true); }

private:
    constexpr Surface(Kind kind, std::uint8_t index, Color tint) : kind(kind), index(index), color(tint) {}
};

}  // namespace kit
