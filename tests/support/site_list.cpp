#include "tests/support/site_list.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace test {

std::string freeSiteList(int pods) {
    constexpr in_addr_t kPrivateLoopback = 0x7F400000;  // 127.64.0.0, with room for any process number
    const in_addr host{htonl(kPrivateLoopback + getpid())};
    std::string list;
    std::vector<int> sockets;  // held until all are chosen, so that no port comes up twice
    for (int pod = 0; pod < pods; ++pod) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = host};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        sockets.push_back(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        if (bind(sockets.back(), generic, size) != 0 || getsockname(sockets.back(), generic, &size) != 0) {
            throw std::runtime_error("no free loopback port");
        }
        list += (pod > 0 ? "," : "") + std::string(inet_ntoa(host)) + ':' + std::to_string(ntohs(address.sin_port));
    }
    for (const int descriptor : sockets) close(descriptor);
    return list;
}

}  // namespace test
