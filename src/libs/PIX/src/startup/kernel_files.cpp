// Starting channels from the kernel files.
#include "config/config.h"
#include "link/channel_io.h"
#include "pc/scan.h"
#include "startup/coff.h"
#include "startup/kernel_loader.h"

using namespace pix;
using namespace std::string_view_literals;

namespace {

constexpr std::size_t kTransferSize = 16384;
constexpr INT32 kNoVersion = 0;

struct KernelFile {
    const CHAR* name;
    INT32 missing;
    INT32 wrongVersion;
};
constexpr KernelFile kKernelFiles[] = {
    {"maina.out", PIX_ERR_MAINA_OPEN, PIX_ERR_MAINA_VERSION},
    {"mainb.out", PIX_ERR_MAINB_OPEN, PIX_ERR_MAINB_VERSION},
};

// The text of the last version marker. The marker's word is matched in two parts, so that this code
// does not itself look like a marker to the `version` tool.
std::string_view lastMarker(std::string_view file) {
    std::string_view found;
    for (auto at = file.find("\0$"sv); at != file.npos; at = file.find("\0$"sv, at + 1)) {
        const std::string_view rest = file.substr(at + 2);
        if (rest.starts_with("VER:")) found = rest.substr(0, rest.find('\0'));
    }
    return found;
}

// From "01.05.65...".
std::optional<INT32> versionAtStart(std::string_view text) {
    constexpr INT32 kFieldLimit = 100;
    pc::Scanner scanner(text);
    INT32 version = 0;
    for (int field = 0; field < 3; ++field) {
        if (field > 0 && !scanner.literal(".")) return std::nullopt;
        const INT32 number = scanner.integer().value_or(-1);
        if (number < 0 || number >= kFieldLimit) return std::nullopt;
        version = version * kFieldLimit + number;
    }
    return version;
}

INT32 checkVersion(PixProcessor processor) {
    const INT32 version = PIXI_GetFileVersion(kernelFileName(processor).c_str());
    if (version == PIX_ERR_FILE_OPEN) return kKernelFiles[processor].missing;
    return version == config().version ? PIX_OK : kKernelFiles[processor].wrongVersion;
}

}  // namespace

std::string pix::kernelFileName(PixProcessor processor) {
    return pc::format("%s\\%s", config().binPath, kKernelFiles[processor].name);
}

INT32 pix::loadImage(UINT32 channels, pc::ByteSpan image) {
    const auto sections = coff::readSections(image);
    if (!sections) return sections.error();
    for (const auto& [address, bytes] : *sections) {
        for (std::size_t done = 0; done < bytes.size(); done += kTransferSize) {
            PIXI_TransferBlock(channels, address + done, &bytes[done], std::min(kTransferSize, bytes.size() - done));
        }
    }
    return PIX_OK;
}

INT32 PIXI_GetFileVersion(const CHAR* filename) {
    const auto file = pc::readFile(filename);
    if (!file) return PIX_ERR_FILE_OPEN;
    const std::string_view marker = lastMarker(pc::charactersOf(*file));
    for (auto at = marker.find('v'); at != marker.npos; at = marker.find('v', at + 1)) {
        if (const auto version = versionAtStart(marker.substr(at + 1))) return *version;
    }
    return kNoVersion;
}

INT32 PIX_ReadCoff(UINT32 channel, pc::File* inputfile) {
    if (!inputfile->seek(0)) return PIX_ERR_KERNEL_FORMAT;
    pc::Bytes image(inputfile->size());
    image.resize(inputfile->read(image));
    return loadImage(channel, image);
}

INT32 PIXI_LoadCoffFile(UINT32 channel, const CHAR* fname) {
    pc::File file(fname, pc::Access::Read);
    return file ? PIX_ReadCoff(channel, &file) : PIX_ERR_KERNEL_OPEN;
}

INT32 PIX_InitChannel(UINT32 channel, UINT32 videoMode, UINT32 source) {
    if (source != PIX_KERNEL_FILES) return PIX_ERR_KERNEL_SOURCE;
    applyVideoMode(channel, videoMode);
    for (const PixProcessor processor : {PIXI_PROCESSOR_A, PIXI_PROCESSOR_B}) {
        if (const INT32 error = checkVersion(processor)) return error;
    }
    return startChannels(channel,
                         [&](PixProcessor p) { return PIXI_LoadCoffFile(channel, kernelFileName(p).c_str()); });
}
