#include <iterator>
#include <optional>
#include <string_view>

#include "page.h"
#include "txt.h"

namespace {

// Corners, horizontal and vertical lines, the tees on a box's left, right, top and bottom, and the cross.
enum Piece : UINT8 { TL, H, TR, V, BL, BR, LT, RT, TT, BT, X };

// Each style's characters, by piece.
constexpr std::string_view kStyles[] = {
    "\xDA\xC4\xBF\xB3\xC0\xD9\xC3\xB4\xC2\xC1\xC5",
    "+-+|+++++++",
    "\xC9\xCD\xBB\xBA\xC8\xBC\xCC\xB9\xCB\xCA\xCE",
};

// What the piece of the row becomes when it is drawn over the piece of the column.
// clang-format off
constexpr Piece kJoins[][X + 1] = {
//   TL  H   TR  V   BL  BR  LT  RT  TT  BT  X
    {TL, TT, TT, LT, LT, X,  LT, X,  TT, X,  X},  // TL
    {TT, H,  TT, X,  BT, BT, X,  X,  TT, BT, X},  // H
    {TT, TT, TR, RT, X,  RT, X,  RT, TT, X,  X},  // TR
    {LT, X,  RT, V,  LT, RT, LT, RT, X,  X,  X},  // V
    {LT, BT, X,  LT, BL, BT, LT, X,  X,  BT, X},  // BL
    {X,  BT, RT, RT, BT, BR, X,  RT, X,  BT, X},  // BR
};
// clang-format on

// Nothing for a cell inside the border.
std::optional<Piece> pieceAt(const txt::Box& box, UINT32 x, UINT32 y) {
    if (box.height == 1) return H;
    if (box.width == 1) return V;
    const bool left = x == 0;
    const bool right = x == box.width - 1;
    if (y == 0) return left ? TL : right ? TR : H;
    if (y == box.height - 1) return left ? BL : right ? BR : H;
    if (left || right) return V;
    return std::nullopt;
}

Piece joined(Piece piece, UINT8 characterBelow, std::string_view style) {
    const std::size_t below = style.find(static_cast<char>(characterBelow));
    return below == style.npos ? piece : kJoins[piece][below];
}

}  // namespace

void TXT_DrawBorder(UINT32 column, UINT32 row, UINT32 width, UINT32 height, UINT32 style, UINT32 join) {
    const bool joining = (style | join) & TXT_JOIN;
    style &= TXT_JOIN - 1;
    if (style >= std::size(kStyles)) return;

    const txt::Box box(column, row, width, height);
    for (UINT32 y = 0; y < box.height; ++y) {
        for (UINT32 x = 0; x < box.width; ++x) {
            auto piece = pieceAt(box, x, y);
            if (!piece) continue;
            if (joining) piece = joined(*piece, txt::characterAt(box.left + x, box.top + y), kStyles[style]);
            txt::putCharacter(box.left + x, box.top + y, kStyles[style][*piece]);
        }
    }
}
