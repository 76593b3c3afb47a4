#include "boards/cd/disc.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "registers/mscdex.h"

namespace boards::cd {
namespace {

constexpr std::size_t kMaxTracks = 99;

// The last address whose minutes fit two BCD digits.
constexpr std::uint64_t kMaxFrames = 100 * reg::mscdex::kFramesPerMinute - reg::mscdex::kLeadInFrames - 1;

std::optional<TrackFile> openTrack(const std::string& folder, const std::string& kind, const std::string& name) {
    if (name.find('/') != std::string::npos) return std::nullopt;
    if (kind == "audio") return TrackFile::openAudio(folder + "/" + name);
    if (kind == "data") return TrackFile::openData(folder + "/" + name);
    return std::nullopt;
}

}  // namespace

pc::Result<Disc, std::string> Disc::open(const std::string& folder) {
    const std::string listPath = folder + "/tracks.txt";
    std::ifstream list(listPath);
    Disc disc;
    std::uint64_t frames = 0;
    for (std::string line; std::getline(list, line);) {
        std::string kind, name;
        std::istringstream(line) >> kind >> name;
        if (kind.empty() || kind.starts_with('#')) continue;

        const auto file = openTrack(folder, kind, name);
        if (!file) return pc::Failure{listPath + ": cannot use the track \"" + kind + " " + name + "\""};
        const auto start = static_cast<std::uint32_t>(frames);
        frames += file->frames();
        if (disc.tracks_.size() == kMaxTracks || frames > kMaxFrames) {
            return pc::Failure{listPath + ": more than a disc holds"};
        }
        disc.tracks_.push_back({start, static_cast<std::uint32_t>(frames), *file});
    }
    if (disc.tracks_.empty()) return pc::Failure{listPath + ": no tracks"};

    std::error_code error;
    if (std::filesystem::is_directory(folder + "/root", error)) disc.root_ = folder + "/root";
    return disc;
}

const Disc::Track* Disc::trackAt(std::uint64_t frame) const {
    const auto found = std::ranges::find_if(tracks_, [&](const Track& track) { return frame < track.end; });
    return found == tracks_.end() ? nullptr : &*found;
}

}  // namespace boards::cd
