// The commands that draw figures, bitmaps and text at once. Every card of a channel draws them whole.
#include <string>

#include "boards/graphics/kernel/blit_parameters.h"
#include "boards/graphics/render/lettering.h"

namespace boards::graphics {

using namespace reg::kernel;

namespace {

Canvas canvas(Workspace& work) {
    const Canvas whole = work.frames.canvas();
    return whole.clippedTo(work.clippingWindow.value_or(whole.clip));
}

Point place(const Workspace& work, Parameters& in) {
    return {in.i16() + work.drawOffset.x, in.i16() + work.drawOffset.y};
}

Rect area(const Workspace& work, Parameters& in) {
    const Point corner = place(work, in);
    return spanning(corner, place(work, in));
}

void setPenColour(Workspace& work, Parameters& in) { work.pen.colour = in.colour(); }
void setLinePattern(Workspace& work, Parameters& in) { work.pen.pattern = in.u32(); }
void setClippingWindow(Workspace& work, Parameters& in) { work.clippingWindow = area(work, in); }
void setDrawOffset(Workspace& work, Parameters& in) { work.drawOffset = {in.i16(), in.i16()}; }

void point(Workspace& work, Parameters& in) { drawPoint(canvas(work), place(work, in), work.pen.colour); }

void colouredPoint(Workspace& work, Parameters& in) {
    const Point at = place(work, in);
    drawPoint(canvas(work), at, in.colour());
}

template <auto draw>
void betweenPoints(Workspace& work, Parameters& in) {
    const Point from = place(work, in);
    draw(canvas(work), from, place(work, in), work.pen);
}

template <auto draw>
void aroundPoint(Workspace& work, Parameters& in) {
    const Point centre = place(work, in);
    draw(canvas(work), centre, in.u16(), work.pen.colour);
}

void polyline(Workspace& work, Parameters& in) {
    const unsigned count = in.u16();
    Point from = place(work, in);
    for (unsigned i = 1; i < count; ++i) {
        const Point to = place(work, in);
        drawLine(canvas(work), std::exchange(from, to), to, work.pen);
    }
}

std::size_t polylineLength(Words soFar) { return 1 + 2 * soFar[0]; }

void filledRectangle(Workspace& work, Parameters& in) { fillRectangle(canvas(work), area(work, in), work.pen.colour); }

void translucentRectangle(Workspace& work, Parameters& in) {
    const Rect covered = area(work, in);
    fillRectangle(canvas(work), covered, in.colour(), kHalfOpaque);
}

void trapezoid(Workspace& work, Parameters& in) {
    const std::int64_t right = std::int64_t{work.drawOffset.x} << Trapezoid::kFractionBits, down = work.drawOffset.y;
    const Trapezoid shape{in.i32() + right, in.i32() + right, in.i32(), in.i32(), in.i32() + down, in.u16()};
    fillTrapezoid(canvas(work), shape, work.pen.colour);
}

void bitmapAtOnce(Workspace& work, Parameters& in) {
    Blit blit = readBlit(in, BlitUse::DrawnAtOnce);
    blit.x += work.drawOffset.x;
    blit.y += work.drawOffset.y;
    drawBlit(canvas(work), blit, work.scene, work.objects);
}

std::size_t bitmapLength(Words soFar) { return blitWords(soFar[0], BlitUse::DrawnAtOnce); }

void text(Workspace& work, Parameters& in) {
    const Bitmap* font = work.objects.bitmaps.at(in.u32());
    TextStyle style{in.u16()};
    if (style.mode & FontMasked) style.maskColour = in.colour();
    if (style.mode & FontTransparent) style.opacity = in.opacity();
    if (style.mode & FontPen) style.pen = in.colour();
    if (style.mode & FontPaper) style.paper = in.colour();
    const Point at = place(work, in);

    std::string characters(in.u16(), '\0');
    for (std::size_t i = 0, pair = 0; i < characters.size(); ++i) {
        pair = i % 2 == 0 ? in.u16() : pair >> 8;
        characters[i] = pair;
    }
    if (font && font->isFont()) drawText(canvas(work), font->image, style, at, characters);
}

// The font, the mode, the colours and opacity that the mode asks for, the place, the count, and the characters two
// to a word.
std::size_t textLength(Words soFar) {
    const std::uint16_t mode = soFar[kLongWords];
    const std::size_t colours = std::popcount<unsigned>(mode & (FontMasked | FontPen | FontPaper));
    const std::size_t countAt = kLongWords + 1 + colours * kLongWords + (mode & FontTransparent ? 1 : 0) + 2;
    return countAt + 1 + (soFar.size() > countAt ? (soFar[countAt] + 1) / 2 : 0);
}

void copyArea(Workspace& work, Parameters& in) {
    const Point from = place(work, in);
    const int width = in.u16(), height = in.u16();
    const Point to = place(work, in);
    const std::uint16_t flip = in.u16();

    pc::Image copy = copyOf(work.frames.canvas(), {from.x, from.y, from.x + width, from.y + height});
    if (flip & FlipTopBottom) std::ranges::reverse(copy.pixels);  // which flips it both ways
    if (bool(flip & FlipLeftRight) != bool(flip & FlipTopBottom))
        for (int y = 0; y < copy.height; ++y) std::ranges::reverse(std::span(&copy.at(0, y), copy.width));
    drawImage(canvas(work), copy, to);
}

// Only the card whose band holds the pixel knows it. The others answer 0, and the host reads them all at once.
void readPixel(Workspace& work, Parameters& in) {
    const auto [x, y] = place(work, in);
    const std::uint32_t colour = work.frames.band().contains(x, y) ? work.frames.canvas().row(y)[x] : kBlack;
    work.dram.write32(reg::processor_card::PixelResult, swapRedAndBlue(colour));
    work.signal(Workspace::Signal::PixelReady);
}

using enum Audience;

constexpr Command kCommands[] = {
    {Opcode::PenColour, Channels, kLongWords, setPenColour},
    {Opcode::LinePattern, Channels, kLongWords, setLinePattern},
    {Opcode::ClippingWindow, Channels, 4, setClippingWindow},
    {Opcode::DrawOffset, Channels, 2, setDrawOffset},
    {Opcode::Point, Channels, 2, point},
    {Opcode::SetPixel, Channels, 2 + kLongWords, colouredPoint},
    {Opcode::Line, Channels, 4, betweenPoints<drawLine>},
    {Opcode::Rectangle, Channels, 4, betweenPoints<drawRectangle>},
    {Opcode::Circle, Channels, 3, aroundPoint<drawCircle>},
    {Opcode::FillCircle, Channels, 3, aroundPoint<fillCircle>},
    {Opcode::Polyline, Channels, 1, polyline, polylineLength},
    {Opcode::FillRectangle, Channels, 4, filledRectangle},
    {Opcode::TranslucentRectangle, Channels, 4 + kLongWords, translucentRectangle},
    {Opcode::FillTrapezoid, Channels, 5 * kLongWords + 1, trapezoid},
    {Opcode::Bitmap, Channels, 1, bitmapAtOnce, bitmapLength},
    {Opcode::Text, Channels, kLongWords + 1, text, textLength},
    {Opcode::CopyArea, Channels, 7, copyArea},
    {Opcode::ReadPixel, Channels, 2, readPixel},
};

}  // namespace

std::span<const Command> drawingCommands() { return kCommands; }

}  // namespace boards::graphics
