#include <algorithm>
#include <vector>

#include "QMT/boards/network/link.h"
#include "QMT/boards/network/network_tests.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"

namespace {

constexpr std::size_t kMostEchoNodes = 10;
constexpr INT32 kLineLeft = 160, kLineEnd = 560;

// A line of typing, which starts afresh on RETURN or when it is full.
struct TypedLine {
    INT32 y;
    INT32 x = kLineLeft;

    void add(CHAR c) {
        SCR_PrintAt(x, y, ink::kText, "%c", c);
        x += SCR_CharX;
        if (x < kLineEnd && c != RETURN) return;
        x = kLineLeft;
        SCR_FillRectangle(kLineLeft, y, kLineEnd - 1, y + SCR_CharY - 1, ink::kErase);
    }
};

struct ECHONODE {
    NodeAddress address;
    TypedLine line;
};

std::vector<ECHONODE> echoNode;

// Null if the machine is new and there is no room for it.
TypedLine* lineOf(const NodeAddress& address) {
    const auto known = std::ranges::find(echoNode, address, &ECHONODE::address);
    if (known != echoNode.end()) return &known->line;
    if (echoNode.size() == kMostEchoNodes) return nullptr;

    const INT32 y = 192 + 32 * echoNode.size();
    SCR_PrintAt(16, y, ink::kText, "[%s]", address2String(address));
    echoNode.push_back({address, {y}});
    return &echoNode.back().line;
}

void RX_EchoData(UINT8* from, UINT8*, UINT32 length, UINT8* data) {
    if (length < sizeof(NETCHAR)) return;
    if (TypedLine* line = lineOf(nodeAt(from))) line->add(static_cast<CHAR>(data[offsetof(NETCHAR, c)]));
}

}  // namespace

void echoTest() {
    setupScreen("ECHO MODE");
    SCR_PrintAt(40, 80, ink::kLabel, "Send");
    SCR_PrintAt(40, 160, ink::kLabel, "Receive");
    SCR_Line(16, 128, 624, 128, ink::kText);
    listenForReplies(EchoReplyAtom, RX_EchoData);
    echoNode.clear();

    TypedLine sent{.y = 96};
    for (QrcKeyCode key; (key = awaitKey()) != ESC;) {
        sendEcho(static_cast<CHAR>(key));
        sent.add(static_cast<CHAR>(key));
    }
}
