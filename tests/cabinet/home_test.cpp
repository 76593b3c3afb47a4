#include "cabinet/home/home.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <filesystem>

#include "cabinet/home/home_error.h"
#include "tests/support/cut_short.h"
#include "tests/support/run.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Home, FollowsTheBuildButKeepsWhatWasSavedInIt) {
    test::ScratchFolder folder;
    const auto refresh = [&] { cabinet::refreshHome(folder.path("home"), folder.path("disk")); };
    for (const std::string name : {"model", "scores", "dropped", "dropped-but-edited"})
        folder.write("disk/c/game/" + name, "1");
    refresh();
    EXPECT_EQ(folder.read("home/c/game/model"), "1");

    folder.write("home/c/game/scores", "saved");
    folder.write("home/c/game/dropped-but-edited", "saved");
    folder.write("home/c/game/late", "saved");
    for (const std::string name : {"model", "scores", "late"}) folder.write("disk/c/game/" + name, "22");
    for (const std::string name : {"dropped", "dropped-but-edited"})
        std::filesystem::remove(folder.path("disk/c/game/" + name));
    refresh();
    refresh();

    EXPECT_EQ(folder.read("home/c/game/model"), "22");
    EXPECT_FALSE(folder.exists("home/c/game/dropped"));
    for (const std::string name : {"scores", "dropped-but-edited", "late"})
        EXPECT_EQ(folder.read("home/c/game/" + name), "saved");
}

TEST(Home, LeavesADeletedFileDeletedButRefillsADeletedDrive) {
    test::ScratchFolder folder;
    const auto refreshWithout = [&](const std::string& path) {
        std::filesystem::remove_all(folder.path(path));
        cabinet::refreshHome(folder.path("home"), folder.path("disk"));
        return folder.exists("home/c/config.qrc");
    };
    folder.write("disk/c/config.qrc", "1");
    EXPECT_TRUE(refreshWithout("home"));
    EXPECT_FALSE(refreshWithout("home/c/config.qrc"));
    EXPECT_TRUE(refreshWithout("home/c"));
}

// The ledger's own line for a file, so that the refresh would take the file for one of its untouched copies.
std::string ledgerLine(const fs::path& file, const std::string& name) {
    return std::to_string(fs::file_size(file)) + ' ' +
           std::to_string(fs::last_write_time(file).time_since_epoch().count()) + ' ' + name + '\n';
}

// Each trap is something that the host keeps outside the home and that a planted line or link would reach.
struct Traps {
    explicit Traps(const test::ScratchFolder& folder) : folder(folder) {
        for (const char* name : {"victim", "absolute", "through-link", "config", "ledger"})
            folder.write(std::string("outside/") + name, "mine");
        fs::create_directories(folder.path("home/c"));
        fs::create_symlink(folder.path("outside"), folder.path("home/c/way-out"));
        fs::create_symlink("loop", folder.path("home/c/loop"));
        fs::create_symlink(folder.path("outside/config"), folder.path("home/c/config.qrc.new"));
        fs::create_symlink(folder.path("outside/ledger"), folder.path("home/installed.txt.new"));
        folder.write("home/installed.txt",
                     ledgerLine(folder.path("outside/victim"), "c/../../outside/victim") +
                         ledgerLine(folder.path("outside/absolute"), folder.path("outside/absolute")) +
                         ledgerLine(folder.path("outside/through-link"), "c/way-out/through-link") +
                         "1 2 c/loop/file\nnot a line of the ledger\n1 2 c/" + std::string(5000, 'x') + '\n');
    }

    void expectUntouched() const {
        for (const char* name : {"victim", "absolute", "through-link", "config", "ledger"})
            EXPECT_EQ(folder.read(std::string("outside/") + name), "mine") << name;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path("outside")), {}), 5);
    }

    const test::ScratchFolder& folder;
};

TEST(Home, TouchesNothingOutsideItselfWhateverItsLedgerOrItsLinksSay) {
    test::ScratchFolder folder;
    const Traps traps(folder);
    folder.write("disk/c/config.qrc", "built");
    folder.write("disk/c/way-out/planted", "built");

    const auto warnings = cabinet::refreshHome(folder.path("home"), folder.path("disk"));
    traps.expectUntouched();
    EXPECT_EQ(folder.read("home/c/config.qrc"), "built");
    EXPECT_FALSE(fs::is_symlink(folder.path("home/c/config.qrc")));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("line 1 names c/../../outside/victim, which lies outside the home"),
                                      HasSubstr("line 2 names /"), HasSubstr("line 5 is not a size, a time and a name"),
                                      AllOf(HasSubstr("line 6"), HasSubstr("which is too long")),
                                      HasSubstr("c/way-out/planted is left alone"),
                                      HasSubstr("c/loop/file is left alone: Too many levels of symbolic links"),
                                      HasSubstr("c/way-out/through-link is left alone")));

    // The lines that can't be used are gone from the ledger, and only the link that still leads out is mentioned.
    EXPECT_THAT(cabinet::refreshHome(folder.path("home"), folder.path("disk")),
                ElementsAre(HasSubstr("c/way-out/planted is left alone, since it leads outside the home")));
    traps.expectUntouched();
}

TEST(Home, OnAFullDiskSaysHowMuchItNeeds) {
    test::ScratchFolder folder;
    folder.write("disk/c/model", std::string(3 << 20, 'm'));
    std::string reason;
    test::onFullDisk(1000, [&] {
        try {
            cabinet::refreshHome(folder.path("home"), folder.path("disk"));
        } catch (const cabinet::HomeError& failure) {
            reason = failure.what();
        }
    });
    EXPECT_EQ(reason, "the home " + folder.path("home") +
                          " needs 3 MB for the pod's drives, but its disk is full; --home DIR puts them elsewhere");
    EXPECT_THAT(cabinet::refreshHome(folder.path("home"), folder.path("disk")), IsEmpty());
    EXPECT_EQ(folder.read("home/c/model").size(), 3u << 20);
}

TEST(Home, OnAReadOnlyDiskSaysSo) {
    const fs::filesystem_error failure("cannot create directories", "/elsewhere/home",
                                       std::make_error_code(std::errc::read_only_file_system));
    EXPECT_STREQ(cabinet::HomeError("/elsewhere/home", "/nowhere", failure).what(),
                 "the home /elsewhere/home is on a read-only disk; --home DIR puts the pod's drives elsewhere");
}

// The programs start as the pod's window or a tool would, from a home that this test leaves empty.
struct Starting : testing::Test {
    test::Outcome runWithin(rlim_t bytes, const std::string& program) const {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit limited{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
        const test::Outcome outcome = test::run(folder, {program});
        setrlimit(RLIMIT_FSIZE, &usual);
        return outcome;
    }

    test::ScratchFolder folder;
};

TEST_F(Starting, OnAFullDiskEveryProgramSaysSoInTheSameWords) {
    const std::string reason = "pod: the home " + folder.path("home") + " needs ";
    for (const char* program : {"probe", "info"}) {
        const test::Outcome outcome = runWithin(1000, program);
        EXPECT_EQ(outcome.status, 2) << program;
        EXPECT_THAT(outcome.errors, testing::StartsWith(reason)) << program;
        EXPECT_THAT(outcome.errors, testing::EndsWith(" MB for the pod's drives, but its disk is full; --home DIR puts "
                                                      "them elsewhere\n"))
            << program;
    }
}

TEST_F(Starting, WithoutADisplaySaysOnlyThat) {
    const test::Outcome outcome = test::run(folder, {"probe"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.errors, "pod: there is no display for the window; --script FILE runs the pod without one\n");
}

}  // namespace
