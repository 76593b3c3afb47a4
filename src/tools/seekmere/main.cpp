// seekmere: finds the files that match a name, on the current drive or on all of them.
#include <cstdlib>
#include <span>

#include "pc/console.h"
#include "pc/path.h"
#include "pc/runtime.h"
#include "qrcversion.h"
#include "tools/drive_survey/drive_survey.h"

namespace {

constexpr auto kMarkers = qrc::Markers::program("SEEKMERE tool v01.00.00");

struct Options {
    std::string pattern;
    bool allDrives = false;
    bool help = false;
};

void printUsage() {
    pc::print("%s\n", kMarkers.version());
    pc::print("%s\n\n", kMarkers.maker());
    pc::write(
        "Usage: seekmere filename [/a][/?]\n"
        "\n"
        "where: filename  - filename to search for (can include wildcards)\n"
        "       /a        - search all drives\n"
        "       /?        - display this message\n");
}

Options readArguments(std::span<char*> arguments) {
    Options options;
    for (const std::string_view argument : arguments) {
        if (argument.starts_with("/?") || argument.starts_with('?')) {
            options.help = true;
        } else if (argument.starts_with("/a")) {
            options.allDrives = true;
        } else if (!argument.starts_with('/')) {
            options.pattern = argument;
        }
    }
    return options;
}

void findFile(const std::string& directory, const std::string& pattern) {
    for (const pc::DirectoryEntry& file : pc::findFiles(pc::joinPath(directory, pattern))) {
        pc::print("%s\\%s\n", directory, file.name);
    }
    for (const pc::DirectoryEntry& entry : pc::findFiles(pc::joinPath(directory, "*.*"), pc::Subdirectory)) {
        if (entry.isDirectory() && !entry.isDots()) findFile(pc::joinPath(directory, entry.name), pattern);
    }
}

}  // namespace

int programMain(int argc, char* argv[]) {
    const Options options = readArguments({argv + 1, argv + argc});
    if (options.help || options.pattern.empty()) {
        printUsage();
    } else if (options.allDrives) {
        for (const tools::Drive& drive : tools::surveyDrives()) {
            if (drive.space) findFile(pc::format("%c:\\", drive.letter), options.pattern);
        }
    } else {
        findFile("\\", options.pattern);
    }
    return EXIT_SUCCESS;
}
