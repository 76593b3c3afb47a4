#include "cabinet/window/fascia.h"

#include "cabinet/window/layout.h"
#include "pc/format.h"
#include "pc/machine/font.h"

namespace cabinet {
namespace {

using pc::graphics::kCellHeight;
using pc::graphics::kCellWidth;

constexpr std::uint32_t kBright = 0xF2F4FA, kPlain = 0xA9B0C6, kKey = 0xFFD166, kAdvice = 0x8FD3FF, kFrame = 0x394059;
constexpr std::uint32_t kLampOff = 0x262B3D, kCoinLamp = 0xFFD166, kStartLamp = 0x5BE37D, kLinkLamp = 0x5BB8FF;
constexpr std::uint32_t kAlarm = 0xFF5A5A;
constexpr int kLineHeight = 18;

struct Control {
    std::string_view key, effect;
};

constexpr Control kSeatControls[] = {
    {"Mouse", "look and aim"},
    {"Click", "FIRE"},
    {"Space", "FIRE"},
    {"W", "WALK, TOP BUTTON"},
    {"S", "walk backwards"},
    {"A D", "turn"},
    {"X", "duck"},
    {"Shift", "move the hand alone"},
    {"Q E", "roll the hand"},
    {"Arrows", "stick"},
    {"C", "COIN"},
    {"Enter", "START"},
    {"L", "LINK"},
    {"Tab", "the other seat"},
    {"Esc", "leave the seat"},
};

constexpr Control kGamepadControls[] = {
    {"Right", "look and aim"},     {"Left", "WALK, stick"}, {"RT, A", "FIRE"},  {"B", "duck"},
    {"LB", "hand alone"},          {"Back", "COIN"},        {"Start", "START"}, {"Y", "LINK"},
    {"Up Down", "seat 1, seat 2"},
};

constexpr int kKeyColumns = 8;
constexpr int kSecondTableX = 216, kGamepadTableX = 448;
constexpr int kRowsInOverview = 7;

class Painter {
public:
    void fill(SDL_Rect area, std::uint32_t colour) {
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) plot(x, y, colour);
    }

    void frame(SDL_Rect area, std::uint32_t colour) {
        fill({area.x - 1, area.y - 1, area.w + 2, area.h + 2}, colour);
        fill(area, 0);
    }

    // Gives the point where more text would follow.
    SDL_Point text(SDL_Point at, std::string_view characters, std::uint32_t colour) {
        for (const unsigned char c : characters) {
            for (int row = 0; row < kCellHeight; ++row)
                for (int column = 0; column < kCellWidth; ++column)
                    if (pc::isInked(pc::kFont8x16[c][row], column)) plot(at.x + column, at.y + row, colour);
            at.x += kCellWidth;
        }
        return at;
    }

    void lamp(SDL_Rect area, std::string_view label, bool lit, std::uint32_t colour) {
        fill(area, lit ? colour : kLampOff);
        const int width = std::ssize(label) * kCellWidth;
        text({area.x + (area.w - width) / 2, area.y + (area.h - kCellHeight) / 2 + 1}, label,
             lit ? kFasciaColour : kPlain);
    }

    void controls(SDL_Point at, std::span<const Control> rows) {
        for (const Control& control : rows) {
            text(at, control.key, kKey);
            text({at.x + kKeyColumns * kCellWidth, at.y}, control.effect, kPlain);
            at.y += kLineHeight;
        }
    }

    pc::Image image{kDesignWidth, kDesignHeight, kFasciaColour};

private:
    void plot(int x, int y, std::uint32_t colour) {
        if (x >= 0 && x < image.width && y >= 0 && y < image.height) image.at(x, y) = colour;
    }
};

void paintSeat(Painter& painter, int seat, const SeatLayout& place, const FasciaState& state) {
    const FasciaState::Lamps& lamps = state.seats[seat];
    painter.frame(place.headset, state.takenSeat == seat ? kKey : kFrame);

    const SDL_Point afterName = painter.text(place.title, pc::format("SEAT %d  ", seat + 1), kBright);
    SDL_Point at = afterName;
    if (lamps.siren) at = painter.text(at, "SIREN  ", kAlarm);
    if (lamps.light3) at = painter.text(at, "LIGHT 3  ", kStartLamp);
    if (lamps.light4) at = painter.text(at, "LIGHT 4  ", kStartLamp);
    if (lamps.gamepad) at = painter.text(at, "gamepad  ", kPlain);
    if (state.takenSeat == seat) painter.text(at, "Esc leaves the seat", kKey);
    if (!state.takenSeat && at.x == afterName.x) painter.text(at, "click the picture to play", kKey);

    painter.lamp(place.coin, lamps.coins ? pc::format("COIN %d", lamps.coins) : "COIN", lamps.coins > 0, kCoinLamp);
    painter.lamp(place.start, "START", lamps.start, kStartLamp);
    painter.lamp(place.link, "LINK", lamps.link, kLinkLamp);
}

// An audience's monitor has nobody in front of it: no lamps, and clicking it only enlarges it.
void paintMonitor(Painter& painter, int seat, const SeatLayout& place, const FasciaState& state) {
    painter.frame(place.headset, state.takenSeat == seat ? kKey : kFrame);
    const SDL_Point at = painter.text(place.title, pc::format("MONITOR %d  ", seat + 1), kBright);
    if (state.takenSeat == seat) painter.text(at, "Esc makes it small again", kKey);
    if (!state.takenSeat) painter.text(at, "click the picture to enlarge it", kKey);
}

void paintAllControls(Painter& painter, SDL_Point at) {
    const int top = at.y + kLineHeight;
    const std::span<const Control> inSeat = kSeatControls;
    painter.text(at, "IN A SEAT", kBright);
    painter.controls({at.x, top}, inSeat.first(kRowsInOverview));
    painter.controls({at.x + kSecondTableX, top}, inSeat.subspan(kRowsInOverview));
    painter.text({at.x + kGamepadTableX, at.y}, "GAMEPAD", kBright);
    painter.controls({at.x + kGamepadTableX, top}, kGamepadControls);
    const int bottom = top + (kRowsInOverview + 1) * kLineHeight;
    painter.text(painter.text({at.x, bottom}, "Alt+Enter ", kKey), "full screen", kPlain);
}

}  // namespace

pc::Image paintFascia(const FasciaState& state, const Profile& profile) {
    const Layout layout = layoutFor(state.takenSeat);
    Painter painter;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (profile.audienceMonitors)
            paintMonitor(painter, seat, layout.seats[seat], state);
        else
            paintSeat(painter, seat, layout.seats[seat], state);
    }

    painter.frame(layout.operatorScreen, kFrame);
    const SDL_Point afterTitle = painter.text(layout.operatorTitle, "OPERATOR  ", kBright);
    if (!state.takenSeat) painter.text(afterTitle, "has the keyboard while no seat is taken", kPlain);
    if (profile.audienceMonitors)
        painter.text(painter.text(layout.controls, "Alt+Enter ", kKey), "full screen", kPlain);
    else if (state.takenSeat)
        painter.controls(layout.controls, kSeatControls);
    else
        paintAllControls(painter, layout.controls);

    SDL_Point at = layout.advice;
    for (const auto line : profile.advice) {
        painter.text(at, line, kAdvice);
        at.y += kLineHeight;
    }
    return std::move(painter.image);
}

}  // namespace cabinet
