// A compact disc, kept as a folder with a track list (see docs/file-formats.md).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "boards/cd/track_file.h"
#include "pc/result.h"

namespace boards::cd {

class Disc {
public:
    // In frames, without the lead-in.
    struct Track {
        std::uint32_t start;
        std::uint32_t end;
        TrackFile file;
    };

    // The error is a sentence for the operator.
    static pc::Result<Disc, std::string> open(const std::string& folder);

    const std::vector<Track>& tracks() const { return tracks_; }  // 1 to 99
    std::uint32_t leadOut() const { return tracks_.back().end; }
    const Track* trackAt(std::uint64_t frame) const;

    // The host folder that DOS shows as the root directory; empty for a disc without files.
    const std::string& root() const { return root_; }

private:
    Disc() = default;

    std::vector<Track> tracks_;
    std::string root_;
};

}  // namespace boards::cd
