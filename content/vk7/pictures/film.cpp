#include "content/vk7/pictures/film.h"

#include "content/kit/flic/flic_file.h"
#include "content/vk7/pictures/shots.h"
#include "games/VK7/defs/files.h"

namespace pictures {
namespace {

// The game shows a frame at every render, whatever the file says; new pictures at half that rate halve the file.
constexpr int kMillisecondsPerFrame = 20;
constexpr int kHold = 2;
constexpr double kPicturesPerSecond = 1000.0 / (kMillisecondsPerFrame * kHold);
constexpr double kIrisSeconds = 0.5;

Picture pictureAt(const std::vector<Shot>& shots, double time) {
    for (const Shot& shot : shots) {
        if (time < shot.seconds) return shot.draw(time);
        time -= shot.seconds;
    }
    return shots.back().draw(shots.back().seconds);
}

// Unlike a fade, it needs no colours of its own in the film's one palette.
Picture throughIris(const Picture& picture, double opening) {
    const Point centre = picture.box().centre();
    Picture blades(picture.width(), picture.height(), kBlack);
    blades.fill(Shape::circle(centre, opening * std::hypot(centre.x, centre.y)), kWhite, Blend::Erase);
    return Picture(picture).draw(blades);
}

}  // namespace

void saveFilm(Output& out) {
    std::vector<Shot> shots{homecoming(), vigil()};
    for (int i = 0; i < vk7::kPlayableCharacters; ++i) shots.push_back(introduction(vk7::Character(i)));
    shots.push_back(raid());
    shots.push_back(curtainCall());

    double seconds = 0;
    for (const Shot& shot : shots) seconds += shot.seconds;
    const auto draw = [&](int number) {
        const double time = number / kPicturesPerSecond;
        return throughIris(pictureAt(shots, time), ramp(0, kIrisSeconds, std::min(time, seconds - time)));
    };
    saveFlic(out, std::string(vk7::kFlicFile), 1 + seconds * kPicturesPerSecond, kMillisecondsPerFrame, draw, kHold);
}

}  // namespace pictures
