// Linked into a tool, this plugs the two seats' format cards into its machine before it starts.
#include "boards/format/format_card.h"

namespace {

using boards::FormatCard;

FormatCard seat1Card{pc::machine(), FormatCard::kSeatPorts[0], FormatCard::kSeatWindows[0]};
FormatCard seat2Card{pc::machine(), FormatCard::kSeatPorts[1], FormatCard::kSeatWindows[1]};

}  // namespace
