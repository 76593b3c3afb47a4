#include "pc/ports.h"
#include "registers/format_card.h"
#include "snd_driver.h"

VOID SNDI_DBG_Loud(UINT16 basePort) {
    using namespace reg::format_card;
    constexpr UINT8 kSettings[][2] = {
        {HeadsetMaster, kHeadsetMasterMax},
        {ExternalMaster, kExternalMasterMax},
        {Fx, kSourceMax},
        {Aux2, kSourceMax},
        {Cd, kSourceMax},
        {Aux1, kSourceMax},
        {HeadsetBus, kSourceToExternal | kSourceMax},
    };
    pc::out8(basePort + HeadsetMode, kHeadsetMono);
    for (const auto& [number, value] : kSettings) {
        pc::out8(basePort + Mixer, number);
        pc::out8(basePort + Mixer, value);
    }
}
