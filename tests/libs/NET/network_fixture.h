// A PC with an Ethernet card whose cable ends in the test.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "boards/ethernet/ethernet_card.h"
#include "net.h"
#include "tests/support/test_pc.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline const std::string kSection = "[NET]\nio_address 0x280\nmem_address 0xD0000\nirq 5\n";
inline const std::string kOwnAddress = "\x00\x00\xC0\x50\x07\x00"s;
inline const std::string kPeerAddress = "\x00\x00\xC0\x50\x09\x00"s;
inline const std::string kEveryone(6, '\xFF');

inline std::string word(std::size_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }
inline std::string atom(char type, const std::string& data) { return type + word(data.size()) + data; }

inline std::string frame(const std::string& to, const std::string& atoms) {
    std::string bytes = to + kPeerAddress + word(0) + word(atoms.size()) + atoms;
    bytes.resize(std::max<std::size_t>(bytes.size(), 60), '\x01');
    return bytes;
}

// What the handlers have been given, each entry led by its handler's tag.
inline std::vector<std::string> heard;

template <char Tag>
void record(UINT8*, UINT8*, UINT32 length, UINT8* data) {
    heard.push_back(Tag + std::string(data, data + length));
}

struct Network : testing::Test {
    Network() {
        heard.clear();
        card.onFrameSent = [this](pc::ByteSpan bytes) { sent.emplace_back(pc::charactersOf(bytes)); };
        EXPECT_EQ(open(kSection), 0);
    }
    ~Network() override { NET_Close(); }

    INT32 open(const std::string& configuration) {
        pc.write("c:\\config.qrc", configuration);
        return NET_Open("00.02.29");
    }

    void arrive(const std::string& bytes) { card.receive(pc::bytesOf(bytes)); }

    std::vector<std::string> process() {
        EXPECT_EQ(NET_ProcessPackets(), 0);
        return std::exchange(heard, {});
    }

    test::Pc pc;
    boards::EthernetCard card{pc, 7};
    std::vector<std::string> sent;
    NETPACKET packet;
};
