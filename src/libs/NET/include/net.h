// The pod network. A program joins groups, adds a handler for each type of atom, fills a packet with
// atoms, sends it as one Ethernet frame, and calls NET_ProcessPackets once a frame. Nothing is
// acknowledged. Without a configured card every call does nothing and returns 0.
#pragma once

#include <array>
#include <cstddef>

#include "qrctypes.h"

inline constexpr CHAR NET_VERSION[] = "00.02.29";

enum NetError : INT32 {
    NET_OK = 0,
    NET_ERR_REFUSED = -1,  // not a group address, or too many groups
    NET_ERR_NO_CONFIG_FILE = -3000,
    NET_ERR_NOT_RESET = -3001,
    NET_ERR_BAD_MEMORY = -3002,
    NET_ERR_NO_PACKET = -3003,
    NET_ERR_PACKET_FULL = -3004,
    NET_ERR_INVALID_ATOM = -3005,
    NET_ERR_INVALID_HANDLER = -3006,
    NET_ERR_NOT_JOINED = -3007,
    NET_ERR_NO_DESTINATION = -3008,
    NET_ERR_NO_CARD_CONFIG = -3009,
    NET_ERR_NO_CARD = -3010,
    NET_ERR_BAD_CONFIG = -3011,
    NET_ERR_MAP_WINDOW = -3012,
    NET_ERR_VERSION = -3013,
    NET_ERR_UNRECOGNIZED = -9999,
};

inline constexpr std::size_t NET_ADDRESS_SIZE = 6;
inline constexpr UINT8 NET_BROADCAST[NET_ADDRESS_SIZE] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Where atoms go: a group name such as "KORVA", of which five characters count, or a six-byte address,
// which begins with 0x00, 0x01 or 0xFF. Callers just pass the text or the bytes.
struct NETNAME {
    NETNAME(std::nullptr_t) {}
    NETNAME(const CHAR* group);
    NETNAME(const UINT8* addressOrGroup);

    bool given = false;
    std::array<UINT8, NET_ADDRESS_SIZE> bytes{};
};

// The pointers are valid only during the call. `length` is whatever the sender chose: check it.
using NETHANDLER = void (*)(UINT8* from, UINT8* to, UINT32 length, UINT8* data);

// The caller owns the record, and keeps it in place from NET_CreatePacket until NET_DestroyPacket or NET_Close.
struct NETPACKET {
    NETPACKET* next = nullptr;  // the library's list
    std::array<UINT8, NET_ADDRESS_SIZE> address{};
    UINT8* data = nullptr;  // the library's buffer
    UINT16 offset = 0;      // bytes of atoms in it
};

#pragma pack(push, 1)
struct NETCONFIG {
    INT32 version;
    CHAR versionString[9];
    BOOL debug;
    INT32 ioAddress;  // 0: no card
    INT32 memAddress;
    UINT8 nodeID[NET_ADDRESS_SIZE];  // the card's station address
    INT32 numPacketsReceived;        // the three counters always read 0
    INT32 numPacketsMissed;
    INT32 numBadPackets;
    UINT8 reserved[4];
};
#pragma pack(pop)
static_assert(sizeof(NETCONFIG) == 45);

// Forgets all groups and handlers, reads the [NET] section and starts the card.
INT32 NET_Open(const CHAR* version);
// Destroys the remaining packets and closes the log. The card keeps running.
INT32 NET_Close();
INT32 NET_GetConfig(NETCONFIG* config);

INT32 NET_RegisterAddress(NETNAME group);
INT32 NET_NukeAddress(NETNAME group);
INT32 NET_GenerateMulticastTable();

// An atom goes to the first handler added for its type and destination, or else to the default handler.
INT32 NET_AddAtomHandler(NETNAME destination, UINT8 type, NETHANDLER handler);
INT32 NET_SetDefaultHandler(NETHANDLER handler);

INT32 NET_CreatePacket(NETNAME destination, NETPACKET* packet);
INT32 NET_DestroyPacket(NETPACKET* packet);
// An atom takes `length` + 3 of the packet's 1500 bytes.
INT32 NET_AddToPacket(NETPACKET* packet, UINT8 type, const VOID* data, UINT16 length);
// Sends the packet, if it holds any atom, and empties it.
INT32 NET_SendPacket(NETPACKET* packet);
// Sends even an empty packet, and tries again when the card reports a fault.
INT32 NET_SendPriorityPacket(NETPACKET* packet);
// Calls the handlers for every frame that has arrived.
INT32 NET_ProcessPackets();

// Returns the version as a number, and copies its string into `text` (9 characters) unless that is null.
INT32 NET_GetVer(CHAR* text);
INT32 NET_PrintVersion();
// Null for an unknown code.
const CHAR* NET_GetErrorText(INT32 code);
INT32 NET_PrintError(INT32 code);

INT32 NET_OpenLog();
INT32 NET_CloseLog();
