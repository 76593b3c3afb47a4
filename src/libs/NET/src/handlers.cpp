#include "handlers.h"

#include <algorithm>
#include <vector>

#include "addresses.h"
#include "library.h"
#include "log.h"

namespace net {
namespace {

constexpr std::size_t kAtomTypes = 256;
constexpr std::size_t kBytesCompared = 5;
constexpr std::size_t kTypeFieldBytes = 2;

struct HandlerRec {
    Address address;
    NETHANDLER atom_handler;
};

std::array<std::vector<HandlerRec>, kAtomTypes> HandlerRecords;
NETHANDLER NETI_default_handler = nullptr;

NETHANDLER findHandler(UINT8 type, const Address& destination) {
    const std::vector<HandlerRec>& chain = HandlerRecords[type];
    const auto row = std::ranges::find_if(chain, [&](const HandlerRec& candidate) {
        return std::equal(destination.begin(), destination.begin() + kBytesCompared, candidate.address.begin());
    });
    // Named by type and place in the chain: unlike its address, these are the same in every run.
    NETI_LogIt("\nCalling Function @ 0x%x:0x%x ", type, row - chain.begin());
    return row == chain.end() ? NETI_default_handler : row->atom_handler;
}

// The addresses are copies, so that no handler can change what the next one sees.
void dispatchAtom(Address source, Address destination, UINT8 type, std::span<UINT8> data) {
    LastAtomType = type;
    NETI_LogIt("Atom Type %d, length %d \n", type, data.size());
    if (const NETHANDLER handler = findHandler(type, destination)) {
        handler(source.data(), destination.data(), data.size(), data.data());
    } else {
        ++DodgyAtomCount;
    }
}

}  // namespace

void forgetHandlers() { HandlerRecords = {}; }

void dispatchFrame(std::span<UINT8> frame) {
    pc::ByteReader header(frame);
    Address destination = readAddress(header);
    const Address source = readAddress(header);
    header.skip(kTypeFieldBytes);
    const UINT16 payloadLength = header.u16();
    if (!header.ok()) return;
    if (destination.back() == 1) destination.back() = 0;
    NETI_LogIt("Payload = %d bytes\n", payloadLength);

    const auto payload = frame.subspan(header.position(), std::min<std::size_t>(payloadLength, header.remaining()));
    for (pc::ByteReader atoms(payload); atoms.remaining() > 0;) {
        const UINT8 type = atoms.u8();
        const UINT16 length = atoms.u16();
        const std::size_t start = atoms.position();
        atoms.skip(length);
        if (atoms.ok()) dispatchAtom(source, destination, type, payload.subspan(start, length));
    }
}

}  // namespace net

INT32 NET_AddAtomHandler(NETNAME destination, UINT8 type, NETHANDLER handler) {
    if (!net::CardPresent) return NET_OK;
    if (!handler) return NET_ERR_INVALID_HANDLER;
    if (!destination.given) return NET_ERR_NO_DESTINATION;
    net::HandlerRecords[type].push_back({net::destinationOf(destination.bytes), handler});
    return NET_OK;
}

INT32 NET_SetDefaultHandler(NETHANDLER handler) {
    if (net::CardPresent) net::NETI_default_handler = handler;
    return NET_OK;
}
