// The way to MSCDEX: requests are laid out in DOS memory and handed over in real mode.
#pragma once

#include <span>

#include "pc/dpmi.h"
#include "registers/mscdex.h"
#include "state.h"

using CDIIOREQHDR = reg::mscdex::RequestHeader;
using CDIIOCONTROL = reg::mscdex::IoctlRequest;
using CDIAUDIOPLAY = reg::mscdex::PlayRequest;
using CDIREADCONTROL = reg::mscdex::ReadRequest;

// Takes the three blocks that requests need, anew at every open, and never gives them back, not even in
// CD_Close. That is deliberate and costs little: programs open the library once, and each further open
// leaves 2416 bytes of DOS memory behind.
INT32 CDI_AllocDosMem();

pc::RealRegisters CD_Intr(pc::RealRegisters CDIRMI);
VOID CDI_GetDriveLetters();

// These return the request's status word. The drive's answer replaces the control block.
UINT16 CD_Dev_Req(cdi::Drive& drive, std::span<const UINT8> request);
UINT16 CDI_IoControl(cdi::Drive& drive, reg::mscdex::Command Command, std::span<UINT8> block);

namespace cdi {

template <class Record>
std::span<UINT8> bytesOf(Record& record) {
    return {reinterpret_cast<UINT8*>(&record), sizeof record};
}

template <class Request>
constexpr CDIIOREQHDR headerOf(reg::mscdex::Command command) {
    return {.Len = sizeof(Request), .Command = command};
}

constexpr INT32 errorOf(UINT16 status) {
    return status & reg::mscdex::Failed ? CD_ERR_WRITE_PROTECT - (status & reg::mscdex::ErrorCodeMask) : 0;
}

// Fills the sector even when the read fails.
INT32 readSector(Drive& drive, std::uint64_t frame, std::span<UINT8> sector);

}  // namespace cdi
