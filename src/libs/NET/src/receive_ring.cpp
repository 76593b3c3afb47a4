#include <algorithm>

#include "adapter.h"
#include "addresses.h"
#include "handlers.h"
#include "log.h"
#include "pc/console.h"

namespace net {
namespace {

using namespace reg::ethernet_card;

constexpr char kSeparator[] = "--------------------------------------------------------------\n";

struct RingHeader {
    UINT8 status;
    UINT8 nextPage;
    UINT16 byteCount;  // of the frame and this header
    Address destination;
    Address source;
};

bool inRing(const Adapter_Struc& adapter, unsigned page) {
    return page >= adapter.StartBuffer && page < adapter.LastBuffer;
}

UINT8 wrapped(const Adapter_Struc& adapter, unsigned page) {
    return inRing(adapter, page) ? page : adapter.StartBuffer;
}

unsigned pagesBetween(const Adapter_Struc& adapter, unsigned from, unsigned to) {
    const unsigned ringPages = adapter.LastBuffer - adapter.StartBuffer;
    return (to + ringPages - from) % ringPages;
}

// Gives the controller back all the pages before `page`, and returns the new boundary.
UINT8 releaseUpTo(const Adapter_Struc& adapter, UINT8 page) {
    const UINT8 boundary = (page == adapter.StartBuffer ? adapter.LastBuffer : page) - 1;
    adapter.ports().out(Bnry, boundary);
    return boundary;
}

UINT8 readCurrentPage(const Adapter_Struc& adapter) {
    const CardPorts card = adapter.ports();
    card.out(Cr, Page1 | NoRemoteDma);
    const UINT8 current = card.in(Curr);
    card.out(Cr, Page0 | NoRemoteDma);
    return wrapped(adapter, current);
}

pc::Bytes readRing(const Adapter_Struc& adapter, UINT32 offset, std::size_t count) {
    pc::Bytes bytes(count);
    const std::size_t beforeEnd = std::min<std::size_t>(count, adapter.LastBuffer * kPageBytes - offset);
    readWindow(offset, adapter.selector, std::span(bytes).first(beforeEnd));
    readWindow(adapter.StartBuffer * kPageBytes, adapter.selector, std::span(bytes).subspan(beforeEnd));
    return bytes;
}

RingHeader readHeader(const Adapter_Struc& adapter, UINT8 page) {
    const pc::Bytes bytes = readRing(adapter, page * kPageBytes, kRingHeaderBytes + 2 * sizeof(Address));
    pc::ByteReader reader(bytes);
    const RingHeader header{reader.u8(), reader.u8(), reader.u16(), readAddress(reader), readAddress(reader)};
    NETI_LogIt(kSeparator);
    NETI_LogIt("Packet start 0x%x:0x%x    ", adapter.selector, page * kPageBytes);
    NETI_LogIt("Size 0x%03x    Next 0x%02x    ", header.byteCount, header.nextPage);
    NETI_LogIt("Status 0x%02x\n", header.status);
    NETI_LogIt("Sent to : %s ", hexadecimal(header.destination));
    NETI_LogIt("Sent from : %s\n", hexadecimal(header.source));
    NETI_LogIt(kSeparator);
    return header;
}

// The pages that the frame at `page` takes up; 0 unless it ends within what the controller has written.
unsigned pagesOfFrame(const Adapter_Struc& adapter, UINT8 page, const RingHeader& header) {
    if (header.nextPage < adapter.StartBuffer || header.nextPage > adapter.LastBuffer) return 0;
    const unsigned pages = pagesBetween(adapter, page, header.nextPage);
    return pages <= pagesBetween(adapter, page, adapter.Current) ? pages : 0;
}

// Returns the page of the frame that follows.
UINT8 takeFrame(const Adapter_Struc& adapter, UINT8 page) {
    const RingHeader header = readHeader(adapter, page);
    const unsigned pages = pagesOfFrame(adapter, page, header);
    if (pages == 0) {
        pc::print("Boundary updated to 0x%x because of bad NextPointer\n", releaseUpTo(adapter, adapter.Current));
        return adapter.Current;
    }
    if (header.byteCount >= kRingHeaderBytes && header.byteCount <= pages * kPageBytes) {
        pc::Bytes Buffer = readRing(adapter, page * kPageBytes + kRingHeaderBytes, header.byteCount - kRingHeaderBytes);
        dispatchFrame(Buffer);
    }
    const UINT8 next = wrapped(adapter, header.nextPage);
    NETI_LogIt("Boundary updated to 0x%x\n", releaseUpTo(adapter, next));
    return next;
}

}  // namespace

// The status is cleared before the current page is read, so a frame that arrives later sets it again.
void NETI_CardHandleReceive(Adapter_Struc& adapter) {
    NETI_LogIt("Handling Receive\n");
    const CardPorts card = adapter.ports();
    card.out(Isr, FrameReceived);
    adapter.Current = readCurrentPage(adapter);

    int frames = 0;
    for (UINT8 page = wrapped(adapter, card.in(Bnry) + 1); page != adapter.Current; ++frames) {
        page = takeFrame(adapter, page);
    }
    NETI_LogIt("Current restarts at 0x%x, Boundary at 0x%x\n", adapter.Current, card.in(Bnry));
    NETI_LogIt("received %d packets\n", frames);
}

}  // namespace net
