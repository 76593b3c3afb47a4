#include "cabinet/site/udp_socket.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cabinet {
namespace {

constexpr std::size_t kLongestDatagram = 65536;

sockaddr_in toHost(Endpoint endpoint) {
    return {.sin_family = AF_INET, .sin_port = htons(endpoint.port), .sin_addr = {htonl(endpoint.address)}};
}

Endpoint fromHost(const sockaddr_in& address) { return {ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)}; }

sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

}  // namespace

UdpSocket::UdpSocket(Endpoint own)
    : descriptor_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)), buffer_(kLongestDatagram) {
    sockaddr_in address = toHost(own);
    if (descriptor_ >= 0 && bind(descriptor_, generic(address), sizeof address) == 0) return;
    const std::string reason = std::strerror(errno);
    if (descriptor_ >= 0) close(descriptor_);
    throw SiteError("--site: cannot listen on " + own.text() + ": " + reason);
}

UdpSocket::~UdpSocket() { close(descriptor_); }

Endpoint UdpSocket::endpoint() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(descriptor_, generic(address), &size);
    return fromHost(address);
}

void UdpSocket::send(Endpoint to, std::span<const std::uint8_t> bytes) {
    sockaddr_in address = toHost(to);
    sendto(descriptor_, bytes.data(), bytes.size(), 0, generic(address), sizeof address);
}

std::optional<UdpSocket::Received> UdpSocket::receive(std::chrono::milliseconds longestWait) {
    pollfd readable{.fd = descriptor_, .events = POLLIN};
    if (longestWait.count() > 0 && poll(&readable, 1, static_cast<int>(longestWait.count())) <= 0) return std::nullopt;
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const ssize_t count = recvfrom(descriptor_, buffer_.data(), buffer_.size(), 0, generic(address), &size);
    if (count < 0) return std::nullopt;
    return Received{fromHost(address), std::span(buffer_).first(static_cast<std::size_t>(count))};
}

}  // namespace cabinet
