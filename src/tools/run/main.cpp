// run: finds an experience and writes runtemp7.bat, which the site's own batch file then calls to start it.
#include <algorithm>
#include <cstdlib>
#include <span>

#include "misc.h"
#include "pc/console.h"
#include "pc/directory.h"
#include "pc/path.h"
#include "pc/result.h"
#include "pc/runtime.h"
#include "qrcversion.h"
#include "tools/catalogue/catalogue.h"

namespace {

constexpr auto kMarkers = qrc::Markers::program("RUN tool v01.02.00");
constexpr char kBatchFile[] = "runtemp7.bat";

const tools::Catalogue catalogue(tools::Catalogue::Naming::Strict);

// Whether the command interpreter would take some of the text for a command, a redirection or a variable.
bool isUnsafe(std::string_view text) {
    constexpr char kDelete = 0x7F;
    return std::ranges::any_of(text, [](unsigned char c) {
        return c < ' ' || c == kDelete || std::string_view("<>|&%").find(c) != std::string_view::npos;
    });
}

std::string startScript(const std::string& runFile, std::span<char*> arguments, const std::string& home) {
    const pc::PathParts parts = pc::splitPath(runFile);
    std::string script = "@echo off\n";
    script += pc::format("%s\n", parts.drive);
    script += pc::format("cd %s\n", tools::withoutTrailingSeparator(parts.directory));
    script += pc::format("call %s%s", parts.name, parts.extension);
    for (const char* argument : arguments) script += pc::format(" %s ", argument);
    script += "\n";
    script += pc::format("%c:\n", home.front());
    script += pc::format("cd %s\n", home);
    return script;
}

std::string notFoundScript(const char* name) {
    return pc::format("@echo off\necho.\necho Could not find experience '%s'\necho.\n", name);
}

// The error is the text that cannot go into a batch file.
pc::Result<std::string, std::string> scriptFor(std::span<char*> arguments) {
    for (const char* argument : arguments) {
        if (isUnsafe(argument)) return pc::Failure{argument};
    }
    const auto runFile = catalogue.find_run_file(arguments.front());
    if (!runFile) return notFoundScript(arguments.front());
    const std::string home = pc::currentDirectory();
    if (isUnsafe(*runFile)) return pc::Failure{*runFile};
    if (isUnsafe(home)) return pc::Failure{home};
    return startScript(*runFile, arguments.subspan(1), home);
}

bool writeBatchFile(std::string_view script) {
    if (pc::saveTextFile(kBatchFile, script)) return true;
    pc::print("Could not create %s\n", kBatchFile);
    return false;
}

bool listExperiences() {
    pc::print("\n%s\n", kMarkers.version());
    pc::print("%s\n\n", kMarkers.maker());
    pc::print("Usage : run <experience>\n\n");
    pc::print("Available experiences :\n\n");
    catalogue.printExperiences();
    pc::print("\n");
    return writeBatchFile("");
}

bool prepareLaunch(std::span<char*> arguments) {
    const auto script = scriptFor(arguments);
    if (script) return writeBatchFile(*script);
    pc::print("Illegal character in %s\n", script.error());
    writeBatchFile("");  // or the caller would start whatever was run last
    return false;
}

}  // namespace

int programMain(int argc, char* argv[]) {
    MISC_Open("RUNC", MISC_VERSION);
    const bool done = argc > 1 ? prepareLaunch({argv + 1, argv + argc}) : listExperiences();
    MISC_Close();
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
