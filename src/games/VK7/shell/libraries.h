// The steps by which either program opens and closes the platform's libraries. Each has its own order for them.
#pragma once

#include <span>
#include <string_view>

#include "qrctypes.h"

namespace vk7 {

// These two end the program if they fail. The first blanks the frame's own switches among the arguments.
void openExperienceFrame(std::span<char*> arguments);
void openGraphics();

// A failure of any of these is reported and survived.
void openControlBoard();
void openAudio(UINT32 networkMicDestination);  // sets the mixer's routes and the lights, then opens the sound
void openCd(bool wanted);
void openMisc();
bool openNetwork();

// The lower-case letter of a run-line switch such as "/F5", or 0 for any other argument.
char switchLetter(std::string_view argument);

void printTitle(std::string_view title);  // and the credits
void printExitReason(std::string_view reason);

// Each does nothing for a library that was not opened.
void closeExperienceFrame(std::string_view reason);  // that wipes the screen, so a fault's reason is printed again
void closeGraphics();
void closeControlBoard();
void closeCd();
void closeNetwork(void (*releasePacket)() = nullptr);

// The two ways in which a main loop ends.
void exitOnBoardFault();
void exitOnRequest();

}  // namespace vk7
