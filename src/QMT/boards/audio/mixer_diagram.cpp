#include "QMT/boards/audio/mixer_diagram.h"

#include "QMT/screen/screen.h"

namespace {

constexpr UINT32 channelMap[] = {CTRL_LEFT, CTRL_RIGHT};

// Across the left side, in the order in which a signal passes them.
constexpr INT32 kNameX = 80;
constexpr INT32 kVolumeX = 128;
constexpr INT32 kForkX = 150;
constexpr INT32 kSwitchX = 162;
constexpr INT32 kMasterVolumeX = 240;
constexpr INT32 kMasterSwitchX = 260;
constexpr INT32 kOutletX = 280;
constexpr INT32 kBoxX = 286;

constexpr INT32 kSwitchLength = 16, kSwitchLift = 7;
constexpr INT32 kVolumeHalfWidth = 16;
constexpr INT32 kBoxHeight = 24;
constexpr INT32 kMidText = SCR_CharY / 2 - 1;

// One of the two ways out: a switch from every signal, the bus that they join, its master and its output.
struct Bus {
    std::string_view name;
    std::string_view output;
    UINT32 destination;
    UINT32 master;
    UINT32 colour;
    INT32 x;
    INT32 branchY;  // from the top of a signal's row
    INT32 masterY;
    INT32 boxY;
};

constexpr Bus kBuses[] = {
    {"GLOAMCAP", "headset", CTRL_TO_GLOAMCAP, CTRL_SIGNAL_GLOAMCAP_MASTER, EXP_GREEN, 196, 0, 160, 48},
    {"EXTERNAL", "speaker", CTRL_TO_EXTERNAL, CTRL_SIGNAL_EXTERNAL_MASTER, EXP_DARK_GREY, 210, 14, 192, 296},
};

constexpr INT32 kLastRow = std::ssize(kMixerSignals) - 1;
constexpr INT32 rowY(INT32 row) { return 64 + 32 * row; }

// Draws one channel, in the positions of the left side.
class Side {
public:
    Side(UINT32 players, UINT32 channel) : players_(players), channel_(channel) {}

    void drawNames() const {
        for (INT32 row = 0; row <= kLastRow; ++row)
            SCR_PrintAt(centredOn(place(kNameX)), rowY(row), ink::kText, "%s", kMixerSignals[row].name);
    }

    void drawCircuit(const Bus& bus) const {
        for (INT32 row = 0; row <= kLastRow; ++row) {
            const INT32 y = rowY(row) + bus.branchY;
            wire(kVolumeX + kVolumeHalfWidth, rowY(row) + kMidText, kForkX, y, bus.colour);
            drawPath(bus, kMixerSignals[row].code, kForkX, kSwitchX, bus.x, y);
        }
        wire(bus.x, rowY(0) + bus.branchY, bus.x, rowY(kLastRow) + bus.branchY, bus.colour);

        const INT32 y = bus.masterY + kMidText, outputY = bus.boxY + kBoxHeight / 2;
        wire(bus.x, y, kMasterVolumeX - kVolumeHalfWidth, y, bus.colour);
        drawPath(bus, bus.master, kMasterVolumeX + kVolumeHalfWidth, kMasterSwitchX, kOutletX, y);
        wire(kOutletX, y, kOutletX, outputY, bus.colour);
        wire(kOutletX, outputY, kBoxX - 1, outputY, bus.colour);
    }

    void drawVolumes(UINT32 highlightedSignal) const {
        const auto draw = [&](UINT32 signal, INT32 x, INT32 y) {
            const UINT32 colour = ink::highlighted(signal == highlightedSignal);
            SCR_PrintAt(centredOn(place(x)), y, colour, "   ");
            SCR_PrintAt(centredOn(place(x)), y, colour, "%ld", control(signal).volume());
        };
        for (INT32 row = 0; row <= kLastRow; ++row) draw(kMixerSignals[row].code, kVolumeX, rowY(row));
        for (const Bus& bus : kBuses) draw(bus.master, kMasterVolumeX, bus.masterY);
    }

private:
    INT32 place(INT32 x) const { return channel_ == CTRL_LEFT ? x : SCR_X - x; }
    MixerControl control(UINT32 signal) const { return {players_, signal, channel_}; }

    void wire(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour) const {
        SCR_ThickLine(place(x1), y1, place(x2), y2, colour);
    }

    // A wire with a switch in it, whose lever is lifted while the signal is cut off.
    void drawPath(const Bus& bus, UINT32 signal, INT32 fromX, INT32 switchX, INT32 toX, INT32 y) const {
        const bool closed = control(signal).goesTo(bus.destination);
        const INT32 contactX = switchX + kSwitchLength;
        wire(switchX, y, contactX, closed ? y - kSwitchLift : y, ink::kErase);
        wire(switchX, y, contactX, closed ? y : y - kSwitchLift, bus.colour);
        wire(fromX, y, switchX, y, bus.colour);
        wire(contactX, y, toX, y, bus.colour);
    }

    UINT32 players_;
    UINT32 channel_;
};

void drawOutput(const Bus& bus) {
    SCR_PrintAt(kCentred, bus.masterY, ink::kText, "%s", bus.name);
    SCR_Rectangle(kBoxX, bus.boxY, SCR_X - kBoxX + 1, bus.boxY + kBoxHeight - 1, bus.colour);
    SCR_PrintAt(kCentred, bus.boxY + (kBoxHeight - SCR_CharY) / 2, bus.colour, "%s", bus.output);
}

}  // namespace

void drawSoundTestScreen(UINT32 draw, UINT32 players, UINT32 signal, UINT32 channels) {
    for (const UINT32 channel : channelMap) {
        const Side side(players, channel);
        if (draw & DrawLabels) side.drawNames();
        if (draw & DrawSwitches) {
            for (const Bus& bus : kBuses) side.drawCircuit(bus);
        }
        if (draw & DrawVolumes) side.drawVolumes(channels & channel ? signal : 0);
    }
    if (draw & DrawLabels) {
        for (const Bus& bus : kBuses) drawOutput(bus);
    }
}
