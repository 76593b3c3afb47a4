#include "boards/graphics/kernel/blit_parameters.h"

namespace boards::graphics {

using namespace reg::kernel;

namespace {

struct Option {
    BlitMode bit;
    std::size_t words;
    void (*read)(Blit&, Parameters&);
};

void readRamp(Blit& blit, Parameters& in) {
    const std::uint32_t startAndRed = in.u32(), greenAndBlue = in.u16();
    blit.startColour = swapRedAndBlue(startAndRed);
    blit.endColour = swapRedAndBlue(greenAndBlue << 8 | startAndRed >> 24);
}

void readMaskAndOpacity(Blit& blit, Parameters& in) {
    blit.maskColour = in.colour();
    blit.opacity = in.opacity();
}

// In the order in which they are sent.
constexpr Option kOptions[] = {
    {BlitMasked, 2, [](Blit& blit, Parameters& in) { blit.maskColour = in.colour(); }},
    {BlitStartColour, 2, [](Blit& blit, Parameters& in) { blit.startColour = in.colour(); }},
    {BlitPalette, 2, [](Blit& blit, Parameters& in) { blit.palette = in.u32(); }},
    {BlitRamp, 3, readRamp},
    {BlitTransparent, 1, [](Blit& blit, Parameters& in) { blit.opacity = in.opacity(); }},
    {BlitMaskedTransparent, 3, readMaskAndOpacity},
    {BlitTextured, 2, [](Blit& blit, Parameters& in) { blit.texture = in.u32(); }},
};

// Not every use has every option.
std::uint16_t usable(std::uint16_t mode, BlitUse use) {
    if (use != BlitUse::OnScreen) mode &= ~BlitTextured;
    if (use == BlitUse::InWorld) mode &= ~BlitMaskedTransparent;
    return mode;
}

std::size_t sizeWords(std::uint16_t mode, BlitUse use) {
    if (use == BlitUse::DrawnAtOnce) return mode & BlitScaled ? 2 : 0;
    return (use == BlitUse::InWorld ? 4 : 2) * kLongWords;
}

}  // namespace

std::size_t blitWords(std::uint16_t mode, BlitUse use) {
    constexpr std::size_t kModeBitmapSourceAndPlace = 1 + kLongWords + 4 + 2;
    std::size_t words = kModeBitmapSourceAndPlace + sizeWords(mode, use);
    for (const Option& option : kOptions)
        if (usable(mode, use) & option.bit) words += option.words;
    return words;
}

Blit readBlit(Parameters& in, BlitUse use) {
    Blit blit{usable(in.u16(), use)};
    for (const Option& option : kOptions)
        if (blit.mode & option.bit) option.read(blit, in);

    blit.bitmap = in.u32();
    const int left = in.i16(), top = in.i16(), width = in.i16(), height = in.i16();
    blit.source = {left, top, left + width, top + height};
    blit.x = in.i16();
    blit.y = in.i16();

    if (use == BlitUse::DrawnAtOnce) {
        blit.width = blit.mode & BlitScaled ? in.i16() : width;
        blit.height = blit.mode & BlitScaled ? in.i16() : height;
        return blit;
    }
    blit.width = in.f32();
    blit.height = in.f32();
    if (use == BlitUse::InWorld) {
        blit.anchorX = in.f32();
        blit.anchorY = in.f32();
    }
    return blit;
}

}  // namespace boards::graphics
