// quellbin: copies a text file, or converts it in place, so that every line ends in CR LF.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <span>

#include "pc/console.h"
#include "pc/file.h"
#include "pc/path.h"
#include "pc/runtime.h"
#include "qrcversion.h"

namespace {

constexpr auto kMarkers = qrc::Markers::program("QUELLBIN tool v01.01.00");
constexpr char kCtrlZ = 0x1A;

void printUsage() {
    pc::write(
        "Usage: quellbin srcfile [dstfile] [/?]\n"
        "\n"
        "where: srcfile  - source mff file\n"
        "       dstfile  - destination binary file\n"
        "       /?       - display this message\n");
}

std::string destinationName(std::string_view source, std::string_view given) {
    const pc::PathParts from = pc::splitPath(source);
    pc::PathParts to = pc::splitPath(given);
    if (to.name.empty()) {
        to.name = from.name;
        if (to.extension.empty()) to.extension = from.extension;
    }
    return pc::makePath(to);
}

// Unlike a text-mode read, this also drops a CR that no LF follows.
std::string plainText(pc::ByteSpan bytes) {
    const std::string_view characters = pc::charactersOf(bytes);
    std::string text(characters.substr(0, characters.find(kCtrlZ)));
    std::erase(text, '\r');
    return text;
}

int fail(const char* reason) {
    pc::print("ERROR : %s.\n", reason);
    return EXIT_FAILURE;
}

// The source is read whole and the destination replaced in one step, so the two may well be one file.
int convert(const std::string& source, const std::string& destination) try {
    pc::print("Source File     : %s\n", source);
    pc::print("Destination File: %s\n\n", destination);
    const auto bytes = pc::readFile(source);
    if (!bytes) return fail("Could not open source file");
    if (pc::saveTextFile(destination, plainText(*bytes))) return EXIT_SUCCESS;
    return fail(pc::lastError() == pc::DosError::DiskFull ? "Could not write destination file"
                                                          : "Could not open destination file");
} catch (const std::bad_alloc&) {
    return fail("Could not allocate system memory");
}

}  // namespace

int programMain(int argc, char* argv[]) {
    pc::print("%s %s\n\n", kMarkers.version(), kMarkers.maker());
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool help = arguments.empty() || std::ranges::count(arguments, "/?") > 0;
    const bool hasOption =
        std::ranges::any_of(arguments, [](const std::string& text) { return text.starts_with('/'); });
    if (help || hasOption || arguments.size() > 2) {
        printUsage();
        return help ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return convert(arguments[0], destinationName(arguments[0], arguments.size() > 1 ? arguments[1] : ""));
}
