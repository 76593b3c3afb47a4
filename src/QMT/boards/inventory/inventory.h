// The screens of the hardware menu, each until ESC. They show what the libraries' configuration records hold,
// whether or not a library has opened, and change nothing.
#pragma once

void allHardware();
void trackerHardware();
void formatHardware();
void graphicsHardware();
void displayNetworkHardware();
void displaySoundHardware();
