// A copy keeps the time of the file that it was made from, and the home's ledger records each
// copy's size and time. So a file that differs from its entry has been saved by someone since.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "cabinet/home/home.h"
#include "pc/machine/host_file.h"

namespace cabinet {
namespace {

namespace fs = std::filesystem;

struct Stamp {
    std::uintmax_t size = 0;
    std::int64_t time = 0;

    bool operator==(const Stamp&) const = default;
};

using Ledger = std::map<std::string, Stamp>;  // by path within the home

constexpr const char* kLedgerName = "installed.txt";
constexpr const char* kDirectories[] = {"c/temp", "c/stats", "d"};

// Pods that start together in one home take turns.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : handle_(open(folder.c_str(), O_RDONLY)) { flock(handle_, LOCK_EX); }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(handle_); }

private:
    int handle_;
};

Stamp stampOf(const fs::path& file) {
    return {fs::file_size(file), fs::last_write_time(file).time_since_epoch().count()};
}

Ledger readLedger(const fs::path& home) {
    Ledger ledger;
    std::ifstream in(home / kLedgerName);
    Stamp stamp;
    for (std::string name; in >> stamp.size >> stamp.time >> std::ws && std::getline(in, name);) ledger[name] = stamp;
    return ledger;
}

void writeLedger(const fs::path& home, const Ledger& ledger) {
    std::ostringstream out;
    for (const auto& [name, stamp] : ledger) out << stamp.size << ' ' << stamp.time << ' ' << name << '\n';
    const fs::path path = home / kLedgerName;
    if (!pc::saveHostFile(path, pc::bytesOf(out.str()), pc::Sync::ToDisk))
        throw std::runtime_error("cannot write " + path.string());
}

// A copy is not synced on its own, which would make a fresh home's first start several times slower; the
// ledger, which tells the build's files from the player's, is.
Stamp install(const fs::path& source, const fs::path& target) {
    fs::create_directories(target.parent_path());
    const bool installed =
        pc::replaceWhole(target, pc::kUnfinishedHostFile, pc::Sync::None, [&](const fs::path& beside) {
            fs::copy_file(source, beside, fs::copy_options::overwrite_existing);
            fs::permissions(beside, fs::perms::owner_write, fs::perm_options::add);  // the player's to change
            fs::last_write_time(beside, fs::last_write_time(source));
            return true;
        });
    if (!installed) throw std::runtime_error("cannot install " + target.string());
    return stampOf(target);
}

}  // namespace

void refreshHome(const fs::path& home, const fs::path& disk) {
    fs::create_directories(home);
    const FolderLock lock(home);
    if (!fs::exists(home / "c")) fs::remove(home / kLedgerName);  // a drive that was thrown away is filled afresh
    for (const char* directory : kDirectories) fs::create_directories(home / directory);
    if (!fs::is_directory(disk)) return;

    const Ledger before = readLedger(home);
    const auto isUntouched = [&](const std::string& name) {
        return before.contains(name) && fs::is_regular_file(home / name) && before.at(name) == stampOf(home / name);
    };

    Ledger after;
    for (const auto& entry : fs::recursive_directory_iterator(disk)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().lexically_relative(disk);
        const Stamp fresh = stampOf(entry);
        const bool known = before.contains(name);
        if (known && before.at(name) == fresh)
            after[name] = fresh;
        else if (!fs::exists(home / name) || isUntouched(name))
            after[name] = install(entry, home / name);
        else
            after[name] = known ? before.at(name) : fresh;
    }
    for (const auto& [name, stamp] : before)
        if (!after.contains(name) && isUntouched(name)) fs::remove(home / name);
    if (after != before) writeLedger(home, after);
}

}  // namespace cabinet
