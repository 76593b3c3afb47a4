// Moving a file into a card, one workspace at a time.
#pragma once

#include <optional>

#include "pc/file.h"
#include "snd_dma.h"

namespace sndi {

// Holds the PC channel for one transfer.
class PcChannel {
public:
    PcChannel(UINT8 Player, bool prefer16Bit);
    PcChannel(const PcChannel&) = delete;
    ~PcChannel();

    explicit operator bool() const { return first_.has_value(); }
    UINT8 number() const { return second_.value_or(*first_); }

private:
    std::optional<UINT8> first_;
    std::optional<UINT8> second_;  // card 2 keeps off card 1's channel when there is another
};

struct Transferred {
    INT32 error = 0;
    UINT32 bytes = 0;
};

// Sends up to `most` bytes from where the file stands, through a gate channel that is open.
Transferred sendFile(pc::File& file, UINT32 most, const PcChannel& channel, UINT8 Odie, UINT8 Player);

}  // namespace sndi
