#include "cabinet/site/site_list.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <algorithm>
#include <charconv>

namespace cabinet {
namespace {

[[noreturn]] void refuse(std::string_view entry, std::string_view reason) {
    throw SiteError("--site: \"" + std::string(entry) + "\" " + std::string(reason));
}

std::uint32_t resolve(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) refuse(host, "is not a known host");
    const std::uint32_t address = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    if (address == INADDR_ANY) refuse(host, "is not the address of one machine");
    return address;
}

Endpoint parseEntry(std::string_view entry) {
    const std::size_t colon = entry.find(':');
    const bool hasHost = colon != std::string_view::npos;
    const std::string_view digits = hasHost ? entry.substr(colon + 1) : entry;

    std::uint16_t port = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (parsed.ptr != digits.data() + digits.size() || port == 0 || colon == 0) {
        refuse(entry, "is not [HOST:]PORT with a port from 1 to 65535");
    }
    return {hasHost ? resolve(std::string(entry.substr(0, colon))) : INADDR_LOOPBACK, port};
}

}  // namespace

std::string Endpoint::text() const {
    const in_addr raw{htonl(address)};
    char dotted[INET_ADDRSTRLEN];
    return std::string(inet_ntop(AF_INET, &raw, dotted, sizeof dotted)) + ':' + std::to_string(port);
}

std::vector<Endpoint> parseSiteList(std::string_view list) {
    std::vector<Endpoint> pods;
    for (std::size_t start = 0; start <= list.size();) {
        const std::string_view entry = list.substr(start, list.find(',', start) - start);
        const Endpoint pod = parseEntry(entry);
        if (std::ranges::find(pods, pod) != pods.end()) refuse(entry, "is listed twice");
        pods.push_back(pod);
        start += entry.size() + 1;
    }
    return pods;
}

}  // namespace cabinet
