// The VGA card and its BIOS: text memory, the 16-colour frame buffer, the cursor, and the picture
// and the words that the operator sees.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/graphics.h"
#include "pc/image.h"
#include "pc/machine/clock.h"
#include "pc/machine/memory_bus.h"
#include "pc/video.h"

namespace pc {

class Vga final : MemoryDevice {
public:
    explicit Vga(MemoryBus& memory);

    Image picture(Duration now) const;  // 640x400 in the text modes; the time decides what blinks
    std::string text() const;           // a line a row, in code page 437, without trailing blanks

    // Hears all text as it appears, with a line end between pieces that don't follow on.
    std::function<void(std::string_view)> onText;

    void setMode(VideoMode mode);
    VideoMode mode() const { return mode_; }
    int rows() const;
    void setPage(int page) { page_ = page & 1; }
    void setPalette(int colour, std::uint32_t pixel) { palette_[colour & 15] = pixel; }

    TextPosition& cursor() { return cursors_[page_]; }
    void showCursor(bool visible) { cursorVisible_ = visible; }
    bool cursorVisible() const { return cursorVisible_; }
    void setCursorShape(std::uint16_t lines) { cursorShape_ = lines; }
    void clearText(std::uint8_t attribute);
    void teletype(std::string_view text, std::uint8_t attribute);

    void plot(int x, int y, std::uint8_t colour);
    void fill(int left, int top, int right, int bottom, std::uint8_t colour);
    std::uint8_t pixel(int x, int y) const;
    void drawText(int x, int y, std::string_view text, std::uint8_t ink, std::uint8_t paper);
    void drawPicture(int x, int y, const graphics::Picture& picture);

private:
    static constexpr std::uint16_t kUsualCursor = 0x0607;

    std::uint8_t read8(std::uint32_t offset) override { return textMemory_[offset]; }
    void write8(std::uint32_t offset, std::uint8_t value) override;

    std::size_t cellOffset(int column, int row) const;
    void putCharacter(char c, std::uint8_t attribute);
    void newLine(std::uint8_t attribute);
    void scroll(std::uint8_t attribute);
    void paintGlyph(int x, int y, char c, std::uint8_t ink, std::uint8_t paper);
    std::optional<char> characterAt(int x, int y) const;
    void noteCorner(int x, int y);
    void tell(std::string_view text, bool followsOn);
    Image textPicture(Duration now) const;
    std::vector<std::string> graphicsLines() const;

    VideoMode mode_ = VideoMode::Text80x25;
    int page_ = 0;
    std::array<TextPosition, 2> cursors_{};
    bool cursorVisible_ = true;
    std::uint16_t cursorShape_ = kUsualCursor;
    std::array<std::uint32_t, graphics::kColours> palette_{};
    std::vector<std::uint8_t> textMemory_;
    std::uint32_t followingCell_ = 0;  // where a write to text memory continues the text last heard
    bool teletyping_ = false;          // the text last heard came through the cursor
    std::vector<std::uint8_t> pixels_;
    std::vector<bool> letterCorners_;  // the pixels that have been the top left of a character
    Claim window_;
};

}  // namespace pc
