// What carries a cable's frames to the other pods' processes, and theirs to this one.
#pragma once

#include <functional>

#include "pc/bytes.h"

namespace cabinet {

class Link {
public:
    using Receiver = std::function<void(pc::Bytes frame)>;

    virtual ~Link() = default;
    virtual void send(pc::ByteSpan frame) = 0;
};

}  // namespace cabinet
