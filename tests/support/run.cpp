#include "tests/support/run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace test {
namespace {

constexpr int kSignalled = 128;

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> environmentFor(const ScratchFolder& folder, const Run& what) {
    auto variables = what.environment;
    variables.try_emplace("POD_HOME", folder.path("home"));
    if (!what.script.empty()) {
        folder.write("test.script", what.script);
        variables.try_emplace("POD_SCRIPT", "test.script");
    }
    for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(name)) variables.try_emplace(name, value);

    std::vector<std::string> environment;
    for (const auto& [name, value] : variables) environment.push_back(name + '=' + value);
    return environment;
}

}  // namespace

Outcome run(const ScratchFolder& folder, const Run& what) {
    std::vector<std::string> words{what.program.starts_with('/') ? what.program : builtPath("bin/" + what.program)};
    words.insert(words.end(), what.arguments.begin(), what.arguments.end());
    auto environment = environmentFor(folder, what);
    const ScratchFolder captured;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, captured.path("out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, captured.path("err").c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t process = 0;
    const int failure = posix_spawn(&process, words.front().c_str(), &actions, nullptr, pointersTo(words).data(),
                                    pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("cannot start " + words.front());

    if (what.meanwhile) what.meanwhile(process);
    int status = 0;
    waitpid(process, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status), captured.read("out"),
            captured.read("err")};
}

std::future<Outcome> start(const ScratchFolder& folder, const Run& what) {
    return std::async(std::launch::async, [&folder, what] { return run(folder, what); });
}

}  // namespace test
