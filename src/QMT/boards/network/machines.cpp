#include <algorithm>
#include <vector>

#include "QMT/boards/network/link.h"
#include "QMT/boards/network/network_tests.h"
#include "QMT/boards/network/test_block.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"

namespace {

constexpr std::size_t kMostMachines = 50;
constexpr FLOAT64 kWhoSeconds = 2.0;
constexpr FLOAT64 kBlockSeconds = 5.0;
constexpr INT32 kAddressX = 104, kVerdictX = 560;

// The machines that answered the last who request.
std::vector<NodeAddress> netAddress;

constexpr INT32 rowY(std::size_t row) { return 80 + 32 * row; }

void RX_WhoData(UINT8* from, UINT8*, UINT32, UINT8*) {
    if (netAddress.size() < kMostMachines) netAddress.push_back(nodeAt(from));
}

void findMachines() {
    listenForReplies(WhoReplyAtom, RX_WhoData);
    netAddress.clear();
    sendWho();
    processPacketsFor(kWhoSeconds);
}

void listMachines(INT32 x) {
    for (std::size_t row = 0; row < netAddress.size(); ++row)
        SCR_PrintAt(x, rowY(row), ink::kText, "%s", address2String(netAddress[row]));
}

// One request serves all machines. The verdicts go first, so that one that has fallen silent keeps no PASS.
void passBlockRound(const NETBLOCK& block) {
    for (std::size_t row = 0; row < netAddress.size(); ++row) {
        const bool last = row + 1 == netAddress.size();
        SCR_PrintAt(kAddressX, rowY(row), last ? ink::kLabel : ink::kText, "%s", address2String(netAddress[row]));
        SCR_PrintAt(kVerdictX, rowY(row), ink::kText, "    ");
    }
    if (!netAddress.empty()) sendBlockRequest(block);
    processPacketsFor(kBlockSeconds);
}

}  // namespace

void RX_Server(UINT8* from, UINT8*, UINT32 length, UINT8* data) {
    const auto sender = std::find(netAddress.rbegin(), netAddress.rend(), nodeAt(from));
    if (sender == netAddress.rend()) return SCR_PrintAt(kCentred, 320, ink::kBad, "Cannot locate the sending PC");
    const bool intact = isIntactBlock({data, length});
    SCR_PrintAt(kVerdictX, rowY(netAddress.rend() - sender - 1), intact ? ink::kGood : ink::kBad, "%s",
                intact ? "PASS" : "FAIL");
}

void displayNetworkedMachines() {
    setupScreen("NET WHO");
    findMachines();
    SCR_PrintAt(32, 48, ink::kText, "%ld machines on network", netAddress.size());
    listMachines(32);
    awaitEscape();
}

void networkTest() {
    setupScreen(kNetworkMenuTitle);
    SCR_PrintAt(kCentred, 32, ink::kHeading, "Attempting to contact other systems connected to the network");
    listenForReplies(BlockAtom, RX_Server);
    findMachines();
    SCR_PrintAt(32, 48, ink::kText, "Detected %ld machines on network", netAddress.size());
    listMachines(kAddressX);
    SCR_PrintAt(kCentred, 352, ink::kHeading, "Press any key to continue the test");
    awaitKey();

    setupScreen(kNetworkMenuTitle);
    SCR_PrintAt(kCentred, 32, ink::kHeading, "Now writing to each address shown below in the list ");
    const NETBLOCK block = makeTestBlock();
    do {
        passBlockRound(block);
    } while (pollKey() != ESC);
}
