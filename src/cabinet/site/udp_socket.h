// A UDP socket of the host, bound to one address.
#pragma once

#include <chrono>
#include <optional>
#include <span>

#include "cabinet/site/site_list.h"

namespace cabinet {

class UdpSocket {
public:
    struct Received {
        Endpoint from;
        std::span<const std::uint8_t> bytes;  // valid until the next receive
    };

    // Port 0 takes any free port. Throws SiteError.
    explicit UdpSocket(Endpoint own);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    Endpoint endpoint() const;

    // Never waits. A datagram that cannot be sent is lost, as any may be.
    void send(Endpoint to, std::span<const std::uint8_t> bytes);
    std::optional<Received> receive(std::chrono::milliseconds longestWait = {});

private:
    int descriptor_;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace cabinet
