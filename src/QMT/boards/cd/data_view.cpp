#include <array>
#include <optional>

#include "QMT/boards/cd/disc.h"
#include "QMT/boards/stepping.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"

namespace {

constexpr INT32 kLines = 20, kLineBytes = 16;
constexpr INT32 kFramesPerLeap = 10;

// In bytes; 0 for a key that doesn't move the view.
INT32 strideOf(QmtKey key) {
    if (key == PGUP || key == PGDN) return key.shiftPressed() ? kFramesPerLeap * CD_SECTOR_SIZE : kLines * kLineBytes;
    if (key == UP_ARROW || key == DOWN_ARROW) return key.shiftPressed() ? CD_SECTOR_SIZE : kLineBytes;
    return 0;
}

class DataView {
public:
    DataView(INT32 drive, const DiscDetails& disc) : drive_(drive), disc_(disc) {}

    void draw(UINT32 position) {
        const UINT32 frame = position / CD_SECTOR_SIZE;
        if (frame != frameRead_) read(frame);
        drawWhereabouts(frame);
        for (INT32 line = 0; line < kLines; ++line) {
            const auto bytes = std::span(frames_).subspan(position % CD_SECTOR_SIZE + line * kLineBytes, kLineBytes);
            drawLine(64 + SCR_CharY * line, position + line * kLineBytes, bytes);
        }
    }

private:
    void read(UINT32 frame) {
        constexpr UINT32 kWholeDisc = 0;
        INT32 error = CD_ReadData(drive_, kWholeDisc, frame, frames_.data());
        if (error == 0) error = CD_ReadData(drive_, kWholeDisc, frame + 1, frames_.data() + CD_SECTOR_SIZE);
        frameRead_ = error == 0 ? std::optional(frame) : std::nullopt;
        SCR_FillRectangle(32, 400, SCR_X - 1, 415, ink::kErase);
        if (error != 0) SCR_PrintAt(32, 400, ink::kError, "%s", CD_GetErrorText(error));
    }

    void drawWhereabouts(UINT32 frame) const {
        SCR_PrintAt(40, 32, ink::kText, "Absolute frame %-10ld", frame);
        for (INT32 number = 1; const TRACKDATA& track : disc_.trackData) {
            if (frame >= track.frameStart && frame < track.frameEnd)
                return SCR_PrintAt(320, 32, ink::kText, "Track %ld frame %-10ld", number, frame - track.frameStart);
            ++number;
        }
    }

    static void drawLine(INT32 y, UINT32 position, std::span<const UINT8> bytes) {
        std::string hex, characters;
        for (const UINT8 byte : bytes) {
            hex += pc::format("%02lx ", byte);
            characters += byte >= ' ' && byte <= '~' ? static_cast<CHAR>(byte) : '.';
        }
        SCR_PrintAt(16, y, ink::kText, "%08lx", position);
        SCR_PrintAt(96, y, ink::kText, "%s", hex);
        SCR_PrintAt(496, y, ink::kText, "%s", characters);
    }

    INT32 drive_;
    const DiscDetails& disc_;
    std::array<UINT8, 2 * CD_SECTOR_SIZE> frames_{};  // a page may run over into the next frame
    std::optional<UINT32> frameRead_;
};

}  // namespace

void displayDataTrack(INT32 drive, const DiscDetails& disc, INT32 track) {
    setupScreen("CD DATA");
    DataView view(drive, disc);
    std::int64_t position = disc.trackData[track - 1].frameStart * CD_SECTOR_SIZE;
    view.draw(position);
    for (QmtKey key; key != ESC; key.waitForKey()) {
        if (strideOf(key) == 0) continue;
        position = std::max<std::int64_t>(0, position + stepOf(key.value()) * strideOf(key));
        view.draw(position);
    }
}
