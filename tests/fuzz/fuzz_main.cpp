// The fuzzer's side of an entry: fuzz NAME [libFuzzer's arguments]. The first corpus folder, when it
// is empty, starts with the entry's seeds from the built disk.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/fuzz/entries.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const fuzz::Entry* entry = nullptr;

// A seed is named by its suffix, ".vk7", or by its whole name, for a file that has no suffix.
bool isSeed(const fs::path& file, std::string_view seeds) {
    const std::string suffix = file.extension().string();
    const std::string name = suffix.empty() ? file.filename().string() : suffix;
    for (std::size_t at = seeds.find(name); at != seeds.npos; at = seeds.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || seeds[at - 1] == ' ') && (end == seeds.size() || seeds[end] == ' ')) return true;
    }
    return false;
}

void plantSeeds(const fs::path& corpus) {
    std::error_code error;
    if (entry->seeds.empty() || !fs::is_directory(corpus) || !fs::is_empty(corpus)) return;
    for (const char* root : {"disk", "discs"}) {
        for (const auto& file : fs::recursive_directory_iterator(test::builtPath(root), error)) {
            if (file.is_regular_file() && isSeed(file.path(), entry->seeds)) {
                fs::copy_file(file.path(), corpus / std::to_string(std::hash<std::string>()(file.path())), error);
            }
        }
    }
}

void listEntries() {
    std::fprintf(stderr, "Usage: fuzz NAME [libFuzzer's arguments]\nEntries:");
    for (const fuzz::Entry& each : fuzz::entries())
        std::fprintf(stderr, " %.*s", int(each.name.size()), each.name.data());
    std::fprintf(stderr, "\n");
}

}  // namespace

// libFuzzer passes over arguments that begin with "--", and gives them to the processes that it forks.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::string argument;
    constexpr std::string_view kPrefix = "--entry=";
    if (*argc > 1) {
        argument = (*argv)[1];
        if (!argument.starts_with(kPrefix)) argument.insert(0, kPrefix);
        entry = fuzz::entryNamed(std::string_view(argument).substr(kPrefix.size()));
    }
    if (!entry) {
        listEntries();
        std::exit(2);
    }
    (*argv)[1] = argument.data();
    for (int i = 2; i < *argc; ++i) {
        if ((*argv)[i][0] != '-') {
            plantSeeds((*argv)[i]);
            break;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    entry->run({data, size});
    return 0;
}
