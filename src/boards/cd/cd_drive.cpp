#include "boards/cd/cd_drive.h"

#include <algorithm>
#include <utility>

namespace boards {

using namespace reg::mscdex;

CdDrive::CdDrive(pc::Machine& machine, char letter) : machine_(machine), letter_(letter) { removeDisc(); }

CdDrive::~CdDrive() { machine_.drives.unmount(letter_); }

void CdDrive::insert(cd::Disc disc) {
    removeDisc();
    disc_ = std::make_shared<cd::Disc>(std::move(disc));
    if (!disc_->root().empty()) machine_.drives.mount(letter_, disc_->root(), /*readOnly=*/true);
}

void CdDrive::removeDisc() {
    stop();
    disc_.reset();
    reader_ = {};
    machine_.drives.mountEmpty(letter_);
}

CdDrive::Error CdDrive::eject() {
    if (locked_) return GeneralFailure;
    removeDisc();
    return {};
}

CdDrive::Error CdDrive::read(std::uint32_t frame, std::span<std::uint8_t> sector) {
    if (!disc_) return NotReady;
    const auto* track = disc_->trackAt(frame);
    if (!track || track->file.isAudio()) return SectorNotFound;
    if (unreadable_ || !reader_.readSector(track->file, frame - track->start, sector)) return CrcError;
    return {};
}

CdDrive::Error CdDrive::play(std::uint32_t firstFrame, std::uint32_t frames) {
    if (!disc_) return NotReady;
    const auto* track = disc_->trackAt(firstFrame);
    if (!track) return SectorNotFound;
    if (!track->file.isAudio()) return GeneralFailure;

    const std::uint64_t endFrame = firstFrame + std::min(frames, disc_->leadOut() - firstFrame);
    start({std::uint64_t{firstFrame} * cd::kSamplesPerFrame, endFrame * cd::kSamplesPerFrame});
    return {};
}

void CdDrive::pause() {
    if (!playing()) return;
    const Stretch rest{position(), running_->end};
    stop();
    paused_ = rest;
}

CdDrive::Error CdDrive::resume() {
    if (!disc_) return NotReady;
    if (!paused_) return GeneralFailure;
    start(*paused_);
    return {};
}

void CdDrive::stop() {
    running_.reset();
    paused_.reset();
    // If something is dying already, this play began within the same block and was never heard.
    if (sounding_ && !dying_) {
        sounding_->cut();
        dying_ = std::move(sounding_);
    }
    sounding_.reset();
}

void CdDrive::start(Stretch stretch) {
    stop();
    running_ = stretch;
    startedAt_ = machine_.clock.now();
    sounding_.emplace(disc_, stretch.start, stretch.end);
}

std::uint64_t CdDrive::position() const {
    const double seconds = pc::toSeconds(machine_.clock.now() - startedAt_);
    return running_->start + static_cast<std::uint64_t>(seconds * audio::kSampleRate);
}

bool CdDrive::playing() const { return running_ && position() < running_->end; }

int CdDrive::trackPlaying() const {
    if (!playing()) return 0;
    return static_cast<int>(disc_->trackAt(position() / cd::kSamplesPerFrame) - disc_->tracks().data()) + 1;
}

void CdDrive::addBlockTo(audio::Block& out) {
    if (dying_) dying_->addBlockTo(out, channels_);
    dying_.reset();
    if (sounding_ && !sounding_->finished()) sounding_->addBlockTo(out, channels_);
}

void CdDrive::skipBlock() {
    dying_.reset();
    if (sounding_) sounding_->skipBlock();
}

}  // namespace boards
