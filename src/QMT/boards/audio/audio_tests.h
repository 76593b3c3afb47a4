// "SOUND SWITCHING", the test of a player's way through the mixer: three signals, or the whole of it.
#pragma once

void testBasicAudio();
void testAdvancedAudio();
