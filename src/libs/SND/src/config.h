// The library's live configuration, and where it comes from.
#pragma once

#include "snd.h"

namespace sndi {

inline SNDCONFIG config{};
inline bool ConfigModified = false;  // by the caller, after which the file no longer counts

inline SNDPLAYERCONFIG& playerOf(SNDCONFIG& whole, UINT8 Player) { return Player == 2 ? whole.player2 : whole.player1; }

}  // namespace sndi

inline UINT16 SNDI_portAddress(UINT8 Player) { return sndi::playerOf(sndi::config, Player).basePort; }

VOID SND_DefaultConfig(SNDCONFIG* config);
VOID SND_DefaultPlayerConfig(SNDPLAYERCONFIG* card, UINT8 Player);
INT32 SND_ReadConfig(SNDCONFIG* config);
