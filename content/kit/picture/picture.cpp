#include "content/kit/picture/picture.h"

#include <cairo.h>

#include <memory>

#include "content/kit/base/require.h"

namespace kit {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo has no read-only surfaces, but does not write to one that is only a source.
Surface surfaceOver(const std::vector<std::uint32_t>& pixels, int width, int height) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy};
}

cairo_operator_t operatorFor(Blend blend) {
    constexpr cairo_operator_t kOperators[] = {CAIRO_OPERATOR_OVER, CAIRO_OPERATOR_ADD,       CAIRO_OPERATOR_MULTIPLY,
                                               CAIRO_OPERATOR_ATOP, CAIRO_OPERATOR_DEST_OVER, CAIRO_OPERATOR_DEST_OUT};
    return kOperators[static_cast<int>(blend)];
}

cairo_pattern_t* newGradient(const Paint& paint, Box painted) {
    const Point from = paint.from, to = paint.to;
    switch (paint.kind) {
        case Paint::Kind::Down: return cairo_pattern_create_linear(0, painted.y, 0, painted.y + painted.height);
        case Paint::Kind::Radial: return cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, to.x - from.x);
        default: return cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    }
}

void setPaint(cairo_t* cairo, const Paint& paint, Box painted) {
    if (paint.colors.size() == 1) {
        const Color color = paint.colors[0];
        cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
        return;
    }
    cairo_pattern_t* gradient = newGradient(paint, painted);
    for (std::size_t i = 0; i < paint.colors.size(); ++i) {
        const Color color = paint.colors[i];
        const double place = static_cast<double>(i) / static_cast<double>(paint.colors.size() - 1);
        cairo_pattern_add_color_stop_rgba(gradient, place, color.red, color.green, color.blue, color.alpha);
    }
    cairo_set_source(cairo, gradient);
    cairo_pattern_destroy(gradient);
}

void trace(cairo_t* cairo, const Shape& shape) {
    for (const Shape::Contour& contour : shape.contours) {
        cairo_new_sub_path(cairo);
        for (const Point point : contour.points) cairo_line_to(cairo, point.x, point.y);
        if (contour.closed) cairo_close_path(cairo);
    }
}

}  // namespace

// A Cairo context on a picture's pixels, for the length of one drawing operation.
class Picture::Canvas {
public:
    Canvas(Picture& picture, Blend blend)
        : cairo_(cairo_create(surfaceOver(picture.pixels_, picture.width_, picture.height_).get()), cairo_destroy) {
        cairo_set_operator(*this, operatorFor(blend));
    }
    operator cairo_t*() const { return cairo_.get(); }

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

Picture::Picture(int width, int height, const Paint& background) : width_(width), height_(height) {
    require(width > 0 && height > 0, "picture", "it has no pixels");
    pixels_.resize(static_cast<std::size_t>(width) * height);
    fill(Shape::rectangle(box()), background);
}

Picture Picture::shaded(int width, int height, const std::function<Color(double, double)>& shader) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.set(x, y, shader((x + 0.5) / width, (y + 0.5) / height));
    }
    return picture;
}

Color Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kClear;
    const std::uint32_t pixel = pixels_[y * width_ + x];
    const double alpha = pixel >> 24;
    if (alpha == 0) return kClear;
    return {(pixel >> 16 & 0xFF) / alpha, (pixel >> 8 & 0xFF) / alpha, (pixel & 0xFF) / alpha, alpha / 255};
}

void Picture::set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const double alpha = std::clamp(color.alpha, 0.0, 1.0);
    const auto byte = [alpha](double level) -> std::uint32_t { return toByte(std::min(level, 1.0) * alpha); };
    pixels_[y * width_ + x] = byte(1) << 24 | byte(color.red) << 16 | byte(color.green) << 8 | byte(color.blue);
}

Color Picture::sample(double u, double v) const {
    const auto pixel = [](double place, int size) {
        return static_cast<int>((place - std::floor(place)) * size) % size;
    };
    return at(pixel(u, width_), pixel(v, height_));
}

Picture& Picture::fill(const Shape& shape, const Paint& paint, Blend blend) {
    const Canvas canvas(*this, blend);
    setPaint(canvas, paint, shape.bounds());
    trace(canvas, shape);
    cairo_fill(canvas);
    return *this;
}

Picture& Picture::stroke(const Shape& shape, const Paint& paint, double lineWidth, Blend blend) {
    const Canvas canvas(*this, blend);
    setPaint(canvas, paint, shape.bounds().inset(-lineWidth / 2));
    trace(canvas, shape);
    cairo_set_line_width(canvas, lineWidth);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(canvas);
    return *this;
}

Picture& Picture::draw(const Picture& other, Point topLeft, double opacity, Blend blend) {
    return drawScaled(other, Box(topLeft.x, topLeft.y, other.width_, other.height_), opacity, blend);
}

Picture& Picture::drawScaled(const Picture& other, Box into, double opacity, Blend blend) {
    const Canvas canvas(*this, blend);
    cairo_rectangle(canvas, into.x, into.y, into.width, into.height);
    cairo_clip(canvas);
    cairo_translate(canvas, into.x, into.y);
    cairo_scale(canvas, into.width / other.width_, into.height / other.height_);
    cairo_set_source_surface(canvas, surfaceOver(other.pixels_, other.width_, other.height_).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(canvas, opacity);
    return *this;
}

Picture& Picture::fillTiling(const Shape& shape, const Paint& paint, Blend blend) {
    for (const int y : {-height_, 0, height_}) {
        for (const int x : {-width_, 0, width_}) {
            const Canvas canvas(*this, blend);
            cairo_translate(canvas, x, y);
            setPaint(canvas, paint, shape.bounds());
            trace(canvas, shape);
            cairo_fill(canvas);
        }
    }
    return *this;
}

void Picture::savePng(const std::string& hostPath) const {
    const auto status = cairo_surface_write_to_png(surfaceOver(pixels_, width_, height_).get(), hostPath.c_str());
    require(status == CAIRO_STATUS_SUCCESS, hostPath, cairo_status_to_string(status));
}

}  // namespace kit
