// The experiences installed on drives c: and d:. Each has a directory in the root, named by its code
// and perhaps a four-digit version (ABCD0204), that holds ABCD.exe, the descriptor ABCD.inf and a run
// file for each code that the descriptor names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct ExperienceName {
    std::string code;
    std::string version;  // four digits, or empty
};

struct ExperienceRow {
    std::string code;
    std::string version;
    std::string name;
    std::string runFile;
};

// Experiences without a version come first, and then the order is by code.
bool compareExperiences(const ExperienceRow& a, const ExperienceRow& b);

class Catalogue {
public:
    static constexpr std::size_t kMostRows = 100;

    enum class Naming {
        Strict,   // a directory's code is in its name, or it has none
        Lenient,  // a name may end in a backslash, and a directory without a code has that of its first descriptor
    };

    explicit Catalogue(Naming naming) : naming_(naming) {}

    ExperienceName splitExperienceName(std::string_view name) const;
    ExperienceName getExperienceCode(std::string_view directory) const;
    bool experienceDirectory(std::string_view directory) const;
    std::vector<ExperienceRow> getExperiences(std::string_view directory, std::size_t limit = kMostRows) const;

    // The path of an experience's run file on one drive, or on the first hard disk that has it.
    std::optional<std::string> find_run_file(char drive, std::string_view name) const;
    std::optional<std::string> find_run_file(std::string_view name) const;

    void printExperiences() const;

private:
    Naming naming_;
};

// Without its last backslash, unless that is all there is.
std::string withoutTrailingSeparator(std::string_view path);

}  // namespace tools
