// What the switching tests give a player to listen to: a looping sample on their sound card, and the longest
// track of the disc in their drive. Players count from 0.
#pragma once

#include "qrctypes.h"

enum AudioType : UINT32 { TrackAudio = 1, SampleAudio = 2, BothAudio = TrackAudio | SampleAudio };

// The check of the libraries, and the screen's header. False if the test is given up.
bool beginAudioTest();

void initialiseAudio();
void startAudio(UINT32 player, UINT32 audioType);
void stopAudio(UINT32 player, UINT32 audioType);

// Shows the drive's state, follows a change of disc, and starts the track again when it ends.
void soundTestUpdateCD(UINT32 player);
