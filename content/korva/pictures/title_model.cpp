#include "content/korva/pictures/title_model.h"

#include "content/kit/mesh/model_file.h"
#include "content/kit/mesh/relief.h"
#include "content/kit/picture/font.h"
#include "content/korva/pictures/style.h"

namespace pictures {

// The game scales it by 9 across and 15 up, and lights its face with pen 1 and its sides with pen 0.
void saveTitleModel(Output& out) {
    constexpr double kHalfWidth = 85, kHalfHeight = 15, kDepth = 6;
    const Shape name = textShape("KORVA", Font::SerifBold, 1, 0.08);
    const Shape placed =
        simplified(name, 0.004).stretched({-kHalfWidth, -kHalfHeight, 2 * kHalfWidth, 2 * kHalfHeight});
    const Mesh solid = relief(placed, kDepth, Surface::pen(1).glowing(), Surface::pen(0));
    saveModel(out, "title/title.bin", solid.moved({0, -kDepth / 2, 0}));
}

}  // namespace pictures
