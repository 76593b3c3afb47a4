#include "tools/catalogue/catalogue.h"

#include <algorithm>

#include "misc_file.h"
#include "pc/console.h"
#include "pc/directory.h"
#include "pc/path.h"
#include "pc/scan.h"
#include "pc/text.h"

namespace tools {
namespace {

constexpr char kHardDisks[] = {'c', 'd'};
constexpr std::size_t kLongestCode = 4;
constexpr std::size_t kVersionDigits = 4;

// A code becomes part of a path, so it may be no more than a piece of a file name.
bool isCode(std::string_view code) {
    return !code.empty() && code.size() <= kLongestCode && code.find_first_of("\\/:.*?") == std::string_view::npos;
}

bool isFile(const std::string& path) { return FILE_Exists(path.c_str()) == FILE_IS_FILE; }

std::string inRoot(char drive, std::string_view name) { return pc::joinPath(pc::format("%c:\\", drive), name); }

std::vector<std::string> rootDirectories(char drive) {
    std::vector<std::string> paths;
    for (const pc::DirectoryEntry& entry : pc::findFiles(inRoot(drive, "*.*"), pc::Subdirectory)) {
        if (entry.isDirectory()) paths.push_back(inRoot(drive, entry.name));
    }
    return paths;
}

std::string restOfLine(pc::File* file) {
    CHAR line[FILE_TOKEN_SIZE] = "";
    FILE_GetNewLines(file, TRUE);
    const INT32 status = FILE_GetLine(file, line);
    FILE_GetNewLines(file, FALSE);
    return status == 0 ? line : "";
}

void printRow(const ExperienceRow& row) {
    pc::print("\t%-10s %s", row.code + row.version, row.name);
    if (!row.version.empty()) pc::print(" (v%.2f)", pc::Scanner(row.version).integer().value_or(0) / 100.0);
    pc::print("\n");
}

}  // namespace

std::string withoutTrailingSeparator(std::string_view path) {
    if (path.size() > 1 && pc::isSeparator(path.back())) path.remove_suffix(1);
    return std::string(path);
}

bool compareExperiences(const ExperienceRow& a, const ExperienceRow& b) {
    if (a.version.empty() != b.version.empty()) return a.version.empty();
    return a.code < b.code;
}

ExperienceName Catalogue::splitExperienceName(std::string_view name) const {
    const std::string part = pc::splitPath(naming_ == Naming::Lenient ? withoutTrailingSeparator(name) : name).name;
    if (part.size() < kVersionDigits) return {part};
    const std::string tail = part.substr(part.size() - kVersionDigits);
    if (!std::ranges::all_of(tail, pc::isDigit)) return {part};
    return {part.substr(0, part.size() - kVersionDigits), tail};
}

ExperienceName Catalogue::getExperienceCode(std::string_view directory) const {
    ExperienceName name = splitExperienceName(directory);
    if (name.code.empty() && naming_ == Naming::Lenient) {
        const auto descriptors = pc::findFiles(pc::joinPath(directory, "*.inf"));
        if (!descriptors.empty()) name.code = pc::splitPath(descriptors.front().name).name;
    }
    return name;
}

bool Catalogue::experienceDirectory(std::string_view directory) const {
    const std::string code = getExperienceCode(directory).code;
    const std::string stem = pc::joinPath(directory, code);
    return isCode(code) && isFile(stem + ".exe") && isFile(stem + ".inf");
}

std::vector<ExperienceRow> Catalogue::getExperiences(std::string_view directory, std::size_t limit) const {
    if (!experienceDirectory(directory)) return {};
    auto [code, version] = getExperienceCode(directory);
    pc::File* descriptor = FILE_Fopen(pc::joinPath(directory, code + ".inf").c_str(), "r");
    if (!descriptor) return {};

    std::vector<ExperienceRow> rows;
    CHAR token[FILE_TOKEN_SIZE];
    while (rows.size() < limit && FILE_GetToken(descriptor, token) == 0) {
        if (pc::equalsIgnoringCase(token, "CODE")) {
            if (FILE_GetToken(descriptor, token) == 0) code = token;
        } else if (pc::equalsIgnoringCase(token, "NAME")) {
            ExperienceRow row{code, version, restOfLine(descriptor), pc::joinPath(directory, code + "run.bat")};
            if (isCode(code) && isFile(row.runFile)) rows.push_back(std::move(row));
        }
    }
    FILE_Fclose(descriptor);
    return rows;
}

std::optional<std::string> Catalogue::find_run_file(char drive, std::string_view name) const {
    const ExperienceName wanted = splitExperienceName(name);
    std::vector<std::string> directories = rootDirectories(drive);
    directories.insert(directories.begin(), inRoot(drive, name));
    for (const std::string& directory : directories) {
        for (const ExperienceRow& row : getExperiences(directory)) {
            if (pc::equalsIgnoringCase(row.code, wanted.code) && row.version == wanted.version) return row.runFile;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Catalogue::find_run_file(std::string_view name) const {
    for (const char drive : kHardDisks) {
        if (auto runFile = find_run_file(drive, name)) return runFile;
    }
    return std::nullopt;
}

void Catalogue::printExperiences() const {
    std::vector<ExperienceRow> rows;
    for (const char drive : kHardDisks) {
        for (const std::string& directory : rootDirectories(drive)) {
            std::ranges::move(getExperiences(directory, kMostRows - rows.size()), std::back_inserter(rows));
        }
    }
    std::ranges::stable_sort(rows, compareExperiences);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && rows[i - 1].version.empty() && !rows[i].version.empty()) pc::print("\n");
        printRow(rows[i]);
    }
}

}  // namespace tools
