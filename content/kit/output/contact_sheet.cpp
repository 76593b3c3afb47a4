#include "content/kit/output/contact_sheet.h"

#include "content/kit/picture/filters.h"
#include "content/kit/picture/font.h"

namespace kit {
namespace {

constexpr int kPageWidth = 1500;
constexpr int kPageHeight = 1100;  // a page ends with the row that passes this
constexpr int kGap = 10;
constexpr int kLabelSize = 11;
constexpr int kLabelHeight = 15;
constexpr Color kPaper = 0x1C1E24;
constexpr Color kInk = 0xD8D8D8;
constexpr Color kSeeThrough = 0x46506A;

}  // namespace

std::vector<Picture> ContactSheet::pages() const {
    int tallest = 0;
    for (const Entry& entry : entries_) tallest = std::max(tallest, entry.picture.height());
    const Picture blank(kPageWidth, kPageHeight + kLabelHeight + tallest + kGap, kPaper);

    std::vector<Picture> pages;
    Picture page = blank;
    int x = kGap, y = kGap, nextRow = kGap;
    const auto finishPage = [&] { pages.push_back(cropped(page, Box(0, 0, kPageWidth, nextRow))); };
    for (const auto& [label, picture] : entries_) {
        const int width = std::max(picture.width(), pixelTextWidth(label, Font::Sans, kLabelSize));
        if (x + width > kPageWidth) {
            x = kGap;
            y = nextRow;
        }
        if (y > kPageHeight) {
            finishPage();
            page = blank;
            y = nextRow = kGap;
        }
        const Point corner(x, y + kLabelHeight);
        drawPixelText(page, label, Point(x, y + kLabelSize), Font::Sans, kLabelSize, kInk);
        page.fill(Shape::rectangle(picture.box()).moved(corner), kSeeThrough).draw(picture, corner);
        x += width + kGap;
        nextRow = std::max(nextRow, y + kLabelHeight + picture.height() + kGap);
    }
    finishPage();
    return pages;
}

}  // namespace kit
