// The pods of a site as --site lists them: [HOST:]PORT for each, in node order, between commas.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cabinet {

// A bad list, a bad node number or a port in use. The text is meant for the user.
struct SiteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An IPv4 address and a UDP port, both in host byte order.
struct Endpoint {
    std::uint32_t address = 0;
    std::uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;
    std::string text() const;
};

// Throws SiteError.
std::vector<Endpoint> parseSiteList(std::string_view list);

}  // namespace cabinet
