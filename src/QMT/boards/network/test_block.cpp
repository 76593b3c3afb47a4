#include "QMT/boards/network/test_block.h"

#include <algorithm>

namespace {

constexpr std::size_t kCheckBytes = 2;
constexpr std::size_t kStrides = 7, kRunLength = 200;

std::array<UINT8, kCheckBytes> checkBytesOf(std::span<const UINT8> block) {
    std::array<UINT8, kCheckBytes> check{};
    for (std::size_t i = kCheckBytes; i < block.size(); ++i) check[i % kCheckBytes] ^= block[i];
    return check;
}

}  // namespace

NETBLOCK makeTestBlock() {
    NETBLOCK block{};
    for (std::size_t stride = 0; stride < kStrides; ++stride) {
        for (std::size_t i = 0; i < kRunLength; ++i) block[kCheckBytes + stride * i] = static_cast<UINT8>(i + 1);
    }
    std::ranges::copy(checkBytesOf(block), block.begin());
    return block;
}

bool isIntactBlock(std::span<const UINT8> received) {
    return received.size() == sizeof(NETBLOCK) &&
           std::ranges::equal(checkBytesOf(received), received.first(kCheckBytes));
}
