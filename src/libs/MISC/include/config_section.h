// How a library reads its own section of the configuration file. Most need only a table:
//
//     constexpr qrc::Keyword<Settings> kKeys[] = {
//         {"DELAY", [](pc::File* file, Settings& s) { return FILE_GetInt(file, &s.delay); }},
//     };
//     const qrc::SectionReport report = qrc::readSection("NET", kKeys, settings);
//
// A section with a grammar of its own walks a ConfigSection by hand.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "misc_file.h"
#include "pc/text.h"

namespace qrc {

// Holds the configuration file open, positioned after the section's header.
class ConfigSection {
public:
    explicit ConfigSection(const CHAR* name);  // without brackets
    ConfigSection(const CHAR* name, const CHAR* fileName);
    ConfigSection(const ConfigSection&) = delete;
    ~ConfigSection();

    bool fileFound() const { return file_ != nullptr; }
    bool sectionFound() const { return sectionFound_; }
    pc::File* file() const { return file_; }  // for reading a key's values

    // The next token, passing over line ends; nothing at the next header or the end of the file.
    std::optional<std::string> nextKey();
    // Whether the keyword file lets this section carry the key.
    bool allows(const std::string& key) const;
    // Drops the rest of the present line, and no more.
    void skipLine();

private:
    std::string name_;
    pc::File* file_ = nullptr;
    bool sectionFound_ = false;
    bool inSection_ = false;
};

template <class State>
struct Keyword {
    const CHAR* name;
    INT32 (*read)(pc::File* file, State& state);  // takes the key's values; negative for an error
};

struct SectionReport {
    bool fileFound = false;
    bool sectionFound = false;
    bool illegalToken = false;  // some key was neither in the table nor in the keyword file
    INT32 valueError = 0;       // the last error that a key's reader returned
};

// Reads the whole section, whatever goes wrong in it. An unknown key's line is skipped.
template <class State>
SectionReport readSection(const CHAR* name, std::span<const Keyword<std::type_identity_t<State>>> keywords,
                          State& state) {
    ConfigSection section(name);
    SectionReport report{section.fileFound(), section.sectionFound()};
    while (const auto key = section.nextKey()) {
        auto known = keywords.begin();
        while (known != keywords.end() && !pc::equalsIgnoringCase(*key, known->name)) ++known;
        if (known == keywords.end()) {
            if (!section.allows(*key)) report.illegalToken = true;
            section.skipLine();
        } else if (const INT32 status = known->read(section.file(), state); status < 0) {
            report.valueError = status;
        }
    }
    return report;
}

}  // namespace qrc
