// The test program on the network. Every machine that runs it answers the others' requests from whatever
// screen it shows; the answers go to the machine that asked.
#pragma once

#include <array>
#include <span>
#include <string>

#include "net.h"

using NodeAddress = std::array<UINT8, NET_ADDRESS_SIZE>;

enum QmtAtom : UINT8 {
    WhoAtom = 1,
    WhoReplyAtom = 2,
    EchoAtom = 3,
    EchoReplyAtom = 4,
    BlockRequestAtom = 5,
    BlockAtom = 6,
};

// Of an echo and of its reply.
struct NETCHAR {
    NodeAddress address;
    CHAR c;
};
static_assert(sizeof(NETCHAR) == 7);

// Each goes to all other machines.
void sendWho();
void sendEcho(CHAR c);
void sendBlockRequest(std::span<const UINT8> block);

void listenForReplies(QmtAtom type, NETHANDLER handler);
void processPacketsFor(FLOAT64 seconds);

NodeAddress nodeAt(const UINT8* address);
std::string address2String(const NodeAddress& address);
