// A processor card's frame memory, cut into as many buffers as the video mode allows: eight narrow ones, of which the
// last four are the backdrop slots, or two wide ones. Pixels are kept at full depth whatever the mode's pixel size.
#pragma once

#include "boards/graphics/memory/pixel_format.h"
#include "boards/graphics/memory/zeroed_array.h"
#include "boards/graphics/render/canvas.h"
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
    void copyBackdrop(unsigned slot);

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

    ZeroedArray<std::uint32_t> pixels_;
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
