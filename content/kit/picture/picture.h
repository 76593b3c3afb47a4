// A picture to draw on, with smooth edges and transparency. Pixel (0, 0) covers the square from
// (0, 0) to (1, 1), so a crisp line one pixel wide runs along y = 0.5.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/kit/picture/paint.h"
#include "content/kit/picture/shape.h"

namespace kit {

enum class Blend {
    Over,
    Add,       // light: glows, sparks
    Multiply,  // shade: grime, shadows
    Inside,    // only where something has been drawn already
    Behind,    // only where nothing has
    Erase,
};

class Picture {
public:
    Picture(int width, int height, const Paint& background = kClear);

    // Asks for the colour of each pixel; u runs from 0 to 1 across, and v down.
    static Picture shaded(int width, int height, const std::function<Color(double u, double v)>& shader);

    int width() const { return width_; }
    int height() const { return height_; }
    Box box() const { return Box(0, 0, width_, height_); }

    Color at(int x, int y) const;            // clear outside the picture
    void set(int x, int y, Color color);     // ignored outside the picture
    Color sample(double u, double v) const;  // the nearest pixel of the endlessly repeated picture

    Picture& fill(const Shape& shape, const Paint& paint, Blend blend = Blend::Over);
    Picture& stroke(const Shape& shape, const Paint& paint, double lineWidth, Blend blend = Blend::Over);
    Picture& draw(const Picture& other, Point topLeft = {}, double opacity = 1, Blend blend = Blend::Over);
    Picture& drawScaled(const Picture& other, Box into, double opacity = 1, Blend blend = Blend::Over);
    // Fills the shape nine times, a picture apart, so that what leaves one edge enters at the other.
    Picture& fillTiling(const Shape& shape, const Paint& paint, Blend blend = Blend::Over);

    void savePng(const std::string& hostPath) const;

private:
    class Canvas;

    int width_, height_;
    std::vector<std::uint32_t> pixels_;  // premultiplied ARGB, as Cairo has them
};

}  // namespace kit
