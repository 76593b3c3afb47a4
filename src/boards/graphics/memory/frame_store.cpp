#include "boards/graphics/memory/frame_store.h"

#include <algorithm>
#include <utility>

#include "registers/processor_card.h"

namespace boards::graphics {

using namespace reg::processor_card;

namespace {

constexpr std::uint32_t kCellBytes = 4;
constexpr std::uint32_t kTotalPixels = kFrameMemorySize / kCellBytes;
constexpr std::uint32_t kNarrowPixels = kBackdropSize / kCellBytes;
constexpr std::uint32_t kWidePixels = kTotalPixels / 2;

}  // namespace

FrameStore::FrameStore() : pixels_(makeZeroedArray<std::uint32_t>(kTotalPixels + kCanvasSlack)) {}

void FrameStore::configure(std::uint32_t mode, std::uint32_t topLine, std::uint32_t bottomLine, bool flipped) {
    settleAll();  // the owed rows lie where the old mode put them
    mode_ = mode;
    size_ = reg::video_mode::pictureSize(mode);
    flipped_ = flipped;
    const auto rowAt = [this](std::uint32_t line) { return std::clamp(static_cast<int>(line), 0, height()); };
    band_ = {0, rowAt(topLine), width(), rowAt(bottomLine + 1)};
    noteChange();
}

int FrameStore::stride() const { return width() <= int{kNarrowStride} ? kNarrowStride : kWideStride; }

std::uint32_t FrameStore::bufferPixels() const { return stride() == kNarrowStride ? kNarrowPixels : kWidePixels; }

std::uint32_t* FrameStore::buffer(unsigned number) const {
    return &pixels_[number % (kTotalPixels / bufferPixels()) * bufferPixels()];
}

void FrameStore::display(unsigned buffer) {
    displayed_ = buffer;
    displayedBand_ = band_;
    settle(this->buffer(buffer), displayedBand_.top, displayedBand_.bottom);
    noteChange();
}

void FrameStore::swap() {
    const unsigned next = buffer(displayed_) == buffer(drawn_) ? drawn_ ^ 1 : displayed_;
    display(std::exchange(drawn_, next));
}

Canvas FrameStore::canvas() {
    settle(buffer(drawn_), 0, height());
    return drawBuffer();
}

Canvas FrameStore::bandCanvas() {
    settle(buffer(drawn_), band_.top, band_.bottom);
    return bandCanvasOwingFill();
}

Canvas FrameStore::bandCanvasOwingFill() { return drawBuffer().clippedTo(band_); }

Canvas FrameStore::drawBuffer() {
    if (buffer(drawn_) == buffer(displayed_)) noteChange();
    return {buffer(drawn_), stride(), {0, 0, width(), height()}};
}

void FrameStore::fill(std::uint32_t colour) {
    std::uint32_t* const pixels = buffer(drawn_);
    OwedFill fill{{pixels, stride(), {0, 0, width(), height()}}, colour, std::vector<bool>(height(), true)};
    if (OwedFill* const earlier = owedBy(pixels))
        *earlier = std::move(fill);
    else
        owed_.push_back(std::move(fill));
    if (pixels != buffer(displayed_)) return;
    settle(pixels, displayedBand_.top, displayedBand_.bottom);
    noteChange();
}

OwedFill* FrameStore::owedBy(const std::uint32_t* pixels) const {
    const auto found = std::ranges::find(owed_, pixels, [](const OwedFill& fill) { return fill.canvas.pixels; });
    return found == owed_.end() ? nullptr : &*found;
}

void FrameStore::settle(const std::uint32_t* pixels, int top, int bottom) const {
    if (OwedFill* const fill = owedBy(pixels)) fill->lay(top, bottom);
}

void FrameStore::settleAll() const {
    for (OwedFill& fill : owed_) fill.lay(0, height());
    owed_.clear();
}

// A backdrop is as wide as its picture needs: the narrow stride, or half of it at the lowest resolution.
void FrameStore::copyBackdrop(unsigned slot) {
    settleAll();  // the backdrop slots are buffers too
    const int backdropWidth = width() <= int{kNarrowStride / 2} ? kNarrowStride / 2 : kNarrowStride;
    const std::uint32_t* backdrop = &pixels_[(backdropAddress(slot) - kFrameMemory) / kCellBytes];
    const Canvas target = canvas();
    const Rect area = target.clip & Rect{0, 0, backdropWidth, int{kNarrowPixels} / backdropWidth};
    for (int y = 0; y < area.bottom; ++y)
        for (int x = 0; x < area.right; ++x) target.row(y)[x] = backdrop[y * backdropWidth + x];
}

FrameStore::Place FrameStore::locate(std::uint32_t offset) const {
    if (offset / kCellBytes >= bufferPixels())
        return {&pixels_[offset / kCellBytes], PixelFormat::Bits32, offset % kCellBytes, true};

    const auto format = mode_ & reg::video_mode::Pixels16 ? PixelFormat::Bits16 : PixelFormat::Bits32;
    const std::uint32_t rowBytes = stride() * kCellBytes;
    const int y = offset / rowBytes;
    const int x = offset % rowBytes / bytesPerPixel(format);
    return {x < stride() ? buffer(displayed_) + y * stride() + x : nullptr, format, offset % bytesPerPixel(format),
            y >= displayedBand_.top && y < displayedBand_.bottom};
}

// Outside its band a card answers 0, so that a channel's cards, read together, give the whole picture.
std::uint16_t FrameStore::hostRead(std::uint32_t offset) const {
    settleAll();  // the host may read any buffer
    const Place place = locate(offset);
    if (!place.pixel || !place.inBand) return 0;
    std::uint8_t bytes[kCellBytes]{};
    packPixels(place.format, {place.pixel, 1}, bytes);
    return bytes[place.byte] << 8 | bytes[place.byte + 1];
}

void FrameStore::hostWrite(std::uint32_t offset, std::uint16_t value) {
    settleAll();
    const Place place = locate(offset);
    if (!place.pixel) return;
    std::uint8_t bytes[kCellBytes]{};
    packPixels(place.format, {place.pixel, 1}, bytes);
    bytes[place.byte] = value >> 8;
    bytes[place.byte + 1] = value;
    unpackPixels(place.format, bytes, {place.pixel, 1});
    noteChange();
}

void FrameStore::scanOut(pc::Image& picture) const {
    if (picture.width != width() || picture.height != height()) return;
    const std::uint32_t* shown = buffer(displayed_);
    for (int y = displayedBand_.top; y < std::min(displayedBand_.bottom, height()); ++y)
        std::copy_n(shown + y * stride(), width(), &picture.at(0, flipped_ ? height() - 1 - y : y));
}

}  // namespace boards::graphics
