#include "tools/packwell/experience_files.h"

#include "misc_file.h"
#include "pc/directory.h"
#include "pc/path.h"

namespace packwell {
namespace {

constexpr const char* kKernels[] = {"maina.out", "mainb.out", "sndscape.cod"};
constexpr const char* kDataDirectories[] = {"models", "sounds", "bitmaps", "textures", "animate", "fonts", "runfiles"};
constexpr char kEverything[] = "*.*";

// Hands every file in and below the directory to `function`.
void processFiles(const auto& function, const std::string& directory) {
    for (const pc::DirectoryEntry& entry : pc::findFiles(pc::joinPath(directory, kEverything), pc::Subdirectory)) {
        if (entry.isDots()) continue;
        const std::string path = pc::joinPath(directory, entry.name);
        if (entry.isDirectory()) {
            processFiles(function, path);
        } else {
            function(path);
        }
    }
}

}  // namespace

std::vector<std::string> experienceFiles(const tools::Catalogue& catalogue, const std::string& directory,
                                         DataFiles dataFiles) {
    std::vector<std::string> files;
    const auto add = [&](const std::string& path) { files.push_back(path); };
    const auto addIfThere = [&](const std::string& path) {
        if (FILE_Exists(path.c_str()) != FILE_ABSENT) add(path);
    };

    const std::string stem = pc::joinPath(directory, catalogue.getExperienceCode(directory).code);
    addIfThere(stem + ".exe");
    for (const tools::ExperienceRow& row : catalogue.getExperiences(directory)) add(row.runFile);
    addIfThere(stem + ".inf");
    for (const char* kernel : kKernels) addIfThere(pc::joinPath(directory, kernel));
    for (const char* name : kDataDirectories) {
        const std::string data = pc::joinPath(directory, name);
        if (dataFiles == DataFiles::AsWildcards) {
            addIfThere(pc::joinPath(data, kEverything));
        } else {
            processFiles(add, data);
        }
    }
    return files;
}

}  // namespace packwell
