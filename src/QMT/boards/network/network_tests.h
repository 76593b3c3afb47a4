// The screens of the network menu, each until ESC.
#pragma once

#include <string_view>

#include "qrctypes.h"

inline constexpr std::string_view kNetworkMenuTitle = "NETWORK TEST MENU";

void displayNetworkedMachines();
void echoTest();
void networkTest();

// Judges a test block, and marks its sender's row.
void RX_Server(UINT8* from, UINT8* to, UINT32 length, UINT8* data);
