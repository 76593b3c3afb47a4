// The markers of one file: a row for each program or library name, a column for each keyword shown.
#pragma once

#include <vector>

#include "tools/version/marker_scanner.h"

namespace version {

class VersionTable {
public:
    explicit VersionTable(std::vector<Keyword> columns) : columns_(std::move(columns)) {}

    void enter(const Marker& marker);

    void VER_print_table() const;
    // The table as markers again, each followed by a NUL.
    std::string asMarkers() const;

private:
    struct VersionRow {
        std::string name;
        std::vector<std::string> values;
    };

    VersionRow& rowNamed(const std::string& name);

    std::vector<Keyword> columns_;
    std::vector<VersionRow> rows_;
};

}  // namespace version
