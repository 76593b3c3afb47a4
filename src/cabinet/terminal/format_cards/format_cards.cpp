// The two seats' format cards, for a tool that drives them. The terminal's main knows no boards, so that a tool links
// only those it uses; these are made with the program's other statics, and so are in the machine before main runs.
#include "boards/format/format_card.h"

namespace {

using boards::FormatCard;

FormatCard seat1Card{pc::machine(), FormatCard::kSeatPorts[0], FormatCard::kSeatWindows[0]};
FormatCard seat2Card{pc::machine(), FormatCard::kSeatPorts[1], FormatCard::kSeatWindows[1]};

}  // namespace
