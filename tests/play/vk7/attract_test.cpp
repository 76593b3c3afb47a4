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

std::uint32_t littleLong(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The first frame is a palette and then runs; nothing in the runs may be 0.
std::string withZeroRuns(std::string film) {
    constexpr std::size_t kFirstChunk = 128 + 16, kChunkHeader = 6, kZeros = 64;
    film.replace(kFirstChunk + littleLong(film, kFirstChunk) + kChunkHeader, kZeros, std::string(kZeros, '\0'));
    return film;
}

std::string withWidth4000(std::string film) { return film.replace(8, 2, std::string{'\xA0', '\x0F'}); }

TEST_F(Attract, AFilmTheBoardsCannotDrawIsPassedOverAndACoinStillStartsAGame) {
    constexpr const char* kFilm = "home/c/VK7/runfiles/wyvflic.flc";
    constexpr int kShots = 90, kInterval = 5, kFullPage = 4;
    const std::pair<std::string (*)(std::string), const char*> films[] = {
        {withWidth4000, "PIX ERROR (-1857) : FLIC picture is too big for the boards."},
        {withZeroRuns, "PIX ERROR (-1858) : FLIC frame refused by the boards."},
    };
    ASSERT_EQ(test::run(folder, {"vk7", {}, "off\n"}).status, 0);  // fills the home
    const std::string original = folder.read(kFilm);

    for (const auto& [damage, message] : films) {
        folder.write(kFilm, damage(original));
        Script script = startUp();
        for (int i = 0; i < kShots; ++i)
            script += kStopDrawing + wait(kInterval - 0.1) + kDraw + wait(0.1) + shot(1, std::to_string(i));
        const test::Outcome outcome =
            test::run(folder, {"vk7", {}, script + kStopDrawing + payAndStart(1) + awaitGame(1, 220) + "off\n"});
        ASSERT_EQ(outcome.status, 0) << message << outcome.errors;
        EXPECT_THAT(outcome.output, testing::HasSubstr(message));

        const pc::Image page = picture(std::to_string(kFullPage));
        std::vector<std::string> scenes;
        for (int i = 0; i < kShots; ++i) {
            const std::string scene = sceneOf(picture(std::to_string(i)), page);
            if (!scene.empty() && (scenes.empty() || scenes.back() != scene)) scenes.push_back(scene);
        }
        EXPECT_THAT(scenes, testing::ElementsAre("title", "page", "title", "demo", "title", "page", "title", "demo",
                                                 "title", "page", "title", "demo", "title", "demo", "title", "page"))
            << message;
    }
}

}  // namespace
}  // namespace steps
