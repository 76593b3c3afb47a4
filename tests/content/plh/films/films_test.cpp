// The films of attract, as the game's film player reads them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/PLH/defs/films.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr int kHeadsetWidth = 351, kHeadsetHeight = 247;
constexpr std::uint32_t kLargestFrame = 0x10000;
constexpr std::uint16_t kFlcMagic = 0xAF12, kFrameChunk = 0xF1FA;
constexpr std::size_t kHeader = 128;

std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | b[at + 1] << 8; }

TEST(Films, EachHasTheFramesAttractShowsAndFitsTheHeadsetWhereItIsShown) {
    for (const plh::FilmShowing& film : plh::kAttractFilms) {
        std::string path = film.file;
        std::ranges::replace(path, '\\', '/');
        std::ifstream in(test::builtPath("disk/c/PLH/" + path), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_GT(bytes.size(), kHeader) << film.file;
        EXPECT_EQ(u32(bytes, 0), bytes.size()) << film.file;
        EXPECT_EQ(u16(bytes, 4), kFlcMagic) << film.file;
        const int frames = u16(bytes, 6), width = u16(bytes, 8), height = u16(bytes, 10);
        // Shown once more than the file holds, a film would go round to its first picture. The last stays open while
        // the closing track plays.
        const bool last = &film == &plh::kAttractFilms.back();
        const double seconds = film.seconds + (last ? plh::kClosingSeconds : 0);
        EXPECT_GE(frames, film.frameLimit != 0 ? film.frameLimit : plh::FramesIn(seconds)) << film.file;
        EXPECT_LE(plh::kFilmX + width, kHeadsetWidth) << film.file;
        EXPECT_LE(plh::kFilmY + height, kHeadsetHeight) << film.file;

        // Every frame, and the one that leads back to the first, within the player's buffer.
        int chunks = 0;
        for (std::size_t at = kHeader; at + 6 <= bytes.size(); at += u32(bytes, at), ++chunks) {
            ASSERT_EQ(u16(bytes, at + 4), kFrameChunk) << film.file << " chunk " << chunks;
            ASSERT_GE(u32(bytes, at), 6u);
            EXPECT_LE(u32(bytes, at), kLargestFrame) << film.file << " frame " << chunks;
        }
        EXPECT_EQ(chunks, frames + 1) << film.file;
    }
}

}  // namespace
