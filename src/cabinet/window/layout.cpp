#include "cabinet/window/layout.h"

namespace cabinet {
namespace {

constexpr int kTitleHeight = 22;
constexpr int kLampHeight = 20, kLampGap = 4;
constexpr int kCoinWidth = 80, kStartWidth = 68, kLinkWidth = 60;

// The lamps stand in a row that ends at the headset's right edge.
SeatLayout seatAt(SDL_Rect headset, int lampTop) {
    const SDL_Rect link{headset.x + headset.w - kLinkWidth, lampTop, kLinkWidth, kLampHeight};
    const SDL_Rect start{link.x - kLampGap - kStartWidth, lampTop, kStartWidth, kLampHeight};
    const SDL_Rect coin{start.x - kLampGap - kCoinWidth, lampTop, kCoinWidth, kLampHeight};
    return {headset, {headset.x, headset.y - kTitleHeight}, coin, start, link};
}

SeatLayout withLampsAbove(SDL_Rect headset) { return seatAt(headset, headset.y - kLampHeight - kLampGap); }
SeatLayout withLampsBelow(SDL_Rect headset) { return seatAt(headset, headset.y + headset.h + kLampGap); }

}  // namespace

Layout layoutFor(std::optional<int> takenSeat) {
    if (!takenSeat)
        return {.seats = {withLampsAbove({16, 36, 512, 360}), withLampsAbove({16, 430, 512, 360})},
                .operatorScreen = {560, 36, 640, 480},
                .operatorTitle = {560, 14},
                .controls = {560, 616},
                .advice = {560, 532}};

    Layout layout{.operatorScreen = {984, 252, 216, 162},
                  .operatorTitle = {984, 230},
                  .controls = {984, 430},
                  .advice = {16, 720}};
    layout.seats[*takenSeat] = withLampsAbove({16, 36, 952, 670});
    layout.seats[1 - *takenSeat] = withLampsBelow({984, 36, 216, 152});
    return layout;
}

}  // namespace cabinet
