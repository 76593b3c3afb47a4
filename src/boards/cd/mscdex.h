// MSCDEX and the drives' device driver: the resident program behind the multiplex interrupt.
#pragma once

#include <cstdint>
#include <vector>

#include "boards/cd/cd_drive.h"
#include "pc/machine/machine.h"

namespace boards {

class Mscdex {
public:
    // The drives in the order of their letters.
    Mscdex(pc::Machine& machine, std::vector<CdDrive*> drives);
    Mscdex(const Mscdex&) = delete;

    // Fault: the extension has not been loaded.
    void setPresent(bool present);

private:
    void serve(pc::RealRegisters& registers);
    void serveRequest(std::uint16_t letterNumber, std::uint32_t address);
    CdDrive::Error obey(CdDrive& drive, std::uint8_t command, std::uint32_t address);
    CdDrive::Error input(CdDrive& drive, std::uint32_t block);
    CdDrive::Error output(CdDrive& drive, std::uint32_t block);
    CdDrive::Error read(CdDrive& drive, const reg::mscdex::ReadRequest& request);

    template <class Record>
    Record load(std::uint32_t address);
    template <class Record>
    void store(std::uint32_t address, const Record& record);

    pc::Machine& machine_;
    std::vector<CdDrive*> drives_;
    pc::Claim service_;
};

}  // namespace boards
