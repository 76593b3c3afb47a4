#include "cabinet/window/desktop_place.h"

#include <gtest/gtest.h>

#include <vector>

#include "cabinet/window/layout.h"

namespace {

using cabinet::Area;
using cabinet::DesktopPlace;

constexpr Area kDesktop{0, 40, 2560, 1400};

bool overlap(const Area& a, const Area& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(DesktopPlace, CountsOnlyThePodsOfThisMachineInNodeOrder) {
    const std::string site = "7001,10.0.0.9:7002,7003,127.0.0.1:7004";
    const std::vector<std::pair<int, DesktopPlace>> cases = {{1, {0, 3}}, {2, {0, 1}}, {3, {1, 3}},
                                                             {4, {2, 3}}, {5, {0, 1}}, {0, {0, 1}}};
    for (const auto& [node, place] : cases) {
        const DesktopPlace got = cabinet::placeOnDesktop({.list = site, .node = node});
        EXPECT_EQ(got.index, place.index) << node;
        EXPECT_EQ(got.count, place.count) << node;
    }
}

TEST(DesktopPlace, PodsStartedTogetherOpenSideBySideWithinTheDesktop) {
    for (const int count : {2, 3, 4, 5}) {
        std::vector<Area> windows;
        for (int index = 0; index < count; ++index) {
            const auto [cell, scale] = cabinet::placementOf(kDesktop, {index, count});
            const Area window{cell.x, cell.y, int(cabinet::kDesignWidth * scale), int(cabinet::kDesignHeight * scale)};
            EXPECT_GE(window.x, kDesktop.x);
            EXPECT_GE(window.y, kDesktop.y);
            EXPECT_LE(window.x + window.width, kDesktop.x + kDesktop.width) << count << ' ' << index;
            EXPECT_LE(window.y + window.height, kDesktop.y + kDesktop.height) << count << ' ' << index;
            for (const Area& other : windows) EXPECT_FALSE(overlap(window, other)) << count << ' ' << index;
            windows.push_back(window);
        }
    }
}

TEST(DesktopPlace, APodAloneKeepsItsDesignSizeOnALargeDesktop) {
    EXPECT_FLOAT_EQ(cabinet::placementOf(kDesktop, {}).scale, 1.0f);
    EXPECT_LT(cabinet::placementOf({0, 0, 800, 600}, {}).scale, 1.0f);
}

}  // namespace
