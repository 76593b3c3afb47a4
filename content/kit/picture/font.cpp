#include "content/kit/picture/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <bit>
#include <map>

#include "content/kit/base/require.h"

namespace kit {
namespace {

constexpr const char* kFontFiles[] = {KIT_FONT_HEAVY,        KIT_FONT_BOLD, KIT_FONT_TECHNO,
                                      KIT_FONT_TECHNO_LIGHT, KIT_FONT_SANS, KIT_FONT_SANS_BOLD,
                                      KIT_FONT_SERIF_BOLD,   KIT_FONT_MONO, KIT_FONT_MONO_BOLD};
constexpr int kUnitsPerPixel = 64;
constexpr FT_Int32 kLoadPixels = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO;

class Typeface {
public:
    explicit Typeface(Font font) : file_(kFontFiles[static_cast<int>(font)]) {
        require(FT_Init_FreeType(&library_) == 0 && FT_New_Face(library_, file_, 0, &face_) == 0, file_, "cannot open");
    }
    Typeface(const Typeface&) = delete;
    ~Typeface() { FT_Done_FreeType(library_); }

    void setPixelSize(int size) { FT_Set_Pixel_Sizes(face_, 0, size); }

    const FT_GlyphSlotRec& load(char32_t character, FT_Int32 flags) {
        if (FT_Get_Char_Index(face_, character) == 0 || FT_Load_Char(face_, character, flags) != 0) {
            fail(file_, "no glyph for character " + std::to_string(character));
        }
        return *face_->glyph;
    }

private:
    const char* file_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// A face holds the glyph loaded last, so each thread has its own.
Typeface& typeface(Font font) {
    thread_local std::map<Font, Typeface> open;
    return open.try_emplace(font, font).first->second;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        const char32_t bits = byte & 0x7F >> leadingOnes;
        if (leadingOnes == 1 && !characters.empty()) {
            characters.back() = characters.back() << 6 | bits;
        } else {
            characters.push_back(bits);
        }
    }
    return characters;
}

Point pointOf(const FT_Vector* vector) { return Point(vector->x, -vector->y); }

Shape outlineOf(FT_Outline outline) {
    using Vector = const FT_Vector*;
    static constexpr FT_Outline_Funcs kTracer = {
        [](Vector to, void* shape) {
            static_cast<Shape*>(shape)->contours.push_back({{pointOf(to)}, true});
            return 0;
        },
        [](Vector to, void* shape) {
            static_cast<Shape*>(shape)->lineTo(pointOf(to));
            return 0;
        },
        [](Vector control, Vector to, void* shape) {
            static_cast<Shape*>(shape)->curveTo(pointOf(control), pointOf(to));
            return 0;
        },
        [](Vector control1, Vector control2, Vector to, void* shape) {
            static_cast<Shape*>(shape)->curveTo(pointOf(control1), pointOf(control2), pointOf(to));
            return 0;
        }};
    Shape shape;
    FT_Outline_Decompose(&outline, &kTracer, &shape);
    return shape;
}

void drawGlyph(Picture& picture, const FT_Bitmap& bitmap, int left, int top, Color color) {
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
            if (bitmap.buffer[y * bitmap.pitch + x / 8] & 0x80 >> x % 8) picture.set(left + x, top + y, color);
        }
    }
}

}  // namespace

Shape textShape(std::string_view text, Font font, double capitalHeight, double tracking) {
    Typeface& face = typeface(font);
    const double scale = capitalHeight / static_cast<double>(face.load('H', FT_LOAD_NO_SCALE).metrics.horiBearingY);
    Shape shape;
    double x = 0;
    for (const char32_t character : decodeUtf8(text)) {
        const auto& glyph = face.load(character, FT_LOAD_NO_SCALE);
        shape += outlineOf(glyph.outline).scaled(scale, scale).moved({x, 0});
        x += static_cast<double>(glyph.advance.x) * scale + tracking;
    }
    return shape;
}

void drawPixelText(Picture& picture, std::string_view text, Point start, Font font, int size, Color color) {
    Typeface& face = typeface(font);
    face.setPixelSize(size);
    int x = static_cast<int>(start.x);
    for (const char32_t character : decodeUtf8(text)) {
        const auto& glyph = face.load(character, kLoadPixels);
        drawGlyph(picture, glyph.bitmap, x + glyph.bitmap_left, static_cast<int>(start.y) - glyph.bitmap_top, color);
        x += static_cast<int>(glyph.advance.x / kUnitsPerPixel);
    }
}

int pixelTextWidth(std::string_view text, Font font, int size) {
    Typeface& face = typeface(font);
    face.setPixelSize(size);
    FT_Pos width = 0;
    for (const char32_t character : decodeUtf8(text)) width += face.load(character, kLoadPixels).advance.x;
    return static_cast<int>(width / kUnitsPerPixel);
}

}  // namespace kit
