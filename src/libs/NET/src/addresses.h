// How names become Ethernet addresses.
#pragma once

#include <string>

#include "net.h"
#include "pc/bytes.h"
#include "registers/ethernet_card.h"

namespace net {

using reg::ethernet_card::Address;

// 01 followed by the name's first five bytes.
Address groupAddress(const Address& name);

// A name that is already an address stands as it is; any other is a group's.
Address destinationOf(const Address& name);

Address readAddress(pc::ByteReader& reader);
std::string hexadecimal(const Address& address);

}  // namespace net
