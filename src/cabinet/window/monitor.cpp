#include "cabinet/window/monitor.h"

#include <algorithm>
#include <cmath>

namespace cabinet {

bool isAccelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.flags & SDL_RENDERER_ACCELERATED;
}

bool Monitor::show(const pc::Image& image) {
    const bool resized = image.width != width_ || image.height != height_;
    if (resized) {
        width_ = image.width;
        height_ = image.height;
        picture_.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width_, height_));
        enlarged_.reset();
    }
    SDL_UpdateTexture(picture_.get(), nullptr, image.pixels.data(), width_ * sizeof image.pixels[0]);
    return resized;
}

SDL_Texture* Monitor::enlarged(int factor) {
    if (!enlarged_ || factor != factor_) {
        factor_ = factor;
        enlarged_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width_ * factor,
                                          height_ * factor));
    }
    if (!enlarged_ || SDL_SetRenderTarget(renderer_, enlarged_.get()) != 0) return picture_.get();
    SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(picture_.get(), 255, 255, 255);
    SDL_RenderCopy(renderer_, picture_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    return enlarged_.get();
}

void Monitor::draw(SDL_Rect frame, std::uint8_t brightness) {
    if (!picture_) return;
    const float fit = std::min(float(frame.w) / width_, float(frame.h) / height_);
    const int width = std::lround(width_ * fit), height = std::lround(height_ * fit);
    const SDL_Rect place{frame.x + (frame.w - width) / 2, frame.y + (frame.h - height) / 2, width, height};

    float windowScale = 1;
    SDL_RenderGetScale(renderer_, &windowScale, nullptr);
    const float scale = fit * windowScale;

    // Without a graphics card the second pass costs too much; a large picture then goes unsmoothed.
    const bool accelerated = isAccelerated(renderer_);
    SDL_Texture* texture = accelerated && scale > 1 ? enlarged(std::ceil(scale)) : picture_.get();
    const bool smooth = accelerated || (scale < 2 && scale != 1);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(texture, brightness, brightness, brightness);
    SDL_RenderCopy(renderer_, texture, nullptr, &place);
}

}  // namespace cabinet
