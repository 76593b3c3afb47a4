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
    for (std::uint32_t& pixel : picture.pixels)
        pixel = pc::rgb(palette_[pc::redOf(pixel) & pixelMask_][0], palette_[pc::greenOf(pixel) & pixelMask_][1],
                        palette_[pc::blueOf(pixel) & pixelMask_][2]);
}

}  // namespace boards::graphics
