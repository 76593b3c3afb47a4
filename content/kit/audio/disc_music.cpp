#include "content/kit/audio/disc_music.h"

#include <algorithm>
#include <cmath>

#include "content/kit/audio/music.h"
#include "content/kit/base/parallel.h"

namespace kit {
namespace {

constexpr double kStretch = 30;  // seconds of music that one core plays

Stereo performPiece(const Output& out, const Piece& piece, double seconds) {
    const std::string file = "scores/" + piece.score + ".txt";
    const Score score = parseScore(file, out.readSource(file));
    const Stereo once = performInStretches(score, kStretch).levelled(piece.loudness);
    if (!piece.loops || once.seconds() >= seconds) return once;
    // Each time round, the last notes ring on into the first bars of the next.
    const int times = static_cast<int>(std::ceil(seconds / score.seconds));
    return {once.left.repeated(times, score.seconds), once.right.repeated(times, score.seconds)};
}

}  // namespace

std::map<std::string, Stereo> performPieces(const Output& out, const std::vector<Piece>& pieces,
                                            const std::map<std::string, double>& needed) {
    const auto neededFor = [&](const Piece& piece) {
        const auto found = needed.find(piece.score);
        return found == needed.end() ? 0.0 : found->second;
    };
    std::vector<Stereo> music(pieces.size());
    inParallel(pieces.size(), [&](std::size_t i) { music[i] = performPiece(out, pieces[i], neededFor(pieces[i])); });
    std::map<std::string, Stereo> byScore;
    for (std::size_t i = 0; i < pieces.size(); ++i) byScore[pieces[i].score] = std::move(music[i]);
    return byScore;
}

Sound startingAt(const Sound& sound, double start) {
    constexpr double kClickFree = 0.02;
    const auto first =
        sound.samples.begin() + static_cast<std::ptrdiff_t>(std::min(samplesIn(start), sound.samples.size()));
    return Sound{{first, sound.samples.end()}}.faded(start > 0 ? kClickFree : 0, 0);
}

Stereo withPeakHeld(const Stereo& sound) {
    constexpr double kHighestPeak = 0.88;
    const double peak = std::max(sound.left.peak(), sound.right.peak());
    if (peak <= kHighestPeak) return sound;
    return {sound.left * (kHighestPeak / peak), sound.right * (kHighestPeak / peak)};
}

}  // namespace kit
