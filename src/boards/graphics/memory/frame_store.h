// A processor card's frame memory, cut into as many buffers as the video mode allows: eight narrow ones, of which the
// last four are the backdrop slots, or two wide ones. Pixels are kept at full depth whatever the mode's pixel size.
#pragma once

#include <vector>

#include "boards/graphics/memory/pixel_format.h"
#include "boards/graphics/memory/zeroed_array.h"
#include "boards/graphics/render/figures.h"
#include "registers/video_card.h"

namespace boards::graphics {

class FrameStore {
public:
    FrameStore();

    // The band is the rows that this card supplies, both ends included.
    void configure(std::uint32_t mode, std::uint32_t topLine, std::uint32_t bottomLine, bool flipped);
    std::uint32_t mode() const { return mode_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    Rect band() const { return band_; }

    void drawInto(unsigned buffer) { drawn_ = buffer; }
    void display(unsigned buffer);
    void swap();

    // The whole of the draw buffer.
    Canvas canvas();
    // The band of the draw buffer.
    Canvas bandCanvas();
    // The same, but with the rows that a fill still owes left for the caller to lay through `owedFill`.
    Canvas bandCanvasOwingFill();
    OwedFill* owedFill() { return owedBy(buffer(drawn_)); }
    void copyBackdrop(unsigned slot);

    // Fills the draw buffer with one colour. A row is filled when something first looks at it, so a row outside the
    // band that nothing reads before the buffer's next fill costs nothing.
    void fill(std::uint32_t colour);

    // Offsets are even, and count from the start of frame memory.
    std::uint16_t hostRead(std::uint32_t offset) const;
    void hostWrite(std::uint32_t offset, std::uint16_t value);

    // Copies this card's band of the displayed buffer into a picture of the mode's size.
    void scanOut(pc::Image& picture) const;
    std::uint64_t changes() const { return changes_; }
    void noteChange() { ++changes_; }

private:
    // Where the host finds a halfword.
    struct Place {
        std::uint32_t* pixel;  // null for none
        PixelFormat format;
        unsigned byte;
        bool inBand;
    };

    int stride() const;
    std::uint32_t bufferPixels() const;
    std::uint32_t* buffer(unsigned number) const;
    Place locate(std::uint32_t offset) const;
    Canvas drawBuffer();

    OwedFill* owedBy(const std::uint32_t* pixels) const;
    void settle(const std::uint32_t* pixels, int top, int bottom) const;
    void settleAll() const;

    ZeroedArray<std::uint32_t> pixels_;
    // Laying a fill changes no pixel that anyone could have seen, so even a read may do it. The displayed buffer owes
    // no row of its band.
    mutable std::vector<OwedFill> owed_;
    std::uint32_t mode_ = 0;
    reg::video_mode::PictureSize size_;
    Rect band_;
    Rect displayedBand_;  // the band may move on while a picture drawn for the old one is on display
    bool flipped_ = false;
    unsigned drawn_ = 1;
    unsigned displayed_ = 0;
    std::uint64_t changes_ = 0;
};

}  // namespace boards::graphics
