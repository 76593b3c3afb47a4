// version: shows which programs and libraries, in which versions, files are made of.
#include <cstdlib>
#include <span>

#include "pc/console.h"
#include "pc/directory.h"
#include "pc/path.h"
#include "pc/runtime.h"
#include "pc/text.h"
#include "qrcversion.h"
#include "tools/version/version_table.h"

namespace {

using namespace version;

constexpr auto kMarkers = qrc::Markers::program("VER tool v01.05.02");

struct Options {
    std::vector<std::string> patterns;
    std::vector<Keyword> columns{Keyword::Version};
    std::optional<std::string> outputFile;
    bool banner = false;
    bool subdirectories = false;
    bool help = false;
    bool badOption = false;

    bool showNames() const { return patterns.size() > 1 || patterns.front().find_first_of("?*") != std::string::npos; }
};

void printUsage() {
    pc::print("%s\n\n", kMarkers.version());
    pc::write(
        "Usage: version filename [options]\n"
        "\n"
        "where: filename  - filename (can include wildcards)\n"
        "options:\n"
        "       /b      \t - print banner message\n"
        "       /s        - search sub-directories\n"
        "       /f<name>  - write $VER info to a file\n"
        "       /dt       - display the date and time\n"
        "       /c        - display the compiler details\n"
        "       /?        - display this message\n");
}

void readOption(const char* option, Options& options) {
    if (pc::equalsIgnoringCase(option, "dt")) return options.columns.push_back(Keyword::DateTime);
    switch (option[0]) {
        case 'b': options.banner = true; break;
        case 'c': options.columns.push_back(Keyword::Compiler); break;
        case 'f': options.outputFile = option + 1; break;
        case 's': options.subdirectories = true; break;
        case '?': options.help = true; break;
        default: options.badOption = true;
    }
}

Options readArguments(std::span<char*> arguments) {
    Options options{.help = arguments.empty()};
    for (const char* argument : arguments) {
        if (argument[0] == '/' || argument[0] == '-') {
            readOption(argument + 1, options);
        } else {
            options.patterns.emplace_back(argument);
        }
    }
    return options;
}

// Adds the paths of the matching files, in directory order.
void VER_walk_directory(const std::string& prefix, const std::string& pattern, bool subdirectories,
                        std::vector<std::string>& files) {
    for (const pc::DirectoryEntry& entry :
         pc::findFiles(prefix + (subdirectories ? "*.*" : pattern), pc::Subdirectory)) {
        if (!entry.isDirectory()) {
            if (pc::matchesWildcards(entry.name, pattern)) files.push_back(prefix + entry.name);
        } else if (subdirectories && !entry.isDots()) {
            VER_walk_directory(prefix + entry.name + '\\', pattern, subdirectories, files);
        }
    }
}

// False if the output file could not be written.
bool VER_scan_file(const std::string& path, const Options& options) {
    pc::File file(path, pc::Access::Read);
    if (!file) return true;
    if (options.showNames()) pc::print("\n%s\n", path);
    VersionTable table(options.columns);
    MarkerScanner scanner(file);
    while (const auto marker = scanner.VER_next_marker()) table.enter(*marker);
    file.close();

    if (!options.outputFile) {
        table.VER_print_table();
        return true;
    }
    if (pc::saveFile(*options.outputFile, pc::bytesOf(table.asMarkers()))) return true;
    pc::print("Could not open output file %s\n", *options.outputFile);
    return false;
}

bool scanMatches(const std::string& pattern, const Options& options) {
    const pc::PathParts parts = pc::splitPath(pattern);
    std::vector<std::string> files;
    VER_walk_directory(parts.drive + parts.directory, parts.name + parts.extension, options.subdirectories, files);
    if (files.empty()) pc::print("No files found matching %s\n", pattern);
    bool done = !files.empty();
    for (const std::string& file : files) done &= VER_scan_file(file, options);
    return done;
}

}  // namespace

int programMain(int argc, char* argv[]) {
    const Options options = readArguments({argv + 1, argv + argc});
    if (options.help || options.badOption) {
        printUsage();
        return options.badOption ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    if (options.banner) pc::print("%s\n\n", kMarkers.version());
    bool done = true;
    for (const std::string& pattern : options.patterns) done &= scanMatches(pattern, options);
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
