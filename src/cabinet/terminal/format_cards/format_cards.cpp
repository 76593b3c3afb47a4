// Linked into a tool, this plugs the two seats' format cards into its machine before it starts.
#include "boards/format/format_card.h"

namespace {

boards::FormatCard seat1Card{pc::machine(), 0x300, 0xC8000};
boards::FormatCard seat2Card{pc::machine(), 0x308, 0xC8800};

}  // namespace
