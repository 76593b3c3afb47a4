// The headset test's pictures, which bitmaps\bitmaps.cfg lists:
//     BITMAP_NAME: bitmaps\grid.vst
//     SHORT_DESCRIPTION: Alignment grid
// They stay on the boards until the graphics library is closed.
#pragma once

#include <string>
#include <vector>

#include "pc/file.h"
#include "pix_draw.h"

class TestCards {
public:
    struct Entry {
        std::string name;
        std::string description;
        PIXBITMAP testCard;
    };

    // Tells the engineer of each file that can't be read. 0, or -1 if the list itself is missing.
    INT32 loadBitmaps();

    const std::vector<Entry>& entries() const { return entries_; }

    // On every active channel, with the channel's own number.
    void displayBitmap(UINT32 bitmapIndex) const;

private:
    void readList(pc::File* list);
    bool load(const std::string& path);
    void drawChannelNumber(INT32 number) const;

    std::vector<Entry> entries_;
    INT32 digits_ = -1;
};
