// Version strings, and the markers by which the `version` tool tells what a program file holds.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "pc/console.h"
#include "pc/text.h"
#include "qrctypes.h"

namespace qrc {

// "01.02.25" gives 10225.
constexpr INT32 versionNumber(std::string_view version) {
    INT32 number = 0;
    for (const char c : version) {
        if (c != '.') number = number * 10 + (c - '0');
    }
    return number;
}

constexpr bool isVersion(const CHAR* given, std::string_view own) { return given && given == own; }

// Fills the two fields that every library's configuration record begins with.
template <class Config>
constexpr void setVersion(Config& config, std::string_view version) {
    config.version = versionNumber(version);
    pc::copyText(config.versionString, version);
}

// A block of markers, each between NUL bytes. It is put together by the compiler, so the marker words
// appear nowhere else in the program.
//
//     constexpr auto kMarkers = qrc::Markers::library("CTRL", CTRL_VERSION);
//     void CTRLI_Dummy() { kMarkers.keep(); }  // called by CTRL_Open
//     void CTRL_PrintVersion() { kMarkers.printVersion(); }
class Markers {
public:
    static consteval Markers library(std::string_view name, std::string_view version,
                                     std::string_view noun = "library") {
        Markers markers;
        markers.version_ = markers.add("$VER:", {name, " ", noun, " v", version});
        markers.maker_ = markers.add("$COPY:", {name, " ", kMaker});
        markers.add("$COMPILER:", {name, " g++ " __VERSION__});
        markers.add("$DATETIME:", {name, " ", kReleaseDate});
        return markers;
    }

    // title is the whole text, such as "QMT experience v02.03.08".
    static consteval Markers program(std::string_view title) {
        Markers markers;
        markers.version_ = markers.add("$VER:", {title});
        markers.maker_ = markers.add("$COP:", {kMaker});
        return markers;
    }

    // The same block with one more marker.
    consteval Markers with(std::string_view word, std::string_view text) const {
        Markers markers = *this;
        markers.add(word, {text});
        return markers;
    }

    // Using any of these four keeps the whole block in the program file.
    void keep() const { textAt(0); }
    const CHAR* version() const { return textAt(version_); }
    const CHAR* maker() const { return textAt(maker_); }
    void printVersion() const { pc::print("%s\n", version()); }

private:
    static constexpr std::string_view kMaker = "Copyright (c) the Pod authors";
    // Set by hand at a release, so that the same sources always build the same file.
    static constexpr std::string_view kReleaseDate = "Dec 26 2026 12:00:00";
    static constexpr std::size_t kCapacity = 320;

    // Returns where the text after the word starts.
    constexpr std::size_t add(std::string_view word, std::initializer_list<std::string_view> pieces) {
        for (const char c : word) text_[size_++] = c;
        const std::size_t start = size_;
        for (const std::string_view piece : pieces) {
            for (const char c : piece) text_[size_++] = c;
        }
        text_[size_++] = '\0';
        return start;
    }

    const CHAR* textAt(std::size_t offset) const {
        const CHAR* volatile block = text_;  // the optimiser must take all of it to be read
        return block + offset;
    }

    CHAR text_[kCapacity]{};
    std::size_t size_ = 1;
    std::size_t version_ = 0;
    std::size_t maker_ = 0;
};

}  // namespace qrc
