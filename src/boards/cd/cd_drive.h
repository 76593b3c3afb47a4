// A CD drive's mechanism: its door, its disc and its transport. MSCDEX and the drive's own port are
// two ways into the same mechanism.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "boards/audio/line.h"
#include "boards/cd/disc.h"
#include "boards/cd/playback.h"
#include "pc/machine/machine.h"
#include "registers/mscdex.h"

namespace boards {

class CdDrive final : public audio::Source {
public:
    using Error = std::optional<reg::mscdex::DeviceError>;

    // The disc's files appear under the letter, a capital.
    CdDrive(pc::Machine& machine, char letter);
    CdDrive(const CdDrive&) = delete;
    ~CdDrive() override;

    // By hand, which a locked door does not stop.
    void insert(cd::Disc disc);
    void removeDisc();

    // Fault: every data sector fails its CRC.
    void setSectorsUnreadable(bool unreadable) { unreadable_ = unreadable; }

    char letter() const { return letter_; }
    const cd::Disc* disc() const { return disc_.get(); }
    bool locked() const { return locked_; }
    bool playing() const;
    int trackPlaying() const;  // 0 for none

    void setLocked(bool locked) { locked_ = locked; }
    void setChannels(const reg::mscdex::ChannelBlock& channels) { channels_ = channels; }
    Error eject();
    Error read(std::uint32_t frame, std::span<std::uint8_t> sector);

    // Replaces the play in progress. One that would pass the lead-out ends there.
    Error play(std::uint32_t firstFrame, std::uint32_t frames);
    void pause();
    Error resume();
    void stop();

    void addBlockTo(audio::Block& out) override;
    void skipBlock() override;

private:
    // In samples of 44.1 kHz from the start of the disc.
    struct Stretch {
        std::uint64_t start;
        std::uint64_t end;
    };

    void start(Stretch stretch);
    std::uint64_t position() const;

    pc::Machine& machine_;
    char letter_;
    std::shared_ptr<const cd::Disc> disc_;
    cd::TrackReader reader_;
    bool locked_ = false;
    bool unreadable_ = false;
    reg::mscdex::ChannelBlock channels_;

    // The transport goes by the clock alone, so that programs behave alike with and without a listener.
    std::optional<Stretch> running_;
    std::optional<Stretch> paused_;
    pc::Duration startedAt_{};

    std::optional<cd::Playback> sounding_;
    std::optional<cd::Playback> dying_;
};

}  // namespace boards
