#include "games/VK7/program/debug_keys.h"

#include <algorithm>

#include "exp.h"
#include "games/VK7/core/angles.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/flic.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/shell/keys.h"
#include "pc/console.h"
#include "pix.h"

namespace vk7 {
namespace {

constexpr int kTestCard = 1;
constexpr int kSteerableRows = 3;
constexpr float kTurnRate = 15.7f;  // radians a second, for one pass
constexpr float kHandLiftStep = 1;
constexpr float kHandScaleStep = 0.1f;
constexpr float kLightStep = 0.01f;
constexpr float kFlicIntervalStep = 0.01f;  // also the shortest

int debugPlayer = 0;
int debugSound = 0;

void stepSound(int step) {
    debugSound = std::clamp(debugSound + step, 0, kSoundNumbers - 1);
    pc::print("Sound number %d   \r", debugSound);
}

void endGameNow() {
    const int slot = isSharedGame() || EXP_GetCurrentPlayer() == maskOfSeat(0) ? 0 : 1;
    if (game_mode[slot] == GameMode::Play) gameTimeLeft[slot] = 0;
}

void toggleSoakTest() {
    autoPlay = !autoPlay;
    pc::write(autoPlay ? "\nSoakTest on\n" : "\nSoakTest off\n");
}

void steerNextPlayer() {
    debugPlayer = (debugPlayer + 1) % kSteerableRows;
    pc::print("Player %d is now under control\n", debugPlayer);
}

void drive(float throttle) {
    players[debugPlayer].throttle = throttle;
    handRec[debugPlayer].az = players[debugPlayer].heading;
}

void turn(float rate) {
    float& heading = players[debugPlayer].heading;
    heading = ANGLE_wrap(heading + frameTime * rate);
    handRec[debugPlayer].az = heading;
}

void printOpponent() {
    constexpr int kRow = 1;
    const PLAYERREC& opponent = players[kRow];
    pc::print("CCPstate = %d \n", games::numberOf(opponent.CCPstate));
    pc::print("CCP anim state = %d \n", games::numberOf(opponent.state));
    pc::print("CCP zone  = %d \n", playerZone[kRow]);
    pc::print("CCP aim vector = %lf %lf %lf \n", ccpTarget[kRow].x, ccpTarget[kRow].y, ccpTarget[kRow].z);
    if (opponent.onSpecial) pc::print("CCP is colliding\n");
}

void liftHand(float step) {
    handLift += step;
    pc::print("Hand height %lf \n", handLift);
}

void scaleHand(float step) {
    handScale += step;
    pc::print("Hand pos %lf \n", handScale);
}

void shiftLightToAmbient(float step) {
    mainLight.ambInt += step;
    mainLight.dirInt -= step;
    pc::print("Ambient = %lf   \n", mainLight.ambInt);
    pc::print("Direct \t= %lf   \n", mainLight.dirInt);
    if (mainLight.ambInt < 0 || mainLight.ambInt > 1) {
        mainLight.ambInt = std::clamp(mainLight.ambInt, 0.0f, 1.0f);
        mainLight.dirInt = 1 - mainLight.ambInt;
    }
    mainLight.update = PIX_UPDATE_ALL;
    PIX_SetLightSource(PIX_LIGHT1, &mainLight);
}

void stepFlicInterval(float step) {
    flicInterval = std::max(kFlicIntervalStep, flicInterval + step);
    pc::print("flicSpeed = %lf fps                 \n", 1 / flicInterval);
}

void printVolumes() {
    constexpr std::string_view kPadding[] = {"  \t\t", " \t\t",   "  \t",     "  \t",     "\t\t  \t",
                                             "\t  \t", "\t  \t",  "\t\t  \t", "\t\t  \t", "\t\t  \t",
                                             "\t\t\t", " \t  \t", " \t  \t"};
    Volume volume = Volume::Step;
    for (const std::string_view padding : kPadding) {
        pc::print("%s%s= %d\n", kVolumeNames[volume], padding, volumes[volume]);
        volume = games::nth(volume, 1);
    }
}

void visitMonitor() {
    PIX_RunDebugger();
    TIME_resume();
}

constexpr KeyCommand kSoundTestKeys[] = {
    {"A", [] { stepSound(1); }},
    {"Z", [] { stepSound(-1); }},
    {"P", [] { SOUND_play_2d(kTestCard, static_cast<Sound>(debugSound), kAnyChannel, kFullVolume); }},
    {"O", [] { SOUND_stop_all(kTestCard); }},
    {"5", [] { soundTest = false; }},
};

constexpr KeyCommand kGameKeys[] = {
    {"0", togglePause},
    {"t", [] { trackingOn = !trackingOn; }},
    {"#", toggleSoakTest},
    {"gG", [] { pc::print("Games played = %d   \n", gamesPlayed); }},
    {"S", steerNextPlayer},
    {"A", [] { drive(1); }},
    {"Z", [] { drive(-1); }},
    {"O", [] { turn(kTurnRate); }},
    {"P", [] { turn(-kTurnRate); }},
    {"X", [] { gauge[0] = 0; }},
    {"1", printOpponent},
    {"6", [] { liftHand(kHandLiftStep); }},
    {"7", [] { liftHand(-kHandLiftStep); }},
    {"8", [] { scaleHand(kHandScaleStep); }},
    {"9", [] { scaleHand(-kHandScaleStep); }},
    {"L", [] { shiftLightToAmbient(kLightStep); }},
    {"l", [] { shiftLightToAmbient(-kLightStep); }},
    {"[", [] { stepFieldOfView(-1); }},
    {"]", [] { stepFieldOfView(1); }},
    {"+=", [] { stepFlicInterval(-kFlicIntervalStep); }},
    {"-_", [] { stepFlicInterval(kFlicIntervalStep); }},
    {"V", printVolumes},
    {"M", visitMonitor},
};

}  // namespace

void DEBUG_key() {
    const QrcKeyCode key = takeKey();
    if (key == F8) return endGameNow();
    if (soundTest && obey(key, kSoundTestKeys)) return;
    obey(key, kGameKeys);
}

}  // namespace vk7
