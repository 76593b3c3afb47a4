// For games that print no times: the operator's screen is written to a file at regular intervals, and each file dates
// what has changed since the one before.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/play/day/day.h"

namespace day {

// A screen file every so many seconds of the day, and `before` a second ahead of each.
void addGlances(Day& day, double interval, const std::string& before = "");

// Reads the text of each glance in order, up to the first that is missing.
void readGlances(const test::ScratchFolder& folder, double interval, double closingTime,
                 const std::function<void(const std::string& screen)>& read);

// The rows of a screen without the frame around them, and at least `rows` of them.
std::vector<std::string> rowsOf(const std::string& screen, std::size_t rows);

double figureAfter(const std::string& label, const std::string& text);

// A message printed again is shown on its line with a count.
std::string withoutRepeats(const std::string& message);

}  // namespace day
