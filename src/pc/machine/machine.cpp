#include "pc/machine/machine.h"

#include "pc/bytes.h"
#include "pc/memory.h"
#include "pc/text.h"

namespace pc {
namespace {

constexpr std::string_view kRomDate = "07/25/94";

}  // namespace

Machine::Machine()
    : romClaim_(memory.claim(MemoryBus::kSize - MemoryBus::kPageSize, MemoryBus::kPageSize, rom_)),
      previous_(std::exchange(newest_, this)) {
    memory.writeBlock(kRomDateAddress, bytesOf(kRomDate));
}

Machine::~Machine() {
    for (Machine** link = &newest_; *link; link = &(*link)->previous_)
        if (*link == this) {
            *link = previous_;
            return;
        }
}

// Never destroyed: a program's static objects may use the machine while they are being destroyed.
Machine& Machine::makeLasting() { return *new Machine; }

void Machine::setEnvironment(std::string_view name, std::string_view value) { environment[toUpper(name)] = value; }

}  // namespace pc
