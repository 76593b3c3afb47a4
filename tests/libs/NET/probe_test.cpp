// The driver knows more models of the card than the one that a pod is fitted with. Here each is just
// its registers.
#include <map>
#include <numeric>

#include "network_fixture.h"

namespace {

using Ports = std::map<int, std::uint8_t>;

struct Variant {
    const char* name;
    std::uint8_t idByte;
    Ports registers;  // those that keep what is written, with their first values
    Ports eeprom;     // shown in place of the ROM after a recall
    Ports alternate;  // the same, while the alternate registers are selected
    const char* found;
    const char* written;
    std::uint8_t makerByte = 0xC0;
};

class VariantCard final : public pc::PortDevice {
public:
    explicit VariantCard(Variant variant) : variant_(std::move(variant)) {
        rom_ = {0, 0, variant_.makerByte, 1, 2, 3, variant_.idByte};
        rom_[7] = 0xFF - std::accumulate(rom_.begin(), rom_.end(), 0);
    }

    std::uint8_t in8(std::uint16_t port) override {
        if (variant_.registers.contains(port)) return variant_.registers[port];
        if (recalled_ && variant_.eeprom.contains(port)) return variant_.eeprom[port];
        if (variant_.alternate.contains(port) && (variant_.registers[4] & 0x80)) return variant_.alternate[port];
        return port < 16 ? rom_[port % 8] : 0;
    }

    void out8(std::uint16_t port, std::uint8_t value) override {
        if (port == 1 && (value & 0x10)) recalled_ = value & 0x02;
        if (variant_.registers.contains(port)) variant_.registers[port] = port == 1 ? value & ~0x10 : value;
    }

private:
    Variant variant_;
    std::array<std::uint8_t, 8> rom_;
    bool recalled_ = false;
};

TEST(Probe, ReadsEachModelsSettingsAndKeepsTheRingInsideTheWindow) {
    const Variant variants[] = {
        {"plain 8-bit",
         0x03,
         {},
         {},
         {},
         "Irq 0x5, RamBase 0xd0000, RamSize 0x8, RamUsable 0x8",
         "Output 0x20 to 0x292"},
        {"32 KB", 0x45, {}, {}, {}, "RamSize 0x20, RamUsable 0x10", "Output 0x40 to 0x292"},
        {"another maker's", 0x45, {}, {}, {}, "RamSize 0x8, RamUsable 0x8", "Output 0x20 to 0x292", 0x77},
        {"interface chip",
         0x05,
         {{0, 0x26}, {1, 0}, {4, 0x60}, {7, 0}},
         {},
         {},
         "Irq 0x7, RamBase 0xcc000, RamSize 0x8",
         "Port: 0x280  Value 0x66"},
        {"16-bit with EEPROM",
         0x07,
         {{0, 0x2C}, {1, 1}, {4, 0x40}, {5, 1}, {7, 0}},
         {{8, 0x0E}},
         {},
         "Irq 0x5, RamBase 0xd8000, RamSize 0x40, RamUsable 0x10",
         "Port: 0x285  Value 0x41"},
        {"585",
         0x07,
         {{1, 0}, {4, 0}, {6, 0}, {7, 0}, {24, 0}},
         {{8, 0x1A}},
         {{11, 0x24}, {13, 5}},
         "Irq 0xa, RamBase 0xc8000, RamSize 0x10",
         "Port: 0x286  Value 0x01"},
    };
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        test::Pc pc;
        VariantCard card(variant);
        const pc::Claim ports = pc.ports.claim(0x280, 32, card);
        pc.write("c:\\config.qrc", kSection);
        pc.setEnvironment("qrclog", "NET");
        EXPECT_EQ(NET_Open(NET_VERSION), 0);
        NETCONFIG config;
        NET_GetConfig(&config);
        NET_Close();
        EXPECT_THAT(config.nodeID, ElementsAre(0, 0, variant.makerByte, 1, 2, 3));
        EXPECT_THAT(pc.read("net.log"), testing::AllOf(HasSubstr(variant.found), HasSubstr(variant.written)));
    }
}

TEST(Probe, ACardThatDiesHangsNeitherSendingNorPolling) {
    test::Pc pc;
    pc.write("c:\\config.qrc", kSection);
    NETPACKET packet;
    {
        const boards::EthernetCard card(pc);
        ASSERT_EQ(NET_Open(NET_VERSION), 0);
    }
    NET_CreatePacket("G", &packet);
    EXPECT_EQ(NET_SendPriorityPacket(&packet), -3010);
    EXPECT_EQ(NET_ProcessPackets(), 0);
    NET_Close();

    NETCONFIG config;
    EXPECT_EQ(NET_Open(NET_VERSION), -3010);
    NET_GetConfig(&config);
    EXPECT_EQ(INT32{config.ioAddress}, 0);
}

}  // namespace
