#include "boards/graphics/cards/ramdac.h"

namespace boards::graphics {

using namespace reg::video_card;

std::uint8_t Ramdac::read(std::uint16_t port) {
    switch (port) {
        case PaletteData:
        case OverlayData: return nextComponent(port);
        case PixelMask: return pixelMask_;
        case RamdacCommand: return command_;
        default: return address_;
    }
}

void Ramdac::write(std::uint16_t port, std::uint8_t value) {
    ++changes_;
    switch (port) {
        case PaletteData:
        case OverlayData: nextComponent(port) = value; break;
        case PixelMask: pixelMask_ = value; break;
        case RamdacCommand: command_ = value; break;
        default: address_ = value; component_ = 0;
    }
}

std::uint8_t& Ramdac::nextComponent(std::uint16_t dataPort) {
    Entry& entry = dataPort == PaletteData ? palette_[address_] : overlay_[address_ % kOverlayEntries];
    std::uint8_t& component = entry[component_];
    if (++component_ == entry.size()) {
        component_ = 0;
        ++address_;
    }
    return component;
}

void Ramdac::convert(pc::Image& picture) const {
    std::array<std::uint32_t, std::tuple_size_v<decltype(palette_)>> reds, greens, blues;
    for (std::size_t level = 0; level < palette_.size(); ++level) {
        const auto [red, green, blue] = palette_[level & pixelMask_];
        reds[level] = pc::rgb(red, 0, 0);
        greens[level] = pc::rgb(0, green, 0);
        blues[level] = pc::rgb(0, 0, blue);
    }
    for (std::uint32_t& pixel : picture.pixels)
        pixel = reds[pc::redOf(pixel)] | greens[pc::greenOf(pixel)] | blues[pc::blueOf(pixel)];
}

}  // namespace boards::graphics
