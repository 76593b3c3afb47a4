// The model files that PELICAN HEIST loads at start-up, in their load order, with the polygon count that the
// statistics screen adds up for each; the game and the generator of the models both walk this one list.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "games/PLH/defs/level_records.h"

namespace plh {

// A standing body's hips over the floor: the crew's legs, from the hips' joints to the soles, are as long.
inline constexpr float kCrewHipHeight = 1460;
inline constexpr float kMechHipHeight = 1700;  // the security robot's, whose legs reach as far

// The colours the game gives a model's pens, which the models draw their coloured faces with.
struct PenColour {
    std::uint8_t red, green, blue;
};
// Pens 0 to 4 of a player's parts, by seat: the grey of the trousers, the seat's own colour on the jacket, a
// darker grey, the seat colour's shade, and the gun's green lamp.
inline constexpr std::array<std::array<PenColour, 5>, 4> kSeatPens{{
    {{{50, 50, 50}, {150, 0, 0}, {30, 30, 30}, {50, 0, 0}, {0, 255, 0}}},
    {{{50, 50, 50}, {150, 150, 0}, {30, 30, 30}, {50, 50, 0}, {0, 255, 0}}},
    {{{50, 50, 50}, {0, 0, 150}, {30, 30, 30}, {0, 0, 50}, {0, 255, 0}}},
    {{{50, 50, 50}, {0, 150, 0}, {30, 30, 30}, {0, 50, 0}, {0, 255, 0}}},
}};
// The winner's statue: pens 0 and 1 of each of its parts turn to stone.
inline constexpr std::array<PenColour, 2> kStatuePens{{{127, 127, 127}, {141, 141, 141}}};
// The FlyBoys glow from black through red, pens 0 to 4.
inline constexpr std::array<PenColour, 5> kFlyBoyPens{
    {{0, 0, 0}, {20, 10, 0}, {70, 10, 0}, {140, 10, 0}, {255, 10, 0}}};

struct ModelFile {
    std::string_view name;  // "models\NAME.bin"
    std::int32_t polygons;
};

inline constexpr std::array<ModelFile, 142> kModelFiles{{
    {"mainbody", 50},  {"midstrut", 50},  {"lstrut", 50},    {"rstrut", 50},    {"gantry", 200},   {"teleport", 224},
    {"phips", 45},     {"pchest01", 208}, {"pchest02", 208}, {"pchest03", 208}, {"pchest04", 208}, {"plarmu", 99},
    {"plarml", 29},    {"plhand", 246},   {"prarmu", 103},   {"prarml", 30},    {"prhand", 705},   {"prhandM", 705},
    {"prhand2M", 705}, {"plthigh", 43},   {"plshin", 81},    {"plfoot", 54},    {"prthigh", 41},   {"prshin", 81},
    {"prfoot", 49},    {"head01", 149},   {"head02", 149},   {"head03", 149},   {"head04", 149},   {"head1M", 149},
    {"head2M", 149},   {"head3M", 149},   {"head4M", 149},   {"mechbody", 0},   {"mechlegs", 0},   {"mechraup", 0},
    {"mechralo", 0},   {"mechlaup", 0},   {"mechlalo", 0},   {"droid2", 0},     {"racer", 300},    {"batbod", 1},
    {"batra", 1},      {"batrw", 1},      {"batrh", 1},      {"batla", 1},      {"batlw", 1},      {"batlh", 1},
    {"robod", 1},      {"rthrust", 1},    {"lthrust", 1},    {"arrow01", 13},   {"arrow02", 5},    {"arrow03", 3},
    {"arrow04", 3},    {"end", 10},       {"Rail", 3},       {"balloon", 82},   {"balloons", 0},   {"laser", 0},
    {"bolt", 0},       {"target01", 6},   {"target02", 6},   {"target03", 6},   {"target04", 6},   {"target05", 489},
    {"target06", 6},   {"targetS1", 6},   {"targetS2", 6},   {"targetS3", 6},   {"targetS4", 6},   {"targetS6", 6},
    {"dollar", 164},   {"door1", 30},     {"door2", 30},     {"stripe1", 30},   {"stripe2", 30},   {"zone1", 30},
    {"zone2", 30},     {"coin", 160},     {"crate", 1},      {"camera", 94},    {"flash1", 120},   {"flash2", 120},
    {"flash3", 120},   {"flash4", 120},   {"CPITBEND", 3},   {"CPITDEND", 4},   {"CPITHOLE", 5},   {"CPITSTRT", 3},
    {"CPITTJNC", 2},   {"CPITXRDS", 2},   {"FTUNBEND", 96},  {"FTUNDEND", 115}, {"FTUNDOOR", 106}, {"FTUNSTRT", 151},
    {"FTUNTJNC", 67},  {"FTUNXRDS", 72},  {"HTUNIBND", 25},  {"HTUNLEND", 35},  {"HTUNOBND", 39},  {"HTUNREND", 35},
    {"HTUNSTRT", 25},  {"HTUNTJNC", 24},  {"OTUNBEND", 41},  {"OTUNDEND", 46},  {"OTUNSTRT", 33},  {"OTUNTJNC", 32},
    {"OTUNXRDS", 34},  {"ROOMBEND", 20},  {"ROOMDWAY", 19},  {"ROOMTJNC", 11},  {"ROOMWALL", 4},   {"ROOMCOVE", 2},
    {"ROOMXRDS", 2},   {"ROOMROOF", 1},   {"DECOTJNC", 11},  {"DEC1TJNC", 11},  {"DEC2TJNC", 11},  {"DEC3TJNC", 11},
    {"DEC4TJNC", 11},  {"DEC5TJNC", 11},  {"DEC6TJNC", 11},  {"FTUNTJN1", 11},  {"FTUNTJN2", 11},  {"FTUNTJN3", 11},
    {"FTUNTJN4", 11},  {"FTUNTJN5", 11},  {"FTUNTJN6", 11},  {"ZOOMXRDS", 10},  {"ZEC2TJNC", 10},  {"ZEC3TJNC", 10},
    {"ZEC4TJNC", 10},  {"ZEC5TJNC", 10},  {"ZEC6TJNC", 10},  {"ZECOTJNC", 10},  {"ZOOMBEND", 10},  {"ZOOMDWAY", 10},
    {"ZOOMTJNC", 10},  {"ZEC1TJNC", 10},  {"ZTUNDEND", 10},  {"ZTUNDOOR", 10},
}};

// The position of a model in the list, or -1.
constexpr int modelNumber(std::string_view name) {
    for (int number = 0; number < static_cast<int>(kModelFiles.size()); ++number)
        if (kModelFiles[number].name == name) return number;
    return -1;
}

// A target's model by its kind, and the look that a seat's or the common target takes once it is shot.
inline constexpr std::array<std::string_view, SpecialTarget + 1> kTargetModels{"target01", "target02", "target03",
                                                                               "target04", "target06", "target05"};
inline constexpr std::array<std::string_view, CommonTarget + 1> kShotTargetModels{"targetS1", "targetS2", "targetS3",
                                                                                  "targetS4", "targetS6"};

// The bat enemy flies on the robot's parts: these three take the handles of the three after them.
inline constexpr std::array<std::array<std::string_view, 2>, 3> kBatReplacements{
    {{"batbod", "robod"}, {"batra", "rthrust"}, {"batla", "lthrust"}}};
// The model whose handle a model file's name ends up with.
constexpr std::string_view shownAs(std::string_view model) {
    for (const auto& [bat, robot] : kBatReplacements)
        if (model == bat) return robot;
    return model;
}

// The flying enemies' part models, by the part that each takes in its figure.
inline constexpr std::string_view kFlyBoyModel = "droid2";
inline constexpr std::array<std::string_view, 4> kSpinnerModels{"batbod", "batra", "batla", "batrw"};
inline constexpr std::array<std::string_view, 3> kBatModels{"robod", "rthrust", "lthrust"};

}  // namespace plh
