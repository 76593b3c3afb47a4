#include "tools/version/version_table.h"

#include <algorithm>

#include "pc/console.h"
#include "pc/text.h"

namespace version {

void VersionTable::enter(const Marker& marker) {
    VersionRow& row = rowNamed(marker.name);
    const auto column = std::ranges::find(columns_, marker.keyword);
    if (column != columns_.end()) row.values[column - columns_.begin()] = marker.text;
}

void VersionTable::VER_print_table() const {
    for (const VersionRow& row : rows_) {
        pc::print("%-4s ", row.name);
        for (const std::string& value : row.values) pc::print("%s ", value);
        pc::print("\n");
    }
}

std::string VersionTable::asMarkers() const {
    std::string markers;
    for (const auto& [name, values] : rows_) {
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            if (!values[column].empty()) markers += keywordText(columns_[column]) + name + ' ' + values[column] + '\0';
        }
    }
    return markers;
}

VersionTable::VersionRow& VersionTable::rowNamed(const std::string& name) {
    for (VersionRow& row : rows_) {
        if (pc::equalsIgnoringCase(row.name, name)) return row;
    }
    return rows_.emplace_back(VersionRow{name, std::vector<std::string>(columns_.size())});
}

}  // namespace version
