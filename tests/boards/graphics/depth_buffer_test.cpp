#include <gtest/gtest.h>

#include <limits>

#include "boards/graphics/render/depth_buffer.h"
#include "registers/kernel.h"

namespace boards::graphics {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();

// Across the middle layer the depths pass from negative to positive, and a fault in their bias shows there first.
TEST(Depths, AHigherLayerCoversALowerOneHoweverNearAndTheClearLiesBehindAll) {
    for (const unsigned layer : {0u, 1u, 255u, 256u, reg::kernel::kModels - 2}) {
        SCOPED_TRACE(layer);
        EXPECT_GT(DepthBuffer::depthOf(layer + 1, 0), DepthBuffer::depthOf(layer, kInfinity) + DepthBuffer::kTie);
        EXPECT_GT(DepthBuffer::depthOf(layer, 2), DepthBuffer::depthOf(layer, 1));
        EXPECT_LE(DepthBuffer::kFarthestDepth, DepthBuffer::depthOf(layer, 0));
    }
    // The bits of 2^-26 are 0x32800000, of the farthest nearness 0x32880000 and of 1 0x3F800000; a layer is 2^23.
    EXPECT_EQ(DepthBuffer::depthOf(0, 0), DepthBuffer::kFarthestDepth + 0x4000);
    EXPECT_EQ(DepthBuffer::depthOf(0, 1), DepthBuffer::kFarthestDepth + 0x680000);
    EXPECT_EQ(DepthBuffer::depthOf(256, 1), 0x680000);
}

// Four lanes, which any processor's vectors hold, so that no call passes a vector differently.
using FourLanes = VectorsOf<4>;

// A nearness that is no number, or beyond either end, is held as a single pixel's is, in every lane.
TEST(Depths, EachLaneOfAGroupIsHeldAsASinglePixelIs) {
    const FourLanes::Floats nearnesses[] = {{-1, -0.0f, 0, 1e-30f},
                                            {DepthBuffer::kFarthest, 0.5f, 1, 3},
                                            {DepthBuffer::kNearest, 1e30f, kInfinity, -kInfinity},
                                            {kNoNumber, -kNoNumber, 7, 63}};
    for (const unsigned layer : {0u, 300u}) {
        for (const FourLanes::Floats& nearness : nearnesses) {
            const auto depths = DepthBuffer::depthsOf<FourLanes>(layer, nearness);
            for (int lane = 0; lane < 4; ++lane) EXPECT_EQ(depths[lane], DepthBuffer::depthOf(layer, nearness[lane]));
        }
    }
    EXPECT_EQ(DepthBuffer::depthOf(3, -1), DepthBuffer::depthOf(3, 0));
    EXPECT_EQ(DepthBuffer::depthOf(3, kNoNumber), DepthBuffer::depthOf(3, kInfinity));
    EXPECT_EQ(DepthBuffer::depthOf(3, 63), DepthBuffer::depthOf(3, DepthBuffer::kNearest));
}

}  // namespace
}  // namespace boards::graphics
