#include "tools/polywend/material.h"

#include <algorithm>
#include <string_view>

#include "pc/scan.h"

namespace polywend {
namespace {

using Rgb = std::array<int, 3>;

constexpr Rgb kGrey{127, 127, 127};
constexpr std::int64_t kBrightest = 255;

// The first of these that the name holds decides.
constexpr struct {
    std::string_view word;
    Rgb rgb;
} kColours[] = {
    {"BLUE", {0, 0, 200}},
    {"BLACK", {0, 0, 0}},
    {"RED", {200, 0, 0}},
    {"BONE", {200, 200, 190}},
    {"CREAM", {220, 205, 190}},
    {"FIRE", {200, 160, 64}},
    {"ORANGE", {200, 160, 64}},
    {"YELLOW", {200, 200, 0}},
    {"CYAN", {0, 200, 200}},
    {"GREEN", {0, 200, 0}},
    {"GRASS", {0, 200, 0}},
    {"BROWN", {130, 110, 90}},
    {"FLESH", {180, 150, 150}},
    {"SKIN", {180, 150, 150}},
    {"PINK", {180, 150, 150}},
    {"PURPLE", {200, 0, 200}},
    {"MAGENTA", {200, 0, 200}},
    {"MAROON", {200, 0, 160}},
    {"COPPER", {200, 160, 160}},
    {"GOLD", {200, 200, 10}},
    {"WHITE", {255, 255, 255}},
    {"CHROME", {255, 255, 255}},
    {"GREY", kGrey},
    {"GRAY", kGrey},
};

// Each of these that the name holds multiplies the brightness. Whole tenths keep the product exact.
constexpr struct {
    std::string_view word;
    int tenths;
} kFinishes[] = {{"MATTE", 8}, {"GLAZE", 12}, {"DARK", 5}, {"LIGHT", 15}, {"METAL", 12}, {"GLASS", 11}, {"BRIGHT", 15}};

constexpr struct {
    std::string_view word;
    PenKind kind;
} kNumberedKinds[] = {
    {"LOCALPEN", PenKind::LocalPen},
    {"LOCALTEXTURE", PenKind::LocalTexture},
    {"TEXTURE", PenKind::Texture},
    {"MATERIAL", PenKind::Material},
};

bool holds(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

Rgb colourOf(std::string_view name) {
    const auto* colour = std::ranges::find_if(kColours, [&](const auto& row) { return holds(name, row.word); });
    Rgb rgb = colour == std::end(kColours) ? kGrey : colour->rgb;

    std::int64_t numerator = 1;
    std::int64_t denominator = 1;
    for (const auto& finish : kFinishes) {
        if (!holds(name, finish.word)) continue;
        numerator *= finish.tenths;
        denominator *= 10;
    }
    for (int& component : rgb) component = static_cast<int>(std::min(component * numerator / denominator, kBrightest));
    return rgb;
}

// The number is read where it would stand if the name began with the word and one blank.
std::uint8_t numberAfter(std::string_view word, const std::string& name) {
    const std::size_t start = std::min(word.size() + 1, name.size());
    return static_cast<std::uint8_t>(pc::Scanner(std::string_view(name).substr(start)).integer().value_or(0));
}

}  // namespace

Pen MATERIAL_parse_name(const std::string& name) {
    for (const auto& [word, kind] : kNumberedKinds) {
        if (!holds(name, word)) continue;
        const bool textured = kind == PenKind::LocalPen && holds(name, "TEXTURED");
        return {.kind = textured ? PenKind::LocalTexture : kind, .number = numberAfter(word, name)};
    }
    return {.kind = holds(name, "GOURAUD") ? PenKind::Gouraud : PenKind::Flat, .rgb = colourOf(name)};
}

}  // namespace polywend
