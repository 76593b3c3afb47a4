#include <gtest/gtest.h>

#include "pc/bytes.h"
#include "pc/format.h"
#include "pc/scan.h"

namespace {

using Kind = pc::FormatArgument::Kind;

static_assert(pc::formatTakes("%-*ld%% %5.2f %s", {Kind::Integer, Kind::Integer, Kind::Real, Kind::Text}));
static_assert(!pc::formatTakes("%d", {Kind::Real}) && !pc::formatTakes("%d", {}) && !pc::formatTakes("", {Kind::Text}));

TEST(Format, TakesALongFor32Bits) {
    EXPECT_EQ(pc::format("%ld %lx %lu %08lX", 0xFFFFFFFFu, -2, -1, 0xBEEF), "-1 fffffffe 4294967295 0000BEEF");
    EXPECT_EQ(pc::format("%lld", 5'000'000'000), "5000000000");
}

TEST(Format, PadsAndCuts) {
    EXPECT_EQ(pc::format("[%-5s|%5.2s|%*d|%+.1f|%3c|%%]", "ab", std::string("xyz"), -4, 7, 2.25f, 'q'),
              "[ab   |   xy|7   |+2.2|  q|%]");
}

TEST(Format, SurvivesHostileFormats) {
    EXPECT_EQ(pc::format(pc::RuntimeFormat{"%s%n%d|%"}, 5), "|");
    EXPECT_EQ(pc::format(pc::RuntimeFormat{"%999999999999d%.99999f"}, 5, 1.0).size(), pc::kLongestFormatted);
}

TEST(Scanner, ReadsAsScanfWould) {
    pc::Scanner scanner(" 0x1F -017 +12abc .5e1 X:-0.65 0x 99999999999 nan\r\nnext");
    for (const int expected : {31, -15, 12}) EXPECT_EQ(scanner.integer(pc::Scanner::kBaseByPrefix), expected);
    EXPECT_EQ(scanner.integer(), std::nullopt);
    EXPECT_EQ(scanner.word(), "abc");
    EXPECT_EQ(scanner.real(), 5.0);
    EXPECT_TRUE(scanner.literal("X:"));
    EXPECT_EQ(scanner.real(), -0.65);
    EXPECT_EQ(scanner.integer(16), 0);
    EXPECT_EQ(scanner.character(), 'x');
    EXPECT_EQ(scanner.integer(), std::nullopt);
    scanner.word();
    EXPECT_EQ(scanner.real(), std::nullopt);
    EXPECT_EQ(scanner.restOfLine(), "nan");
    EXPECT_EQ(scanner.rest(), "next");
}

TEST(Bytes, KeepTheirOrderAndTheirBounds) {
    pc::ByteWriter writer(std::endian::big);
    writer.u16(0).f32(1).text("abc", 2).patch16(0, 0x1234);
    EXPECT_EQ(writer.bytes(), (pc::Bytes{0x12, 0x34, 0x3F, 0x80, 0, 0, 'a', 'b'}));

    pc::ByteReader reader(writer.bytes());
    EXPECT_EQ(reader.u32(), 0x803F3412u);
    EXPECT_TRUE(reader.take(SIZE_MAX).empty());
    reader.seek(0);
    EXPECT_EQ(reader.u8(), 0);
    EXPECT_FALSE(reader.ok());
}

}  // namespace
