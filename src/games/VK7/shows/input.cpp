#include "games/VK7/shows/input.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/atoms.h"
#include "games/VK7/core/controls.h"
#include "trk.h"

namespace vk7 {
namespace {

struct Sensors {
    UINT32 head, hand;
};
constexpr PerSeat<Sensors> kSensors{{{0x1, 0x2}, {0x4, 0x8}}};
constexpr int kLastTrackedRow = 2;  // the second seat is row 1 or row 2

constexpr float kHeadScale = 1.5f;  // a step in the pod is longer in the arena

constexpr TRKREC kUntrackedHead{.z = 2100};
constexpr TRKREC kUntrackedHand{.x = 300, .y = 400};

PerSeat<CTRLJOYDATA> joyPrev{};

void readSensors(int row) {
    if (row > kLastTrackedRow) return;
    const Sensors& sensors = kSensors[seatOfRow(row)];
    TRK_GetTrackerRecord(sensors.head, &headRec[row]);
    TRK_GetTrackerRecord(sensors.hand, &handRec[row]);
}

void turnHeadIntoArena(int row) {
    TRKREC& head = headRec[row];
    const QRCVEC step = turned((positionOf(head) - headPrev[row]) * kHeadScale, bodyHeading[row]);
    headPrev[row] = positionOf(head);
    walkX[row] = step.x;
    walkY[row] = step.y;
    head.rl = 0;
    head.az = ANGLE_wrap(head.az + bodyHeading[row]);
}

void turnHandIntoArena(int row) {
    const TRKREC& head = headRec[row];
    TRKREC& hand = handRec[row];
    const QRCVEC reach = turned((positionOf(hand) - positionOf(head)) * handScale, bodyHeading[row]);
    hand.x = head.x + reach.x;
    hand.y = head.y + reach.y;
    hand.z += handLift;
    hand.az = ANGLE_wrap(hand.az + bodyHeading[row]);
}

bool isEnteringInitials(int row) { return game_mode[seatOfRow(row)] == GameMode::PostGame; }

void ignoreHeldTrigger(int seat) {
    if (triggerDown(seat) && (joyPrev[seat].buttons & CTRL_JOY_TRIGGER)) {
        joy[seat].buttons = 0;
    } else {
        joyPrev[seat] = joy[seat];
    }
}

}  // namespace

void INPUT_tracker(int row) {
    if (!players[row].human) return;
    if (trackerCards != 0) {
        readSensors(row);
        turnHeadIntoArena(row);
        turnHandIntoArena(row);
    } else {
        headRec[row] = kUntrackedHead;
        handRec[row] = kUntrackedHand;
    }
    if (isEnteringInitials(row)) headRec[row].el = headRec[row].rl = 0;
    sendAtom(TrackersAtom{row, headRec[row], handRec[row]});
}

void INPUT_joystick() {
    for (int seat = 0; seat < kSeats; ++seat) {
        CTRL_GetJoystick(maskOfSeat(seat), CTRL_JOYSTICK3, &joy[seat]);
        if (game_mode[seat] != GameMode::Play) ignoreHeldTrigger(seat);
        sendAtom(ButtonsAtom{seat, joy[seat].buttons});
    }
}

}  // namespace vk7
