// What the track file readers share: words read as formatted input would read them, keywords compared as
// prefixes in any case, the store that owns the world's records, and faults that name their file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/KORVA/core/track_files.h"
#include "pc/format.h"
#include "pc/scan.h"

namespace korva {

// "ASSEMBLY" matches ASSEMBLYX and assembly.
bool beginsWith(std::string_view word, std::string_view keyword);
bool sameName(std::string_view a, std::string_view b);  // in any case
bool contains(std::string_view word, std::string_view part);

class TrackWords {
public:
    explicit TrackWords(std::string_view text) : scanner_(text) {}  // the text must outlive the reader

    std::optional<std::string_view> word() { return scanner_.word(); }
    std::optional<double> number() { return scanner_.real(); }
    std::optional<std::int32_t> integer() { return scanner_.integer(); }
    void skipLine() { scanner_.restOfLine(); }

private:
    pc::Scanner scanner_;
};

// The message, and the file it was met in unless it names that already.
template <class... Args>
LoadFault faultIn(std::string_view file, pc::Format<Args...> format, const Args&... arguments) {
    auto message = pc::format(format, arguments...);
    if (message.find(file) == std::string::npos) message += pc::format(" in %s", file);
    return message;
}

// The file's text, or the fault of a missing file.
std::optional<std::string> readTrackFile(std::string_view file, LoadFault& fault);

// The records of the world live here for the program's life, or until the next TRACK_load_all.
WORLDREC& newStage();
WORLDNODE& newNode();
AIMPOINT& newAimPoint();
void forgetWorld();

// The stage being loaded.
inline WORLDREC& loadingStage() { return *world_stages[last_ride_stage]; }

INT32 nextSectionNumber();

// Truncated towards zero into 16 bits, as a conversion of the file's number would be.
INT16 toInt16(double value);

// Pass 1 of an assembly file: the ADD lines.
[[nodiscard]] LoadFault addRemScene(TrackWords& in, std::string_view file, bool& skipping);

// A POSITION's or ADD's rotation of a node: rows 0 to 2 of m from the node's three angles.
void rotationOf(const std::array<FLOAT32, 3>& angles, QRCMAT& m);

}  // namespace korva
