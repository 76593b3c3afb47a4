// A copy keeps the time of the file that it was made from, and the home's ledger records each
// copy's size and time. So a file that differs from its entry has been saved by someone since.
//
// Anyone may have written the ledger, so a name in it is taken only when it lies inside the home;
// and every path that the refresh stats, makes or removes is first followed to where it really is.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "cabinet/home/home.h"
#include "cabinet/home/home_error.h"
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
constexpr std::size_t kLongestNameShown = 100;

// Pods that start together in one home take turns.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : handle_(open(folder.c_str(), O_RDONLY)) { flock(handle_, LOCK_EX); }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(handle_); }

private:
    int handle_;
};

class Refresh {
public:
    Refresh(const fs::path& home, const fs::path& disk) : home_(home), disk_(disk), realHome_(fs::canonical(home)) {}

    std::vector<std::string> run();

private:
    void readLedger();
    bool isInside(const std::string& name);
    bool isUntouched(const std::string& name);
    void refreshFile(const fs::directory_entry& entry);
    void writeLedger() const;

    const fs::path home_, disk_, realHome_;
    Ledger before_, after_;
    bool ledgerHadFaults_ = false;
    std::vector<std::string> warnings_;
};

Stamp stampOf(const fs::path& file) {
    return {fs::file_size(file), fs::last_write_time(file).time_since_epoch().count()};
}

// A name of the ledger is a plain path below the home, as the refresh itself writes them.
std::optional<std::string> faultOfName(const std::string& name) {
    const fs::path path(name);
    if (name.empty()) return "is empty";
    if (name.size() >= PATH_MAX) return "is too long";
    if (path.is_absolute()) return "lies outside the home";
    for (const fs::path& part : path)
        if (part == ".." || part == "." || part.empty()) return "lies outside the home";
    return std::nullopt;
}

void Refresh::readLedger() {
    std::ifstream in(home_ / kLedgerName);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::istringstream fields(line);
        Stamp stamp;
        std::string name;
        std::optional<std::string> fault;
        if (!(fields >> stamp.size >> stamp.time >> std::ws) || !std::getline(fields, name))
            fault = "is not a size, a time and a name";
        else if (const auto nameFault = faultOfName(name))
            fault = "names " + name.substr(0, kLongestNameShown) + ", which " + *nameFault;
        if (fault) {
            warnings_.push_back(kLedgerName + (", line " + std::to_string(number) + " ") + *fault + ", and is skipped");
            ledgerHadFaults_ = true;
        } else {
            before_[name] = stamp;
        }
    }
}

// Follows the links on the way, so that a folder of the home that leads out of it is seen for what it is.
bool Refresh::isInside(const std::string& name) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(home_ / name, error);
    if (error) {
        warnings_.push_back(name + " is left alone: " + error.message());
        return false;
    }
    if (std::ranges::mismatch(realHome_, real).in1 == realHome_.end()) return true;
    warnings_.push_back(name + " is left alone, since it leads outside the home");
    return false;
}

bool Refresh::isUntouched(const std::string& name) {
    std::error_code error;
    return before_.contains(name) && isInside(name) && fs::is_regular_file(home_ / name, error) &&
           before_.at(name) == stampOf(home_ / name);
}

// Into a file that pc::fillAfresh() has just made, so that nothing planted beside the target is written through.
// The copy keeps the source's time, and is the player's to change.
bool copyInto(int target, const fs::path& source) {
    const int from = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return false;
    constexpr std::size_t kBlock = 1 << 16;
    std::vector<std::uint8_t> block(kBlock);
    bool copied = true;
    for (ssize_t count = 1; copied && count != 0;) {
        count = read(from, block.data(), block.size());
        copied =
            (count < 0 && errno == EINTR) || (count >= 0 && pc::writeWhole(target, {block.data(), std::size_t(count)}));
    }
    struct stat status {};
    copied = copied && fstat(from, &status) == 0;
    const timespec times[] = {status.st_atim, status.st_mtim};
    copied = copied && fchmod(target, (status.st_mode & ALLPERMS) | S_IWUSR) == 0 && futimens(target, times) == 0;
    const int error = errno;
    close(from);
    errno = error;
    return copied;
}

// A copy is not synced on its own, which would make a fresh home's first start several times slower; the
// ledger, which tells the build's files from the player's, is.
Stamp install(const fs::path& source, const fs::path& target) {
    fs::create_directories(target.parent_path());
    const bool installed =
        pc::replaceWhole(target, pc::kUnfinishedHostFile, pc::Sync::None, [&](const fs::path& beside) {
            return pc::fillAfresh(beside, [&](int descriptor) { return copyInto(descriptor, source); });
        });
    if (!installed)
        throw fs::filesystem_error("cannot install", target, std::error_code(errno, std::generic_category()));
    return stampOf(target);
}

void Refresh::refreshFile(const fs::directory_entry& entry) {
    const std::string name = entry.path().lexically_relative(disk_);
    const Stamp fresh = stampOf(entry);
    const bool known = before_.contains(name);
    std::error_code error;
    if (known && before_.at(name) == fresh)
        after_[name] = fresh;
    else if (!isInside(name))
        return;
    else if (!fs::exists(fs::symlink_status(home_ / name, error)) || isUntouched(name))
        after_[name] = install(entry, home_ / name);
    else
        after_[name] = known ? before_.at(name) : fresh;
}

void Refresh::writeLedger() const {
    std::ostringstream out;
    for (const auto& [name, stamp] : after_) out << stamp.size << ' ' << stamp.time << ' ' << name << '\n';
    const fs::path path = home_ / kLedgerName;
    if (!pc::saveHostFile(path, pc::bytesOf(out.str()), pc::Sync::ToDisk))
        throw fs::filesystem_error("cannot write", path, std::error_code(errno, std::generic_category()));
}

std::vector<std::string> Refresh::run() {
    if (!fs::exists(home_ / "c")) fs::remove(home_ / kLedgerName);  // a drive that was thrown away is filled afresh
    for (const char* directory : kDirectories) fs::create_directories(home_ / directory);
    if (!fs::is_directory(disk_)) return {};

    readLedger();
    for (const auto& entry : fs::recursive_directory_iterator(disk_))
        if (entry.is_regular_file()) refreshFile(entry);
    for (const auto& [name, stamp] : before_)
        if (!after_.contains(name) && isUntouched(name)) fs::remove(home_ / name);
    if (after_ != before_ || ledgerHadFaults_) writeLedger();
    return std::move(warnings_);
}

}  // namespace

std::vector<std::string> refreshHome(const fs::path& home, const fs::path& disk) try {
    fs::create_directories(home);
    const FolderLock lock(home);
    return Refresh(home, disk).run();
} catch (const fs::filesystem_error& failure) {
    throw HomeError(home, disk, failure);
}

}  // namespace cabinet
