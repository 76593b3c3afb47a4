#include "requests.h"

#include <algorithm>
#include <cstddef>

#include "pc/memory.h"
#include "pc/timing.h"
#include "qrcdosmem.h"
#include "times.h"

using namespace reg::mscdex;

namespace {

struct Area {
    UINT32 size;
    pc::DosBlock block;

    UINT32 address() const { return block.linear(); }
    UINT32 farPointer() const { return UINT32{block.segment} << 16; }
};

Area Download{2080};   // one sector
Area Workspace1{260};  // an IOCTL's control block, or the drive letters
Area IOBlock{64};      // one request at a time

}  // namespace

INT32 CDI_AllocDosMem() {
    for (Area* area : {&Download, &Workspace1, &IOBlock}) {
        const auto block = qrc::allocateDosMemory(area->size);
        if (!block) return CD_ERR_DOS_MEMORY;
        area->block = *block;
    }
    CDDebugPrint("Allocated MSCDEX Control Block at %x\n", IOBlock.address());
    CDDebugPrint("Allocated CD Dos workspace at %x\n", Workspace1.address());
    CDDebugPrint("Allocated 2k download buffer at %x\n\n", Download.address());
    return 0;
}

pc::RealRegisters CD_Intr(pc::RealRegisters CDIRMI) {
    pc::dpmi::realInterrupt(kInterrupt, CDIRMI);
    return CDIRMI;
}

VOID CDI_GetDriveLetters() {
    CD_Intr({.ax = GetDriveLetters, .es = Workspace1.block.segment});
    for (cdi::Drive& drive : cdi::allDrives()) drive.letter = pc::peek8(Workspace1.address() + drive.number - 1);
}

UINT16 CD_Dev_Req(cdi::Drive& drive, std::span<const UINT8> request) {
    drive.status.reset();
    pc::pokeBlock(IOBlock.address(), request);
    CD_Intr({.ax = DeviceRequest, .cx = drive.letter, .es = IOBlock.block.segment});
    return pc::peek16(IOBlock.address() + offsetof(CDIIOREQHDR, Status));
}

UINT16 CDI_IoControl(cdi::Drive& drive, reg::mscdex::Command Command, std::span<UINT8> block) {
    CDIIOCONTROL request{.header = cdi::headerOf<CDIIOCONTROL>(Command),
                         .TransAddr = Workspace1.farPointer(),
                         .NumBytes = static_cast<UINT16>(block.size())};
    pc::pokeBlock(Workspace1.address(), block);
    const UINT16 status = CD_Dev_Req(drive, cdi::bytesOf(request));
    pc::peekBlock(Workspace1.address(), block);
    drive.LastCall = pc::processClock();
    return status;
}

INT32 cdi::readSector(Drive& drive, std::uint64_t frame, std::span<UINT8> sector) {
    std::ranges::fill(sector, 0);
    // A later frame has no Red Book address: its minutes would wrap round to the start of the disc.
    const UINT32 address = CDI_FrmToInt(static_cast<UINT32>(frame + kLeadInFrames));
    if (CDI_IntToOther(address, nullptr) != frame + kLeadInFrames) return CD_ERR_SECTOR_NOT_FOUND;

    CDIREADCONTROL request{.header = headerOf<CDIREADCONTROL>(ReadLong),
                           .AddressMode = RedBook,
                           .TransAddr = Download.farPointer(),
                           .NumSectors = 1,
                           .StartSec = address,
                           .InterleaveSize = 1};
    pc::pokeBlock(Download.address(), sector);
    const UINT16 status = CD_Dev_Req(drive, bytesOf(request));
    pc::peekBlock(Download.address(), sector);
    return errorOf(status);
}
