#include <algorithm>
#include <optional>

#include "descriptor.h"
#include "exp.h"
#include "pc/directory.h"
#include "pc/file.h"
#include "pc/text.h"

namespace {

constexpr int kReadAttempts = 3;
constexpr std::string_view kCodeKey = "CODE:";
constexpr std::string_view kAudioKey = "AUDIO:";

bool trackIs(UINT32 wantedType, INT32 drive, INT32 track) {
    UINT32 type = 0;
    if (track < 1 || track > CD_GetNumberTracks(drive)) return false;
    CD_GetTrackInfoFrames(drive, track, nullptr, nullptr, nullptr, &type);
    return type == wantedType;
}

std::optional<DescriptorBlock> EXPI_CDReadData(INT32 drive, INT32 track, UINT32 sector) {
    DescriptorBlock block{};
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        if (CD_ReadData(drive, track, sector, block.data()) == 0) return block;
    }
    return std::nullopt;
}

bool beginsWithDescriptor(INT32 drive, INT32 dataTrack) {
    const auto block = EXPI_CDReadData(drive, dataTrack, 0);
    return block && EXPI_HasSignature(*block);
}

// Only a disc whose first track is a file system has any.
std::vector<std::string> EXPI_GetSerialFiles(INT32 drive) {
    if (!trackIs(CD_TRACK_DATA, drive, 1) || beginsWithDescriptor(drive, 1)) return {};
    CDCONFIG config{};
    CD_GetConfig(&config);
    const CHAR letter = config.driveLetter[drive - 1];

    std::vector<std::string> paths;
    for (const pc::DirectoryEntry& entry : pc::findFiles(pc::format("%c:\\*.ser", letter), pc::ReadOnlyFile)) {
        paths.push_back(pc::format("%c:\\%s", letter, entry.name));
    }
    return paths;
}

std::optional<DescriptorBlock> EXPI_ReadSerialTrack(INT32 drive, INT32 number) {
    if (number < EXP_FIRST_SERIAL_FILE) return EXPI_CDReadData(drive, number, 0);

    const auto paths = EXPI_GetSerialFiles(drive);
    const std::size_t index = number - EXP_FIRST_SERIAL_FILE;
    DescriptorBlock block{};
    if (index >= paths.size() || pc::File(paths[index], pc::Access::Read).read(block) == 0) return std::nullopt;
    return block;
}

std::vector<INT32> descriptorNumbers(INT32 drive) {
    std::vector<INT32> numbers;
    for (INT32 track = 1; track <= CD_GetNumberTracks(drive); ++track) {
        if (trackIs(CD_TRACK_DATA, drive, track) && beginsWithDescriptor(drive, track)) numbers.push_back(track);
    }
    const INT32 files = std::ssize(EXPI_GetSerialFiles(drive));
    for (INT32 i = 0; i < files; ++i) numbers.push_back(EXP_FIRST_SERIAL_FILE + i);
    return numbers;
}

// The numbers after "AUDIO:" in the experience's descriptor.
std::vector<INT32> listedTracks(INT32 drive, std::string_view code) {
    for (const INT32 number : descriptorNumbers(drive)) {
        const auto block = EXPI_ReadSerialTrack(drive, number);
        if (block && pc::equalsIgnoringCase(EXPI_GetDataFromSerialTrack(*block, kCodeKey), code)) {
            return EXPI_GetInts(EXPI_GetDataFromSerialTrack(*block, kAudioKey), CD_MAX_TRACKS);
        }
    }
    return {};
}

INT32 storeWhatFits(const std::vector<INT32>& values, std::span<INT32> list) {
    const std::size_t count = std::min(values.size(), list.size());
    std::copy_n(values.begin(), count, list.begin());
    return static_cast<INT32>(count);
}

}  // namespace

INT32 EXP_GetSerialTracks(INT32 drive, std::span<INT32> numbers) {
    return storeWhatFits(descriptorNumbers(drive), numbers);
}

INT32 EXP_GetAudioTrackList(INT32 drive, const CHAR* code, std::span<INT32> tracks) {
    // One listed track stands for itself and every track after it; none stands for the whole disc.
    std::vector<INT32> candidates = listedTracks(drive, code);
    if (candidates.empty()) candidates.push_back(1);
    const bool toLastTrack = candidates.size() == 1;
    while (toLastTrack && candidates.back() < CD_GetNumberTracks(drive)) candidates.push_back(candidates.back() + 1);

    std::erase_if(candidates, [drive](INT32 track) { return !trackIs(CD_TRACK_AUDIO, drive, track); });
    return storeWhatFits(candidates, tracks);
}

INT32 EXP_GetCDExperience(INT32 drive, std::span<CHAR> code) {
    const auto numbers = descriptorNumbers(drive);
    const auto block = numbers.empty() ? std::nullopt : EXPI_ReadSerialTrack(drive, numbers.front());
    if (!block) return EXP_ERR_SERIAL_TRACK;
    pc::copyText(code, EXPI_GetDataFromSerialTrack(*block, kCodeKey));
    return 0;
}
