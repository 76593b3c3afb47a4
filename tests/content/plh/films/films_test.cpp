// The films of attract, as the game's film player reads them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace {

constexpr int kHeadsetWidth = 351, kHeadsetHeight = 247;
constexpr int kFilmX = 16, kFilmY = 24;  // where attract shows them
constexpr double kFastestVideo = 60;     // fields a second, and so the most frames a film can be shown in one
constexpr std::uint32_t kLargestFrame = 0x10000;
constexpr std::uint16_t kFlcMagic = 0xAF12, kFrameChunk = 0xF1FA;
constexpr std::size_t kHeader = 128;

std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | b[at + 1] << 8; }

struct Film {
    const char* name;
    int framesShown;  // by its frame limit, or by the longest it plays without one
};

int shownFor(double seconds) { return static_cast<int>(std::ceil(seconds * kFastestVideo)); }

TEST(Films, EachHasTheFramesAttractShowsAndFitsTheHeadsetWhereItIsShown) {
    const Film films[] = {
        {"intro1", 30},
        {"intro2", 80},
        {"cdo4", 58},
        {"orvelpan", std::max(55, shownFor(1.4))},  // stopped after 55 frames the first time, not the second
        {"cd05", shownFor(5.0)},
        {"backview", shownFor(11.4)},
        {"cd06", shownFor(1.9 + 8.6)},  // it stays open while the closing track plays
    };
    for (const Film& film : films) {
        std::ifstream in(test::builtPath("disk/c/PLH/fli/" + std::string(film.name) + ".fli"), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_GT(bytes.size(), kHeader) << film.name;
        EXPECT_EQ(u32(bytes, 0), bytes.size()) << film.name;
        EXPECT_EQ(u16(bytes, 4), kFlcMagic) << film.name;
        const int frames = u16(bytes, 6), width = u16(bytes, 8), height = u16(bytes, 10);
        EXPECT_GE(frames, film.framesShown) << film.name << " would go round";
        EXPECT_LE(kFilmX + width, kHeadsetWidth) << film.name;
        EXPECT_LE(kFilmY + height, kHeadsetHeight) << film.name;

        // Every frame, and the one that leads back to the first, within the player's buffer.
        int chunks = 0;
        for (std::size_t at = kHeader; at + 6 <= bytes.size(); at += u32(bytes, at), ++chunks) {
            ASSERT_EQ(u16(bytes, at + 4), kFrameChunk) << film.name << " chunk " << chunks;
            ASSERT_GE(u32(bytes, at), 6u);
            EXPECT_LE(u32(bytes, at), kLargestFrame) << film.name << " frame " << chunks;
        }
        EXPECT_EQ(chunks, frames + 1) << film.name;
    }
}

}  // namespace
