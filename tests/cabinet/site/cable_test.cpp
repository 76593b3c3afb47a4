#include "cabinet/site/cable.h"

#include <gmock/gmock.h>

#include <thread>

#include "cabinet/site/udp_socket.h"
#include "net.h"
#include "tests/support/site_list.h"
#include "tests/support/test_pc.h"

using namespace cabinet;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> heard;

// A datagram with one broadcast frame of 60 bytes, whose one atom holds the letter.
std::string datagram(char kind, char letter) {
    std::string frame = std::string(6, '\xFF') + "sender\0\0\x04\0\x01\x01\0"s + letter;
    frame.resize(60);
    return "PODN"s + kind + "\0\0\0\0\x01\0\0\0\0\0\x3C\0"s + frame;
}

// This process is node 1, and the test plays node 2 by hand.
struct FirstOfTwo : testing::Test {
    FirstOfTwo() {
        heard.clear();
        pc.write("c:\\config.qrc", "[NET] io_address 0x280 mem_address 0xD0000");
        NET_Open(NET_VERSION);
        NET_SetDefaultHandler(
            [](UINT8*, UINT8*, UINT32 length, UINT8* data) { heard.emplace_back(data, data + length); });
    }

    void sendFromPeer(const std::string& bytes) { peer.send(pods[0], pc::bytesOf(bytes)); }

    void runUntilHeard() {
        for (int tries = 0; tries < 5000 && heard.empty(); ++tries) {
            pc.clock.spend(1ms);
            NET_ProcessPackets();
            std::this_thread::sleep_for(100us);
        }
    }

    // Every truncation of a good datagram, one too long, noise behind a good signature, and a stranger's good one.
    void sendRubbish(char kind) {
        const std::string good = datagram(kind, 'x');
        for (std::size_t size = 0; size < good.size(); ++size) sendFromPeer(good.substr(0, size));
        sendFromPeer(good + '\0');
        std::mt19937 random;
        for (int count = 0; count < 60; ++count) {
            std::string noise = good.substr(0, random() % 16);
            for (int size = random() % 200; size > 0; --size) noise += static_cast<char>(random());
            sendFromPeer(noise);
        }
        UdpSocket({pods[0].address, 0}).send(pods[0], pc::bytesOf(good));
    }

    test::Pc pc;
    boards::EthernetCard card{pc};
    const std::string list = test::freeSiteList(2);
    const std::vector<Endpoint> pods = parseSiteList(list);
    UdpSocket peer{pods[1]};
};

TEST_F(FirstOfTwo, AFreeRunningPodSendsAtOnceAndTakesOnlySoundDatagramsOfListedPeers) {
    const Cable cable(pc.clock, card, {list, 1, Pace::FreeRunning});
    NETPACKET packet;
    NET_CreatePacket(NET_BROADCAST, &packet);
    NET_SendPriorityPacket(&packet);
    NET_DestroyPacket(&packet);
    const auto received = peer.receive(5s);
    ASSERT_TRUE(received);
    EXPECT_EQ(pc::charactersOf(received->bytes).substr(0, 23), datagram(0, 'x').substr(0, 23));

    sendRubbish(0);
    sendFromPeer(datagram(0, 'y'));
    runUntilHeard();
    EXPECT_THAT(heard, ElementsAre("y"));
}

TEST_F(FirstOfTwo, APodInStepIgnoresRubbishAndRepeatsAndHearsALastStep) {
    std::vector<std::string> reports;
    const Cable cable(pc.clock, card, {list, 1, Pace::InStep, 5s, [&](const auto& text) { reports.push_back(text); }});
    sendRubbish(1);
    sendFromPeer(datagram(2, 'y'));
    sendFromPeer(datagram(2, 'y'));
    pc.clock.spend(1s);
    NET_ProcessPackets();
    EXPECT_THAT(heard, ElementsAre("y"));
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(FirstOfTwo, APodThatNeverComesIsNamedOnce) {
    std::vector<std::string> reports;
    const Cable cable(pc.clock, card,
                      {list, 1, Pace::InStep, 100ms, [&](const auto& text) { reports.push_back(text); }});
    pc.clock.spend(1s);
    EXPECT_THAT(reports, ElementsAre("node 2 (" + pods[1].text() + ") never came; going on without it"));
}

TEST_F(FirstOfTwo, ABadListANodeOutsideItOrAPortInUseIsExplained) {
    const std::pair<Site, std::string> cases[] = {
        {{"7001,,7002"}, "\"\" is not [HOST:]PORT"},
        {{"7001,70000"}, "\"70000\" is not"},
        {{"7001x"}, "\"7001x\" is not"},
        {{":7001"}, "\":7001\" is not"},
        {{"0.0.0.0:7001"}, "not the address of one machine"},
        {{"7001,127.0.0.1:7001"}, "listed twice"},
        {{list, 3}, "--node: 3 is not between 1 and 2"},
        {{"", 0}, "--node: 0"},
        {{list, 2}, "cannot listen on " + pods[1].text() + ": Address already in use"},
    };
    for (const auto& [site, message] : cases) {
        const auto connect = [&, &site = site] { const Cable cable(pc.clock, card, site); };
        EXPECT_THAT(connect, testing::ThrowsMessage<SiteError>(HasSubstr(message)));
    }
}

}  // namespace
