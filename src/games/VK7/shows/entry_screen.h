// The picture of the hi-score entry: a bobbing title, the score, the initials so far, the time left, and the grid.
#pragma once

#include "games/VK7/core/hiscores.h"
#include "games/VK7/core/objects.h"

namespace vk7 {

// A cell's number is its glyph: the letters, then Glyph::Delete and Glyph::End.
inline constexpr int kGridColumns = 6;
inline constexpr int kGridRows = 5;
inline constexpr int kGridCells = kGridColumns * kGridRows;

class EntryScreen {
public:
    void open(int seat, const HiScore& entry);

    void showInitials(const HiScore& entry) const;
    void showSeconds(int seconds) const;

    // Each pass.
    void bobTitle();
    void swell(int pointedCell);

private:
    void showCell(int cell) const;

    int seat_ = 0;
    float bobPhase_ = 0;
    int pointedCell_ = 0;
    std::array<float, kGridCells> cellScale_{};
};

}  // namespace vk7
