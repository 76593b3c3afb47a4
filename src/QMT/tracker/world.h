// The tracker world: a room ten metres each way, whose walls are marked with their axes. Each of the first two
// channels looks at it from a player's head sensor, and shows a figure at that player's hand.
#pragma once

#include <span>

#include "QMT/headset/headset_loan.h"
#include "matrix.h"

inline constexpr INT32 kWorldChannels = 2;

struct CHANNEL_DATA {
    UINT32 channelCode;
    UINT32 viewCode;   // also its window's
    UINT32 targModel;  // the slot of the hand's figure
    UINT32 viewSensorCode;
    UINT32 targSensorCode;  // 0 for no hand
};

// Chooses the sensors by the console type. Must come before the world is opened.
void setupChannelData();

INT32 openTrackerWorld();
void closeTrackerWorld();

// The channels of the open world.
std::span<const CHANNEL_DATA> worldChannels();

// Takes a matrix of each kind for each of n channels. TRUE if a new picture was begun.
VBOOL updateTrackerWorld(INT32 n, const QRCMAT* viewMatrices, const QRCMAT* handMatrices);

// Keeps the world open, and the screen's mirror out of its way.
class WorldOnShow {
public:
    WorldOnShow() { openTrackerWorld(); }
    ~WorldOnShow() { closeTrackerWorld(); }

private:
    HeadsetLoan loan_;
};
