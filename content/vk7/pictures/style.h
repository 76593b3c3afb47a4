// The colours, lettering and motifs that all of the pictures share.
#pragma once

#include "content/kit/picture/filters.h"
#include "content/kit/picture/lettering.h"
#include "content/vk7/motifs/motifs.h"
#include "games/VK7/defs/bitmaps.h"

namespace pictures {

using namespace kit;
using vk7::Bitmap;

using temple::kBrass, temple::kFire, temple::kGold, temple::kNight, temple::kPaleGold, temple::kRune;

inline constexpr Color kInk = 0x140A28;  // outlines

inline constexpr std::string_view kNames[] = {"STING", "STEALTH", "VEGA", "BLAIZE"};

inline Paint gilt() { return Paint::down({0xFFFBE0, 0xFFE070, 0xFFC030, 0xE07414, 0xFFB040}); }
inline Paint silver() { return Paint::down({kWhite, 0xE8FFFF, 0x90E8F0, 0x38A8D0}); }

// A clear picture of the size that the game expects.
inline Picture blank(Bitmap bitmap) { return {vk7::kBitmapFiles[bitmap].width, vk7::kBitmapFiles[bitmap].height}; }

// A mask is all or nothing, so whatever is keyed needs a solid dark edge to be smooth against.
inline void inked(Picture& picture, const Shape& shape, const Paint& paint, double edge = 1) {
    emblazon(picture, shape, {.fill = paint, .outline = kInk, .outlineWidth = edge});
}

inline Shape eggShape(Box box) { return temple::eggOutline().stretched(box); }

// A rectangle with its corners cut off.
inline Shape tabletShape(Box box, double cut) {
    const double left = box.x, top = box.y, right = left + box.width, bottom = top + box.height;
    return Shape::polygon({{left + cut, top},
                           {right - cut, top},
                           {right, top + cut},
                           {right, bottom - cut},
                           {right - cut, bottom},
                           {left + cut, bottom},
                           {left, bottom - cut},
                           {left, top + cut}});
}

inline void shine(Picture& picture, Point centre, double radius, Color color) {
    const double strength = color.alpha;
    const Paint light = Paint::radial(
        centre, radius, {color, color.withAlpha(0.4 * strength), color.withAlpha(0.12 * strength), color.withAlpha(0)});
    picture.fill(Shape::circle(centre, radius), light, Blend::Add);
}

inline void glint(Picture& picture, Point centre, double radius, Color color = kWhite) {
    picture.fill(Shape::star(centre, radius, radius / 6, 4), color);
}

}  // namespace pictures
