#include "games/VK7/core/look_points.h"

#include "games/VK7/core/edition.h"
#include "games/shared/field_reader.h"
#include "pc/console.h"
#include "pc/file.h"

namespace vk7 {

void FILE2_read() {
    pc::print("Reading 'look.dat' : ");
    const auto text = pc::readTextFile(edition.lookFile);
    if (!text) return pc::print("FILE2_read - Unable to open file\n");

    games::FieldReader in(*text);
    std::vector<LookPoint> points;
    while (!in.atEnd() && points.size() < kMaxLookPoints) {
        const LookPoint point{in.vector(), in.vector()};
        if (!in.ok()) break;
        pc::print(".");
        points.push_back(point);
    }
    pc::print("Done\n");
    if (!in.ok() || !in.atEnd()) pc::print("FILE2_read - Not enough/too many elements in look.dat\n");
    if (!points.empty()) lookPoints = std::move(points);
}

}  // namespace vk7
