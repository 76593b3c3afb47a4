// The frame of a generator: where its sources lie, where its files go, and its previews.
//
//     int main(int argc, char** argv) {
//         return kit::generate(argc, argv, {.directory = "GAME0100", .gamma = 1.8}, [](kit::Output& out) {
//             saveBitmap(out, "bitmaps/title.vst", title());
//         });
//     }
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "content/kit/base/require.h"
#include "content/kit/output/contact_sheet.h"

namespace kit {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kLongestFileName = 8;  // letters before the dot, as DOS keeps them

struct Product {
    std::string directory;              // on drive c:; the names of files start from here
    double gamma = 2.0;                 // what the program sets the RAMDAC to
    std::size_t boardBudget = 2 << 20;  // this generator's share of a processor card's memory, in bytes
};

struct Folders {
    std::filesystem::path source, drive, discs;
    std::filesystem::path previews;  // empty when none are wanted
};

// Several threads may use one Output.
class Output {
public:
    Output(Product product, Folders folders) : product_(std::move(product)), folders_(std::move(folders)) {}

    double gamma() const { return product_.gamma; }

    std::string readSource(const std::string& name) const;

    void write(const std::string& name, std::span<const std::uint8_t> bytes);
    void writeText(const std::string& name, std::string_view text);  // with DOS line ends
    // For a file that is loaded into the processor cards, and so counts against the budget.
    void writeForBoards(const std::string& name, std::span<const std::uint8_t> bytes);
    void writeOnDisc(const std::string& disc, const std::string& name, std::span<const std::uint8_t> bytes);
    void eraseDisc(const std::string& disc);

    bool previewing() const { return !folders_.previews.empty(); }
    // Adds a picture to the contact sheet `sheet`; `draw` is called only if previews are wanted.
    void preview(const std::string& sheet, const std::string& label, const std::function<Picture()>& draw);
    void savePreviews() const;

private:
    void writeOnce(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    Product product_;
    Folders folders_;
    std::mutex mutex_;
    std::vector<std::filesystem::path> written_;
    std::size_t boardBytes_ = 0;
    std::map<std::string, ContactSheet> sheets_;
};

// Runs `make` with the folders that the build passes, and gives the exit status. Contact sheets go
// to the folder that the environment variable POD_PREVIEW names, if it is set.
int generate(int argc, char** argv, const Product& product, const std::function<void(Output&)>& make);

}  // namespace kit
