// The announcer: short lines in one player's headset while a level is played, each a ducking flat sound on the
// seat's card. A line waits in the seat's small queue while another is heard, and gives way to the last half
// minute's announcements. The end-of-level comment comes from the disc, by score.
#pragma once

#include "games/PLH/defs/lines.h"
#include "qrctypes.h"

namespace plh {

void Speak(INT32 seat, INT32 line);
void QueueSpeech(INT32 seat, INT32 line);
INT32 ProcessSpeechQueue(INT32 seat);  // 1 when it took a line from the queue
bool Said(INT32 seat, INT32 line);     // of the lines said once a level
void PlayScoreComment(INT32 score);

}  // namespace plh
