// The SpacePad driver. The card is sent a reference frame in place of the world offset; the sensor
// offset's rotation is applied here. Two configured cards at one address are one board with two transmitters.
#pragma once

#include <array>

#include "polling.h"
#include "registers/spacepad.h"
#include "trk.h"

// Opening and closing

INT32 TRKI_SP_Open();
void TRKI_SP_Close();

// Settings that the configuration record has no fields for. They reach the cards at the next open.

template <class Value>
using FilterTable = std::array<Value, reg::spacepad::kFilterEntries>;

void TRKI_SP_InitialiseConfigurationValues();
INT32 TRKI_SP_SetParallelCompensation(UINT32 sensor, FLOAT32 factor);       // 0 to 1
INT32 TRKI_SP_SetPerpendicularCompensation(UINT32 sensor, FLOAT32 factor);  // -1 to 1
INT32 TRKI_SP_SetDCFilterTableVm(UINT32 card, const FilterTable<UINT16>& table);
INT32 TRKI_SP_SetDCFilterTableAlphaMin(UINT32 card, const FilterTable<FLOAT32>& table);
INT32 TRKI_SP_SetDCFilterTableAlphaMax(UINT32 card, const FilterTable<FLOAT32>& table);

// Setting the cards up

void TRKI_SP_SetupFilters(int card);
INT32 TRKI_SP_SetFrequency(UINT32 cards, const TRKCONFIG* config);
INT32 TRKI_SP_SetMetalCompensation(UINT32 sensors);
INT32 TRKI_SP_SetReferenceFrame(UINT32 sensors, const TRKCONFIG* config);

// Records

// The world offset is only kept: the card's reference frame takes its place in the records.
INT32 TRKI_SP_SetWorldOffset(UINT32 sensors, const TRKCONFIG* config);
INT32 TRKI_SP_SetSensorOffset(UINT32 sensors, const TRKCONFIG* config);
// Asks for the first sensor of the mask that has no request pending.
INT32 TRKI_SP_RequestPointRecord(UINT32 sensors);
// For when the cards have been reset, and will not answer them.
void TRKI_SP_ForgetRequests();
// Fills its own sensors' slots of the caller's mask and leaves the others.
INT32 TRKI_SP_GetRawTrackerRecord(UINT32 sensors, TRKREC* records);

// A null source means the identity. Returns the source.
const QRCMAT* TRKI_SetMatrix(const QRCMAT* source, QRCMAT* destination);

// The ports

void TRKI_SP_Reset(UINT32 address);
INT32 TRKI_SP_SendData(UINT32 address, pc::ByteSpan bytes);
trk::Words TRKI_SP_GetData(UINT32 address, std::size_t mostWords);
trk::Words TRKI_SP_GetDataTimed(FLOAT32 seconds, UINT32 address, std::size_t wantedWords);

namespace trk {

// Builds a command:  SpacePadCommand::to(receiver).change(Compensation).word(a).word(b).send(address)
class SpacePadCommand {
public:
    static SpacePadCommand to(int receiver) { return SpacePadCommand().byte(reg::spacepad::ToReceiver + receiver); }

    SpacePadCommand& examine(UINT8 parameter) { return byte(reg::spacepad::Examine).byte(parameter); }
    SpacePadCommand& change(UINT8 parameter) { return byte(reg::spacepad::Change).byte(parameter); }
    SpacePadCommand& byte(UINT8 value) {
        bytes_.u8(value);
        return *this;
    }
    SpacePadCommand& word(UINT16 value) {
        bytes_.u16(value);
        return *this;
    }
    INT32 send(UINT32 address) const { return TRKI_SP_SendData(address, bytes_.bytes()); }

private:
    pc::ByteWriter bytes_{std::endian::big};
};

inline constexpr FLOAT32 kReplySeconds = 1;
inline constexpr FLOAT32 kNoiseSeconds = 20;  // the card listens to each frequency in turn
inline constexpr std::size_t kLongestReply = 200;

}  // namespace trk
