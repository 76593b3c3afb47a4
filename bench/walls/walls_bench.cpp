// Four lit, textured walls of 32 x 24 quads, one behind the other and the farthest first, drawn at 702 x 574 through
// the graphics library and the FIFO. The last line printed is the median of the host's milliseconds a frame.
#include <chrono>
#include <cstdio>

#include "tests/boards/graphics/stage/stage.h"

namespace {

constexpr int kWidth = 702, kHeight = 574, kColumns = 32, kRows = 24, kWalls = 4, kTextureSide = 128, kFrames = 100;
constexpr float kAspect = float(kHeight) / kWidth;

// It fills a 90-degree view exactly, and is twice as far away at its right edge as at its left.
test::Part wall(float distance, std::uint8_t texture) {
    const auto corner = [distance](int column, int row) -> QRCVEC {
        const float s = float(column) / kColumns, t = float(row) / kRows;
        const float depth = distance / (1 - s / 2);
        return {(2 * s - 1) * depth, depth, (2 * t - 1) * kAspect * depth};
    };
    test::Part part;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::vector<QRCVEC> corners = {corner(column, row), corner(column + 1, row),
                                                 corner(column + 1, row + 1), corner(column, row + 1)};
            part.faces.push_back({.corners = corners, .kind = test::Kind::Texture, .index = texture});
        }
    }
    return part;
}

void build(test::Stage& stage) {
    stage.window = {0, kWidth - 1, 0, kHeight - 1, kWidth / 2, kHeight / 2, 90, 0, 100, 20000, 0, PIX_VIEW1};
    stage.setWindow();
    PIXLIGHT light{.ambInt = 0.2f, .dirInt = 0.7f, .dirVec = {0, -1, 0}, .update = PIX_UPDATE_ALL};
    PIX_SetLightSource(PIX_LIGHT1, &light);

    pc::Image image(kTextureSide, kTextureSide);
    // Knuth's multiplicative hash scatters the colours, so that neighbouring texels differ; none is darker than 0x40.
    for (std::uint32_t i = 0; std::uint32_t & texel : image.pixels) texel = i++ * 2654435761u | 0x404040;
    for (int number = kWalls; number >= 1; --number) {
        const float distance = 1000.0f * number, fourRepeats = 4 * kTextureSide / (3 * distance);
        stage.setTexture(number, PIX_TEXTURE_XZ | PIX_TEXTURE_SHADED, test::textureFile({image}), fourRepeats);
        PIXMODEL model = stage.model({wall(distance, number)});
        model.lights = PIX_LIGHT1;
        stage.show(model);
    }
}

}  // namespace

int main() {
    test::Stage stage("VIDEO1 0x240 PAL_MONO_32\nCHANNEL1\nHIRES\nVIDEO1 BUSA\nPROC 0x200\n");
    build(stage);

    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        stage.frame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    std::printf("%d of %d pixels drawn; milliseconds the middle frame took:\n",
                kWidth * kHeight - stage.count(test::kBlack), kWidth * kHeight);
    std::printf("%.3f\n", times[kFrames / 2]);
}
