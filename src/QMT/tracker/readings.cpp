#include "QMT/tracker/readings.h"

#include <cmath>
#include <numbers>

#include "QMT/screen/screen.h"
#include "pc/maths.h"

FLOAT64 Component::shown(const TRKREC& record) const {
    constexpr FLOAT64 kDegreesPerRadian = 180 / std::numbers::pi;
    return isAngle ? record.*field * kDegreesPerRadian : record.*field;
}

std::string poseText(const TRKREC& record) {
    std::string text;
    for (const Component& component : kComponents) {
        if (!text.empty()) text += ' ';
        text += pc::format("%5d", pc::truncate(component.shown(record)));
    }
    return text;
}

std::string readingText(const TRKREC& record) {
    return pc::format("%s %5d", poseText(record), pc::truncate(std::hypot(record.x, record.y, record.z)));
}

void matPrintAt(const QRCMAT* matrix, INT32 x, INT32 y) {
    for (const auto row : {QRCMAT::Right, QRCMAT::Forward, QRCMAT::Up}) {
        const QRCVEC axis = matrix->row(row);
        SCR_PrintAt(x, y, ink::kText, "%5.1f %5.1f %5.1f", axis.x, axis.y, axis.z);
        y += SCR_CharY;
    }
    const QRCVEC at = matrix->row(QRCMAT::Position);
    SCR_PrintAt(x, y, ink::kText, "%5ld %5ld %5ld", pc::truncate(at.x), pc::truncate(at.y), pc::truncate(at.z));
}
