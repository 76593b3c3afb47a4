// Labelled pictures laid out side by side, on as many pages as they need.
#pragma once

#include <string>
#include <vector>

#include "content/kit/picture/picture.h"

namespace kit {

class ContactSheet {
public:
    void add(std::string label, Picture picture) { entries_.push_back({std::move(label), std::move(picture)}); }
    std::vector<Picture> pages() const;

private:
    struct Entry {
        std::string label;
        Picture picture;
    };
    std::vector<Entry> entries_;
};

}  // namespace kit
