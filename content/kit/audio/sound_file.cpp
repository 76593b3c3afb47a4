#include "content/kit/audio/sound_file.h"

#include "content/kit/audio/sonogram.h"
#include "pc/bytes.h"
#include "pc/format.h"
#include "registers/mscdex.h"
#include "registers/wave_file.h"

namespace kit {
namespace {

using reg::mscdex::kSectorSize;
constexpr std::size_t kMaxTracks = 99;

Bytes wavFile(int channels, int rate, int bytesPerSample, const Bytes& data) {
    pc::ByteWriter file;
    reg::wave_file::writeHeader(file, channels, rate, 8 * bytesPerSample, data.size());
    file.append(data).zeros(data.size() % 2);
    return file.bytes();
}

void check(const std::string& name, const Sound& sound) {
    require(std::ranges::all_of(sound.samples, [](float sample) { return std::abs(sample) <= 1; }), name, "it clips");
    require(sound.peak() > 0, name, "it is silent");
}

// Its label alone takes a while for a long track, so only when previews are wanted.
void preview(Output& out, const std::string& sheet, const std::string& name, const Sound& sound, int width) {
    if (!out.previewing()) return;
    const std::string label = pc::format("%s %.1fs peak %.2f loud %.2f", name.substr(name.rfind('/') + 1),
                                         sound.seconds(), sound.peak(), sound.loudness());
    out.preview(sheet, label, [&] { return sonogram(sound, width); });
}

}  // namespace

std::size_t saveSound(Output& out, const std::string& name, const Sound& sound) {
    constexpr int kZero = 128, kFullScale = 127, kPreviewWidth = 236;
    check(name, sound);
    Bytes data;
    for (const float sample : sound.samples) data.push_back(kZero + std::lround(sample * kFullScale));
    out.write(name, wavFile(1, kSampleRate, 1, data));
    preview(out, "sounds", name, sound, kPreviewWidth);
    return data.size();
}

Disc::Disc(Output& out, std::string name) : out_(out), name_(std::move(name)) { out_.eraseDisc(name_); }

void Disc::addDescriptor(const std::string& code, const std::vector<int>& audioTracks) {
    constexpr std::uint32_t kKeysOffset = 12;
    std::string tracks;
    for (const int track : audioTracks) tracks += (tracks.empty() ? "" : ",") + std::to_string(track);
    pc::ByteWriter sector;
    sector.append(pc::bytesOf("EXPS")).u32(0).u32(kKeysOffset);
    sector.text("CODE:" + code + "\r\nAUDIO:" + tracks + "\r\n", kSectorSize - kKeysOffset);
    addData(code, sector.bytes());
}

void Disc::addData(const std::string& name, std::span<const std::uint8_t> bytes) {
    addTrack("data ", name + ".bin", bytes);
}

void Disc::addAudio(const std::string& name, const Stereo& music) {
    constexpr int kFullScale = 32767, kPreviewWidth = 730;
    const Stereo even = music.lasting(std::max(music.left.seconds(), music.right.seconds()), 0);
    check(name, even.left);
    check(name, even.right);
    pc::ByteWriter data;
    for (std::size_t i = 0; i < even.left.samples.size(); ++i) {
        data.u16(std::lround(even.left.samples[i] * kFullScale)).u16(std::lround(even.right.samples[i] * kFullScale));
    }
    addTrack("audio", name + ".wav", wavFile(2, kSampleRate, 2, data.bytes()));
    if (out_.previewing()) preview(out_, "tracks", name, even.mono(), kPreviewWidth);
}

void Disc::addTrack(std::string_view kind, const std::string& file, std::span<const std::uint8_t> bytes) {
    out_.writeOnDisc(name_, file, bytes);
    trackList_ += std::string(kind) + " " + file + "\n";
}

void Disc::finish() {
    requireAtMost(std::ranges::count(trackList_, '\n'), kMaxTracks, name_, "tracks");
    out_.writeOnDisc(name_, "tracks.txt", pc::bytesOf(trackList_));
}

}  // namespace kit
