#include "cabinet/window/player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cabinet {
namespace {

using namespace std::chrono_literals;
using std::numbers::pi;

constexpr double kSteepestLook = 1.35;
// Games take a hand raised beyond 45 degrees to mean walking backwards.
constexpr double kSteepestWalkingHand = 0.75, kHandWalkingBack = 1.0;
constexpr double kFarthestHandTurn = 1.2;
constexpr double kHandReturnRate = 15;  // a second
// Moved alone, the hand goes at this share of the head's pace, which gives a letter of the initials' grid a
// fingertip's travel of the mouse and a quarter of a second of a key.
constexpr double kHandAloneGain = 0.6;
// A wrist turns about this far either way. Games that read the roll as a dial (a ring of letters, a yes or no)
// take about a letter for each 2 degrees of it.
constexpr double kFarthestHandRoll = 1.4;

// Millimetres from the head: a gun held here shows in the lower right of the picture.
constexpr double kHandRight = 70, kHandAhead = 210, kHandBelow = 290;
constexpr double kReachGain = 4;  // by which games stretch the hand's level distance from the head, but not its height

constexpr double kDeepestCrouch = 400;  // millimetres
constexpr double kCrouchSpeed = 2400;   // a second

// However short a click was, the button stays down until a program has had a frame to see it.
constexpr pc::Duration kShortestPress = 50ms;

double stepTowards(double value, double target, double step) { return value + std::clamp(target - value, -step, step); }

}  // namespace

void Player::act(const Intent& intent, double seconds) {
    turn(intent, seconds);
    crouch_ = stepTowards(crouch_, intent.wants(Action::Duck) ? kDeepestCrouch : 0, kCrouchSpeed * seconds);

    double handElevation = head_.elevation + handFromHead_.elevation;
    if (intent.wants(Action::Walk) && !intent.wants(Action::AimHand))
        handElevation = std::min(handElevation, kSteepestWalkingHand);
    if (intent.wants(Action::WalkBack)) handElevation = kHandWalkingBack;
    pose(std::clamp(handElevation, -kSteepestLook, kSteepestLook));

    workButtons(intent);
    pod_.setStick(seat_, std::clamp(intent.stickRight, -1.0f, 1.0f), std::clamp(intent.stickForward, -1.0f, 1.0f));
}

// The hand moved alone reaches as high and as low as a hand can, wherever the head looks. It stays where it was put
// until a shot has been taken from there, and then comes back in front of the head.
void Player::turn(const Intent& intent, double seconds) {
    if (intent.wants(Action::AimHand)) {
        handFromHead_.azimuth += intent.turnLeft * kHandAloneGain;
        handFromHead_.elevation = std::clamp(handFromHead_.elevation + intent.lookUp * kHandAloneGain,
                                             -kSteepestLook - head_.elevation, kSteepestLook - head_.elevation);
        handPlaced_ = true;
        shotFromPlace_ = false;
    } else {
        head_.azimuth += intent.turnLeft;
        head_.elevation = std::clamp(head_.elevation + intent.lookUp, -kSteepestLook, kSteepestLook);
        if (intent.wants(Action::Fire))
            shotFromPlace_ = handPlaced_;
        else if (shotFromPlace_)
            handPlaced_ = shotFromPlace_ = false;
    }
    handRoll_ = std::clamp(handRoll_ + intent.rollRight, -kFarthestHandRoll, kFarthestHandRoll);
    head_.azimuth = std::remainder(head_.azimuth, 2 * pi);
    const double kept = handPlaced_ ? 1 : std::exp(-kHandReturnRate * seconds);
    handFromHead_.azimuth = std::clamp(handFromHead_.azimuth * kept, -kFarthestHandTurn, kFarthestHandTurn);
    handFromHead_.elevation *= kept;
}

// The head turns on the spot, and the hand goes round with it, and up and down with the gaze.
void Player::pose(double handElevation) {
    const auto& [x, y, z, azimuth, elevation, roll] = kHeadAtEase;
    pod_.move(seat_, Sensor::Head, {x, y, z - crouch_, head_.azimuth, head_.elevation, 0});

    const double sine = std::sin(head_.elevation), cosine = std::cos(head_.elevation);
    const double ahead = kHandAhead * cosine + kHandBelow / kReachGain * sine;
    const double above = kHandAhead * kReachGain * sine - kHandBelow * cosine;
    const auto reach = boards::Frame::aboutZ(head_.azimuth).turn({kHandRight, ahead, 0});
    const double handAzimuth = std::remainder(head_.azimuth + handFromHead_.azimuth, 2 * pi);
    pod_.move(seat_, Sensor::Hand,
              {x + reach[0], y + reach[1], z + above - crouch_, handAzimuth, handElevation, handRoll_});
}

void Player::workButtons(const Intent& intent) {
    const std::pair<Seat::Button, bool> buttons[] = {
        {Seat::Button::Trigger, intent.wants(Action::Fire)},
        {Seat::Button::Top, intent.wants(Action::Walk) || intent.wants(Action::WalkBack)},
        {Seat::Button::Start, intent.wants(Action::Start)},
        {Seat::Button::Link, intent.wants(Action::Link)},
    };
    boards::FormatCard& card = pod_.seats[seat_].formatCard;
    const pc::Duration now = pod_.machine.clock.now();
    auto releaseAt = releaseAt_.begin();
    for (const auto& [button, wanted] : buttons) {
        if (wanted) *releaseAt = now + kShortestPress;
        card.setButton(button, now < *releaseAt++);
    }
    if (intent.wants(Action::Coin) && !coinHeld_) card.insertCoin();
    coinHeld_ = intent.wants(Action::Coin);
}

}  // namespace cabinet
