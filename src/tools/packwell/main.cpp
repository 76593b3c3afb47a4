// packwell: copies an experience's files to another place, or lists them.
#include <cstdlib>
#include <span>

#include "misc.h"
#include "pc/console.h"
#include "pc/directory.h"
#include "pc/path.h"
#include "pc/runtime.h"
#include "qrcversion.h"
#include "tools/packwell/experience_files.h"

namespace {

using packwell::DataFiles;

constexpr auto kMarkers = qrc::Markers::program("PACKWELL tool v01.01.00");

const tools::Catalogue catalogue(tools::Catalogue::Naming::Lenient);

struct Request {
    std::optional<std::string> experience;
    std::optional<std::string> destination;
    std::optional<std::string> listFile;  // empty for standard output
    DataFiles dataFiles = DataFiles::OneByOne;
    bool help = false;
};

void printUsage() {
    pc::print("\n%s\n", kMarkers.version());
    pc::print("%s\n\n", kMarkers.maker());
    pc::write(
        "Usage : packwell experience [destination] [options]\n\n"
        "where:\n"
        "       experience  - experience code or experience directory path\n"
        "       destination - where to copy the experience to\n"
        "options:\n"
        "       /l<name>    - write a list of files to file name\n"
        "       /zl<name>   - write a list of files suitable for PKZIP\n"
        "       /?          - display this message\n\n");
}

Request readArguments(std::span<char*> arguments) {
    Request request{.help = arguments.empty()};
    for (const std::string_view argument : arguments) {
        if (argument.starts_with("/?") || argument.starts_with('?')) {
            request.help = true;
        } else if (argument.starts_with("/l") || argument.starts_with("/zl")) {
            request.listFile = argument.substr(argument.find('l') + 1);
            request.dataFiles = argument.starts_with("/z") ? DataFiles::AsWildcards : DataFiles::OneByOne;
        } else if (argument.starts_with('/') || request.destination) {
            pc::print("Illegal argument - %s\n", argument);
        } else {
            (request.experience ? request.destination : request.experience) = argument;
        }
    }
    return request;
}

std::optional<std::string> findDirectory(const std::string& experience, const std::string& code) {
    const std::string path = tools::withoutTrailingSeparator(experience);
    if (FILE_Exists(path.c_str()) != FILE_ABSENT) return path;
    const auto runFile = catalogue.find_run_file(code);
    if (!runFile) return std::nullopt;
    const pc::PathParts parts = pc::splitPath(*runFile);
    return parts.drive + parts.directory;
}

bool writeList(const std::vector<std::string>& files, const std::string& listFile) {
    std::string list;
    for (const std::string& file : files) list += pc::format("%s\n", file);
    if (listFile.empty()) {
        pc::write(list);
        return true;
    }
    if (pc::saveTextFile(listFile, list)) return true;
    pc::print("Could not open list file %s\n", listFile);
    return false;
}

// The copy lies as far below the destination as the source lies below the root of its drive.
std::string targetPath(const std::string& source, const std::string& destination) {
    pc::PathParts parts = pc::splitPath(pc::fullPath(source).value_or(source));
    parts.drive.clear();
    const bool endsInSeparator = !destination.empty() && pc::isSeparator(destination.back());
    return destination.substr(0, destination.size() - endsInSeparator) + pc::makePath(parts);
}

bool copyFile(const std::string& source, const std::string& destination) {
    pc::print("Copy %s\n", source);
    const std::string target = targetPath(source, destination);
    const INT32 status = FILE_Copy(source.c_str(), target.c_str(), TRUE);
    if (status != 0) pc::print("Could not copy to %s : %s\n", target, MISC_GetErrorText(status));
    return status == 0;
}

bool copyExperience(const Request& request) {
    const std::string experience = request.experience.value_or("");
    const std::string code = experience.empty() ? "" : catalogue.getExperienceCode(experience).code;
    std::vector<std::string> files;
    if (!code.empty()) {
        const auto directory = findDirectory(experience, code);
        if (!directory) {
            pc::print("Could not find experience %s\n", experience);
            return false;
        }
        files = experienceFiles(catalogue, *directory, request.dataFiles);
    }
    if (files.empty()) {
        pc::print("Could not find experience in %s\n", experience);
        return false;
    }
    if (request.listFile) return writeList(files, *request.listFile);

    bool allCopied = true;
    for (const std::string& file : files) allCopied &= copyFile(file, *request.destination);
    return allCopied;
}

bool carryOut(std::span<char*> arguments) {
    const Request request = readArguments(arguments);
    const bool hasTarget = request.destination || request.listFile;
    if (!hasTarget && !arguments.empty()) pc::print("Error - destination not specified\n");
    if (hasTarget && !request.help) return copyExperience(request);
    printUsage();
    return request.help;
}

}  // namespace

int programMain(int argc, char* argv[]) {
    MISC_Open("PACK", MISC_VERSION);
    const bool done = carryOut({argv + 1, argv + argc});
    MISC_Close();
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
