// How the cabinet is set up for each program.
#pragma once

#include <string_view>
#include <vector>

namespace cabinet {

struct Profile {
    std::string_view program;  // the executable's name
    std::string_view title;
    std::string_view directory;  // on drive c:, where it starts
    std::string_view disc;       // in both CD drives
    int fieldsPerFrame = 1;
    bool audienceMonitors = false;           // in place of headsets: they have no backlight to dim
    std::vector<std::string_view> exitKeys;  // what an operator would press to end it, from anywhere
    std::vector<std::string_view> advice;    // shown in the window; lines of up to 78 characters
};

// A program that isn't listed starts in the root, with empty CD drives.
Profile profileOf(std::string_view program);

}  // namespace cabinet
