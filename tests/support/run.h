// Runs built programs as processes, in a home of their own.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace test {

struct Outcome {
    int status = 0;  // 128 and more for a signal
    std::string output;
    std::string errors;
};

struct Run {
    std::string program;  // its name in bin/, or an absolute path
    std::vector<std::string> arguments;
    std::string script;  // the text of the script that operates the pod; none for a tool
    std::map<std::string, std::string> environment;
    std::function<void(int process)> meanwhile;  // called once the process has started
};

// The folder is the process's current directory, so a tool's drive h: and the place of a script's
// output files; the pod's drives are home/c and home/d inside it.
Outcome run(const ScratchFolder& folder, const Run& what);

// For pods that must run at the same time.
std::future<Outcome> start(const ScratchFolder& folder, const Run& what);

}  // namespace test
