// What an idle pod shows.
#include "vk7_fixture.h"

namespace steps {
namespace {

using Attract = Vk7;

bool isLit(const pc::Image& picture, int left, int top, int width, int height) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            if (picture.at(x, y) != 0) return true;
        }
    }
    return false;
}

// The demo fills the screen and the title its width. The film has the frame of the pages, but not their backdrop.
std::string sceneOf(const pc::Image& picture, const pc::Image& page) {
    if (isLit(picture, 0, 200, 4, 40)) return "demo";
    if (isLit(picture, 0, 0, 4, 190)) return "title";
    if (!isLit(picture, 20, 0, 300, 190)) return "";
    return test::shareDiffering(picture, page) < 0.3 ? "page" : "film";
}

TEST_F(Attract, TheTitleAlternatesWithHiScoresCreditsDemoAndFilm) {
    constexpr int kShots = 79, kInterval = 5, kFullPage = 4;
    Script script = startUp() + record(1, "ears");
    for (int i = 0; i < kShots; ++i) {
        script += kStopDrawing + wait(kInterval - 0.1) + kDraw + wait(0.1);
        script += shot(1, std::to_string(i)) + shot(2, "other" + std::to_string(i));
    }
    playOnNewPod(script);

    const pc::Image page = picture(std::to_string(kFullPage));
    for (const std::string seat : {"", "other"}) {
        std::vector<std::string> scenes;
        for (int i = 0; i < kShots; ++i) {
            const std::string scene = sceneOf(picture(seat + std::to_string(i)), page);
            if (!scene.empty() && (scenes.empty() || scenes.back() != scene)) scenes.push_back(scene);
        }
        EXPECT_THAT(scenes, testing::ElementsAre("title", "page", "title", "demo", "title", "page", "title", "demo",
                                                 "title", "page", "title", "demo", "title", "film", "title"));
    }
    expectHeard("ears", {"call"});
}

}  // namespace
}  // namespace steps
