// The announcer: short lines in one player's headset while a level is played, each a ducking flat sound on the
// seat's card. A line waits in the seat's small queue while another is heard, and gives way to the last half
// minute's announcements. The end-of-level comment comes from the disc, by score.
#pragma once

#include "qrctypes.h"

namespace plh {

// The lines that the game logic asks for by name; a line n is sound event n - 1.
enum SpeechLine : INT32 {
    LineFollowTheArrows = 11,
    LineFaceYourTarget = 13,
    LineFindTheFinalTarget = 14,
    LineOwnTargetsNotYet = 15,
    LineWelcome = 18,
    LineOnTarget = 19,
    LineHit = 24,
    LineFinalTargetNear = 26,
    LineThirtySeconds = 27,
    LineTenSeconds = 28,
    LineFiveSeconds = 29,
    LineNotTheScenery = 38,
    LineOwnTargetsFirst = 41,
    LineAlreadyShot = 68,
};

void Speak(INT32 seat, INT32 line);
void QueueSpeech(INT32 seat, INT32 line);
INT32 ProcessSpeechQueue(INT32 seat);  // 1 when it took a line from the queue
bool Said(INT32 seat, INT32 line);     // of the lines said once a level
void PlayScoreComment(INT32 score);

}  // namespace plh
