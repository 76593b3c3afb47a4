#include "boards/cd/mscdex.h"

#include <algorithm>
#include <array>
#include <bit>

namespace boards {

using namespace reg::mscdex;

namespace {

constexpr std::uint16_t kVersion = 2 << 8 | 23;
constexpr std::uint8_t kInstalled = 0xFF;
constexpr pc::Duration kRequestTime = std::chrono::microseconds(100);

std::uint8_t letterNumberOf(const CdDrive* drive) { return drive->letter() - 'A'; }

std::uint32_t linear(std::uint32_t farPointer) {
    return pc::RealPointer{static_cast<std::uint16_t>(farPointer >> 16), static_cast<std::uint16_t>(farPointer)}
        .linear();
}

// An address within the lead-in wraps round to one that no disc has.
std::uint32_t frameOf(std::uint8_t addressing, std::uint32_t address) {
    return addressing == RedBook ? unpackFrames(address) - kLeadInFrames : address;
}

std::uint32_t redBookOf(std::uint32_t frame) { return packFrames(frame + kLeadInFrames); }

std::uint32_t deviceStatus(const CdDrive& drive) {
    std::uint32_t status = PlaysAudio;
    if (!drive.locked()) status |= DoorUnlocked;
    if (!drive.disc()) status |= NoDisc;
    return status;
}

}  // namespace

Mscdex::Mscdex(pc::Machine& machine, std::vector<CdDrive*> drives) : machine_(machine), drives_(std::move(drives)) {
    setPresent(true);
}

void Mscdex::setPresent(bool present) {
    service_ = {};
    if (present) service_ = machine_.extender.install(kInterrupt, [this](auto& registers) { serve(registers); });
}

template <class Record>
Record Mscdex::load(std::uint32_t address) {
    std::array<std::uint8_t, sizeof(Record)> bytes;
    machine_.memory.readBlock(address, bytes);
    return std::bit_cast<Record>(bytes);
}

template <class Record>
void Mscdex::store(std::uint32_t address, const Record& record) {
    machine_.memory.writeBlock(address, std::bit_cast<std::array<std::uint8_t, sizeof(Record)>>(record));
}

void Mscdex::serve(pc::RealRegisters& registers) {
    std::uint32_t address = pc::RealPointer{registers.es, registers.bx}.linear();
    switch (registers.ax) {
        case InstallationCheck:
            registers.ax |= kInstalled;
            registers.bx = static_cast<std::uint16_t>(drives_.size());
            registers.cx = drives_.empty() ? 0 : letterNumberOf(drives_.front());
            break;
        case GetVersion: registers.bx = kVersion; break;
        case GetDriveLetters:
            for (const CdDrive* drive : drives_) store(address++, letterNumberOf(drive));
            break;
        case DeviceRequest: serveRequest(registers.cx, address); break;
        default: break;
    }
}

void Mscdex::serveRequest(std::uint16_t letterNumber, std::uint32_t address) {
    machine_.clock.spend(kRequestTime);
    auto header = load<RequestHeader>(address);
    const auto drive = std::ranges::find(drives_, letterNumber, letterNumberOf);
    if (drive == drives_.end()) {
        header.Status = Done | Failed | std::uint8_t{UnknownUnit};
    } else {
        const CdDrive::Error error = obey(**drive, header.Command, address);
        header.Status = Done | (error ? Failed | std::uint8_t{*error} : 0) | ((*drive)->playing() ? Busy : 0);
    }
    store(address, header);
}

CdDrive::Error Mscdex::obey(CdDrive& drive, std::uint8_t command, std::uint32_t address) {
    switch (command) {
        case IoctlInput: return input(drive, linear(load<IoctlRequest>(address).TransAddr));
        case IoctlOutput: return output(drive, linear(load<IoctlRequest>(address).TransAddr));
        case ReadLong: return read(drive, load<ReadRequest>(address));
        case PlayAudio: {
            const auto request = load<PlayRequest>(address);
            return drive.play(frameOf(request.AddrMode, request.Start), request.NumFrms);
        }
        case StopAudio: drive.pause(); return {};
        case ResumeAudio: return drive.resume();
        default: return UnknownCommand;
    }
}

CdDrive::Error Mscdex::input(CdDrive& drive, std::uint32_t block) {
    const cd::Disc* disc = drive.disc();
    switch (load<std::uint8_t>(block)) {
        case GetDeviceStatus: store(block, DeviceStatusBlock{.status = deviceStatus(drive)}); return {};
        case GetDiscInfo:
            if (!disc) return NotReady;
            store(block, DiscInfoBlock{.lowestTrack = 1,
                                       .highestTrack = static_cast<std::uint8_t>(disc->tracks().size()),
                                       .leadOut = redBookOf(disc->leadOut())});
            return {};
        case GetTrackInfo: {
            if (!disc) return NotReady;
            auto info = load<TrackInfoBlock>(block);
            if (info.track < 1 || info.track > disc->tracks().size()) return SectorNotFound;
            const auto& track = disc->tracks()[info.track - 1];
            info.start = redBookOf(track.start);
            info.control = track.file.isAudio() ? 0 : kDataTrack;
            store(block, info);
            return {};
        }
        default: return UnknownCommand;
    }
}

CdDrive::Error Mscdex::output(CdDrive& drive, std::uint32_t block) {
    switch (load<std::uint8_t>(block)) {
        case Eject: return drive.eject();
        case LockDoor: drive.setLocked(load<LockBlock>(block).lock != 0); return {};
        case ResetDrive: drive.stop(); return {};
        case SetChannels: drive.setChannels(load<ChannelBlock>(block)); return {};
        default: return UnknownCommand;
    }
}

CdDrive::Error Mscdex::read(CdDrive& drive, const ReadRequest& request) {
    if (request.DataReadMode != 0) return BadRequest;
    const std::uint32_t first = frameOf(request.AddressMode, request.StartSec);
    std::array<std::uint8_t, kSectorSize> sector;
    for (std::uint32_t i = 0; i < request.NumSectors; ++i) {
        if (const auto error = drive.read(first + i, sector)) return error;
        store(linear(request.TransAddr) + i * kSectorSize, sector);
    }
    return {};
}

}  // namespace boards
