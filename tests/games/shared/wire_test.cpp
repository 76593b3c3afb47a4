#include "games/shared/wire.h"

#include <gtest/gtest.h>

#include <array>

namespace games {
namespace {

struct Sample {
    INT16 word = 0;
    INT8 signedByte = 0;
    UINT8 unsignedByte = 0;
    std::array<UINT8, 5> name{};
    float speed = 0;
};

void layout(Wire& wire, Sample& sample) {
    wire.int16(sample.word, -300, 300);
    wire.int8(sample.signedByte, -100, 100);
    wire.uint8(sample.unsignedByte, 0, 200);
    wire.raw(sample.name);
    wire.unused(1);
    wire.real(sample.speed, 1000);
}

pc::Bytes written(Sample sample) {
    Wire wire;
    layout(wire, sample);
    return {wire.bytes().begin(), wire.bytes().end()};
}

std::optional<Sample> read(const pc::Bytes& bytes) {
    Wire wire(bytes);
    Sample sample;
    layout(wire, sample);
    if (!wire.ok()) return {};
    return sample;
}

// -300, -2, 200, "PLH\0\xFF", a zero, 2.5
const pc::Bytes kSample{0xD4, 0xFE, 0xFE, 0xC8, 'P', 'L', 'H', 0, 0xFF, 0, 0x00, 0x00, 0x20, 0x40};

TEST(Wire, BytesSignedAndUnsignedAndARawFieldTravelAsTheyAre) {
    EXPECT_EQ(written({-300, -2, 200, {'P', 'L', 'H', 0, 0xFF}, 2.5f}), kSample);
    const auto sample = read(kSample);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->word, -300);
    EXPECT_EQ(sample->signedByte, -2);
    EXPECT_EQ(sample->unsignedByte, 200);
    EXPECT_EQ(sample->name, (std::array<UINT8, 5>{'P', 'L', 'H', 0, 0xFF}));
    EXPECT_EQ(sample->speed, 2.5f);
}

TEST(Wire, OneFieldOutOfItsRangeOrCutShortSpoilsTheAtom) {
    struct Case {
        std::size_t at;
        UINT8 value;
    };
    for (const auto& [at, value] : {Case{2, 0x9B}, {2, 0x65}, {3, 201}, {1, 0x80}}) {  // -101, 101, 201, -32556
        pc::Bytes bytes = kSample;
        bytes[at] = value;
        EXPECT_FALSE(read(bytes)) << at << ": " << int{value};
    }
    for (const std::size_t size : {3, 6, 13}) {
        EXPECT_FALSE(read(pc::Bytes(kSample.begin(), kSample.begin() + size))) << size;
    }
}

}  // namespace
}  // namespace games
