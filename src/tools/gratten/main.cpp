// gratten: turns a Targa bitmap into a texture file.
#include <cstdlib>

#include "pc/console.h"
#include "pc/file.h"
#include "pc/path.h"
#include "pc/runtime.h"
#include "qrcversion.h"
#include "tools/gratten/targa/targa.h"

namespace gratten {
namespace {

constexpr auto kMarkers = qrc::Markers::program("GRATTEN tool v01.05.01");

constexpr std::string_view kUsage =
    "Usage: gratten srcfile [dstfile] [/v][/?]\n"
    "\n"
    "where: srcfile  - source bitmap file\n"
    "       dstfile  - destination mipmap file\n"
    "       /m       - include mipmaps\n"
    "       /v       - verbose mode\n"
    "       /s       - convert output to 16-bit\n"
    "       /?      \t- display this message\n";

struct Job {
    std::string source, destination;
    TexelSize texelSize = TexelSize::Bits32;
    bool mipmaps = false;
    bool verbose = false;

    template <class... Args>
    void report(pc::Format<Args...> text, const Args&... arguments) const {
        if (verbose) pc::print(text, arguments...);
    }
};

[[noreturn]] void TEX_fatal_error(std::string_view message) {
    pc::print("\n ERROR: %s", message);
    pc::exit(EXIT_FAILURE);
}

void nameFiles(Job& job, std::string_view sourceArgument, std::string_view destinationArgument) {
    pc::PathParts source = pc::splitPath(sourceArgument), destination = pc::splitPath(destinationArgument);
    if (source.extension.empty()) source.extension = ".vst";
    if (destination.name.empty()) destination.name = source.name;
    if (destination.extension.empty()) destination.extension = ".tex";
    job.source = pc::makePath(source);
    job.destination = pc::makePath(destination);
}

std::optional<Job> readArguments(std::span<char*> arguments) {
    Job job;
    std::vector<std::string_view> files;
    for (const char* argument : arguments) {
        if (argument[0] != '/') {
            files.push_back(argument);
            continue;
        }
        switch (argument[1]) {
            case 'm': job.mipmaps = true; break;
            case 's': job.texelSize = TexelSize::Bits16; break;
            case 'v': job.verbose = true; break;
            case 'd': break;
            default: return std::nullopt;
        }
    }
    if (files.empty() || files.size() > 2) return std::nullopt;
    nameFiles(job, files[0], files.size() > 1 ? files[1] : "");
    return job;
}

TexMap readBitmap(const Job& job) {
    const auto file = pc::readFile(job.source);
    if (!file) TEX_fatal_error(pc::format("Source file %s not found\n", job.source));
    const auto targa = TGA_read_header(*file);
    if (!targa) TEX_fatal_error(targa.error());

    job.report("Bitmap size : %d x %d\n", targa->width, targa->height);
    job.report("Pixel size  : %d bits\n\n", targa->bitsPerPixel);
    if (job.texelSize == TexelSize::Bits16) job.report("Converting texture to 16-bit..\n");
    if (!std::has_single_bit(targa->width)) job.report("Clipping width to %d\n", std::bit_floor(targa->width));
    if (!std::has_single_bit(targa->height)) job.report("Clipping height to %d\n", std::bit_floor(targa->height));
    job.report("\nReading bitmap.... ");
    if (targa->compressed) job.report("Decompressing file.... ");

    auto bitmap = TGA_read(*targa);
    if (!bitmap) TEX_fatal_error(bitmap.error());
    job.report("Converting file....\n");
    return std::move(*bitmap);
}

void TEX_write(const Job& job, const std::vector<TexMap>& maps) {
    job.report("\nSaving mipmaps to file ...\n");
    if (!pc::saveFile(job.destination, TEX_encode(maps, job.texelSize))) {
        TEX_fatal_error(pc::format("Destination file %s not found\n", job.destination));
    }
    job.report("Saving header ...         \n");
    for (std::size_t index = 0; index < maps.size(); ++index) job.report("Saving map %2ld ...       \n", index);
}

void convert(const Job& job) {
    pc::print("Source File     : %s\n", job.source);
    pc::print("Destination File: %s\n\n", job.destination);
    if (pc::isSameFile(job.source, job.destination)) TEX_fatal_error("The destination is the source file\n");
    const auto maps = TEX_make_maps(readBitmap(job), job.texelSize, job.mipmaps);
    for (const TexMap& map : maps) job.report("Calculating a %ld x %ld texture\n", map.width, map.height);
    TEX_write(job, maps);
}

}  // namespace
}  // namespace gratten

int programMain(int argc, char* argv[]) {
    using namespace gratten;
    pc::print("%s %s\n\n", kMarkers.version(), kMarkers.maker());
    if (const auto job = readArguments({argv + 1, argv + argc})) {
        convert(*job);
    } else {
        pc::write(kUsage);
    }
    return EXIT_SUCCESS;
}
