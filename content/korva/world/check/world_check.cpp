#include "content/korva/world/check/world_check.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "games/KORVA/defs/world.h"
#include "pc/format.h"

namespace korva {
namespace {

struct Broken {
    std::string message;
};

struct Line {
    int number = 0;
    std::vector<std::string_view> words;
};

struct Place {
    std::string_view file;
    int line = 0;
};

[[noreturn]] void fail(Place at, std::string_view what) {
    throw Broken{pc::format("%s:%d: %s", at.file, at.line, what)};
}

std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        std::string_view rest = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++number;
        Line line{number, {}};
        while (!rest.empty()) {
            const auto start = rest.find_first_not_of(" \t\r");
            if (start == std::string_view::npos) break;
            rest.remove_prefix(start);
            const auto stop = std::min(rest.find_first_of(" \t\r"), rest.size());
            line.words.push_back(rest.substr(0, stop));
            rest.remove_prefix(stop);
        }
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

bool begins(std::string_view word, std::string_view prefix) {
    return word.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), word.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           });
}

std::optional<double> numberOf(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

const std::string& fileText(const WorldFiles& files, std::string_view name, Place from) {
    const auto found = files.find(std::string(name));
    if (found == files.end()) fail(from, pc::format("there is no file %s", name));
    return found->second;
}

// The aim-point file: the paths of each model, by model name; each path's length.
using AimPaths = std::map<std::string, std::array<int, kAimPaths>, std::less<>>;

void checkPoint(Place at, const Line& line) {
    if (line.words.size() != 6) fail(at, "an aim point is two points of three numbers");
    for (const auto word : line.words) {
        const auto value = numberOf(word);
        if (!value || *value < -32768 || *value > 32767) fail(at, pc::format("%s is no 16-bit number", word));
    }
}

AimPaths readAimPoints(const WorldFiles& files) {
    const std::string_view file = kAimPointFile;
    const auto lines = linesOf(fileText(files, file, {kTrackListFile, 0}));
    AimPaths paths;
    for (std::size_t i = 0; i < lines.size();) {
        const Line& name = lines[i++];
        const Place at{file, name.number};
        if (name.words.size() != 1) fail(at, "a record begins with the name of its model");
        if (name.words[0].size() > kTrackNameSize)
            fail(at, pc::format("%s is a longer name than 19 characters", name.words[0]));
        if (paths.contains(name.words[0])) fail(at, pc::format("%s has a second record", name.words[0]));
        if (paths.size() == kMaxAimRecords) fail(at, "more than 70 records");
        std::array<int, kAimPaths> counts{-1, -1, -1};
        for (int p = 0; p < kAimPaths; ++p) {
            if (i >= lines.size()) fail(at, "a record has MIDDLE, LEFT and RIGHT paths");
            const Line& head = lines[i++];
            const Place here{file, head.number};
            constexpr std::string_view kWords[] = {"MIDDLE", "LEFT", "RIGHT"};
            const auto path = std::ranges::find(kWords, head.words[0]) - std::begin(kWords);
            const auto count = head.words.size() == 2 ? numberOf(head.words[1]) : std::nullopt;
            if (path == kAimPaths || !count) fail(here, "a path is MIDDLE, LEFT or RIGHT and a count");
            if (counts[path] >= 0) fail(here, pc::format("a second %s path", head.words[0]));
            if (*count > kMaxAimPoints) fail(here, pc::format("%d aim points, but a path holds 20", int(*count)));
            counts[path] = int(*count);
            for (int k = 0; k < counts[path]; ++k) {
                if (i >= lines.size()) fail(here, "fewer aim points than the count");
                checkPoint({file, lines[i].number}, lines[i]);
                ++i;
            }
        }
        paths.emplace(std::string(name.words[0]), counts);
    }
    return paths;
}

// What an assembly file has made so far.
struct Node {
    enum Kind { Group, Section, Plain, Point } kind = Plain;
    int group = -1;  // 0 to 3 for TRACK_1 to TRACK_4, of a group or a section
    std::string model;
    int line = 0;
    bool added = false;
};

struct Assembly {
    std::string_view file;
    std::map<std::string, Node, std::less<>> nodes;
    std::set<std::string, std::less<>> declarations;
    std::array<int, kTrackGroups> sections{};
    std::set<std::string> models;
};

constexpr std::string_view kGroupWords[] = {"TRACK", "SCENERY", "CCPS", "CAMERAS", "GEMS"};

bool isGroupWord(std::string_view word) {
    return std::ranges::any_of(kGroupWords, [&](std::string_view g) { return begins(word, g); });
}

// BASE::nnn
bool isSectionName(std::string_view name) {
    const auto colons = name.find("::");
    if (colons == std::string_view::npos || colons == 0 || name.size() != colons + 5) return false;
    return std::all_of(name.begin() + long(colons) + 2, name.end(), [](char c) { return std::isdigit(c); });
}

void assembleGroup(Assembly& a, Place at, std::string_view name, int& group) {
    group = -1;
    if (begins(name, "GEMS")) fail(at, "gems are no longer made");
    if (begins(name, "TRACK")) {
        const auto underscore = name.find('_');
        const auto n = underscore == std::string_view::npos ? std::nullopt : numberOf(name.substr(underscore + 1));
        if (!n || *n < 1 || *n > kTrackGroups) fail(at, pc::format("%s is no track group TRACK_1 to TRACK_4", name));
        group = int(*n) - 1;
    }
    a.nodes[std::string(name)] = {Node::Group, group, "", at.line};
}

void assembleObject(Assembly& a, Place at, const Line& line, int group) {
    const std::string_view name = line.words[1];
    if (line.words.size() != 3) fail(at, pc::format("%s needs its model, in quotes", name));
    const std::string_view quoted = line.words[2];
    if (quoted.size() < 3 || quoted.front() != '"' || quoted.back() != '"') fail(at, "a model's name is in quotes");
    if (name.size() > kNodeNameSize) fail(at, pc::format("%s is a longer name than 24 characters", name));
    const bool point = begins(name, node_word::kCamera) || begins(name, node_word::kCcp);
    const bool scenery = begins(name, node_word::kScene);
    const std::string model(quoted.substr(1, quoted.size() - 2));
    if (!point && model.size() > kTrackNameSize) fail(at, pc::format("%s is a longer name than 19 characters", model));
    if (!point) a.models.insert(model);
    if (point || scenery) {
        a.nodes[std::string(name)] = {Node::Point, -1, model, at.line};
        return;
    }
    if (!isSectionName(name)) fail(at, pc::format("%s is no section name BASE::nnn", name));
    if (isGroupWord(name)) fail(at, pc::format("%s begins as a group does", name));
    if (group < 0) fail(at, pc::format("%s is a section outside the track groups", name));
    a.nodes[std::string(name)] = {Node::Section, group, model, at.line};
}

void assembleLine(Assembly& a, Place at, const Line& line, int& group) {
    if (line.words.size() < 2) fail(at, "ASSEMBLY names what it makes");
    const std::string_view name = line.words[1];
    if (a.nodes.contains(name) || a.declarations.contains(name)) fail(at, pc::format("%s is made twice", name));
    if (begins(name, node_word::kWorld)) fail(at, "a second WORLD");
    if (isGroupWord(name) && name.find(':') != std::string_view::npos)
        fail(at, pc::format("%s begins as a group does", name));
    if (isGroupWord(name)) return assembleGroup(a, at, name, group);
    if (name.find(':') != std::string_view::npos || begins(name, node_word::kCamera))
        return assembleObject(a, at, line, group);
    if (begins(name, node_word::kEnemyAdd) || begins(name, node_word::kCameraAdd) ||
        begins(name, node_word::kSceneAdd) || begins(name, node_word::kEnemyRemove) ||
        begins(name, node_word::kSceneRemove)) {
        a.declarations.insert(std::string(name));
        return;
    }
    a.nodes[std::string(name)] = {Node::Plain, group, "", at.line};
}

void positionLine(const Assembly& a, Place at, const Line& line, std::string_view world) {
    if (line.words.size() != 10) fail(at, "POSITION is a name, a word, three numbers, a word and three angles");
    for (const int i : {3, 4, 5, 7, 8, 9})
        if (!numberOf(line.words[i])) fail(at, pc::format("%s is no number", line.words[i]));
    if (line.words[1] != world && !a.nodes.contains(line.words[1]))
        fail(at, pc::format("%s was not made before", line.words[1]));
}

// The kind of baddy that a placement's word names, after CCPADD_ or CCPREM_.
bool namesBaddy(std::string_view placement) {
    const std::string_view word = placement.substr(std::min<std::size_t>(7, placement.size()));
    return std::ranges::any_of(kBaddyKeywords, [&](const BaddyKeyword& k) { return begins(word, k.keyword); });
}

// "CCPADD_SKEL01_003" places "CCP_SKEL01::003".
std::string pointOf(std::string_view prefix, std::string_view placement) {
    const auto underscore = placement.find('_');
    if (underscore == std::string_view::npos || placement.size() < underscore + 5) return {};
    return std::string(prefix) + std::string(placement.substr(underscore, placement.size() - 4 - underscore)) +
           "::" + std::string(placement.substr(placement.size() - 3));
}

void placementLine(const Assembly& a, Place at, std::string_view child) {
    if (!a.declarations.contains(child)) fail(at, pc::format("%s is not declared by an ASSEMBLY line", child));
    std::string point;
    if (begins(child, node_word::kEnemyAdd) || begins(child, node_word::kEnemyRemove)) {
        if (!namesBaddy(child)) fail(at, pc::format("%s names no baddy", child));
        point = pointOf("CCP", child);
    } else if (begins(child, node_word::kCameraAdd)) {
        const bool kind =
            std::ranges::any_of(kCameraMarks,
                                [&](const CameraMark& m) { return child.find(m.mark) != std::string_view::npos; }) ||
            child.find(kPanCameraMark) != std::string_view::npos;
        if (!kind) fail(at, pc::format("%s is a camera of no kind", child));
        point = std::string(child.substr(child.find('_') + 1));
    } else {
        point = pointOf("SCENE", child);
    }
    if (!a.nodes.contains(point)) fail(at, pc::format("%s places %s, which was not made", child, point));
}

void splitLine(Assembly& a, Place at, std::string_view child, std::string_view parent) {
    const auto from = a.nodes.find(parent);
    if (from == a.nodes.end() || from->second.kind != Node::Section)
        fail(at, pc::format("%s splits from %s, which is no section", child, parent));
    if (child.size() < 16 || !a.nodes.contains(child)) fail(at, pc::format("%s was not made as a branch", child));
    std::string target(child.substr(11));
    target.replace(target.size() - 4, 1, "::");
    const auto to = a.nodes.find(target);
    if (to == a.nodes.end() || to->second.kind != Node::Section) fail(at, pc::format("%s leads to no section", child));
}

void addLine(Assembly& a, Place at, const Line& line, std::string_view world) {
    if (line.words.size() != 4) fail(at, "ADD is a child, a word and a parent");
    const std::string_view child = line.words[1], parent = line.words[3];
    if (parent != world && !a.nodes.contains(parent)) fail(at, pc::format("%s was not made before", parent));
    if (a.declarations.contains(child) || begins(child, node_word::kEnemyAdd) || begins(child, node_word::kCameraAdd) ||
        begins(child, node_word::kSceneAdd)) {
        if (parent == world || a.nodes.at(std::string(parent)).kind != Node::Section)
            fail(at, pc::format("%s hangs on no section", child));
        return placementLine(a, at, child);
    }
    if (begins(child, node_word::kSplit)) return splitLine(a, at, child, parent);
    const auto found = a.nodes.find(child);
    if (found == a.nodes.end()) fail(at, pc::format("%s was not made before", child));
    Node& node = found->second;
    if (node.added) fail(at, pc::format("%s is added twice", child));
    node.added = true;
    if (node.kind != Node::Section) return;
    if (parent == world) fail(at, pc::format("the section %s is added under the WORLD", child));
    const Node& up = a.nodes.at(std::string(parent));
    const bool chained = (up.kind == Node::Group || up.kind == Node::Section) && up.group == node.group;
    if (!chained) fail(at, pc::format("the section %s is added under %s, outside its track group", child, parent));
    a.sections[node.group] += 1;
}

Assembly readAssembly(const WorldFiles& files, std::string_view file, Place from) {
    const auto lines = linesOf(fileText(files, file, from));
    Assembly a{file};
    if (lines.empty() || lines[0].words[0] != keyword::kThis || lines[0].words.size() != 2 ||
        !begins(lines[0].words[1], node_word::kWorld))
        fail({file, lines.empty() ? 1 : lines[0].number}, "an assembly file begins THIS WORLD_...");
    const std::string_view world = lines[0].words[1];
    if (world.size() > kPlacementNameSize)
        fail({file, lines[0].number}, "the WORLD's name is longer than 39 characters");
    int group = -1;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const Place at{file, line.number};
        const std::string_view word = line.words[0];
        if (word == keyword::kAssembly && i == 1) {
            if (line.words.size() != 2 || line.words[1] != world) fail(at, "the WORLD is made first");
        } else if (word == keyword::kAssembly) {
            assembleLine(a, at, line, group);
        } else if (word == keyword::kPosition) {
            positionLine(a, at, line, world);
        } else if (word == keyword::kPriority) {
            if (line.words.size() != 3 || !numberOf(line.words[2]) || !a.nodes.contains(line.words[1]))
                fail(at, "PRIORITY is a node made before and a number");
        } else if (word == keyword::kAdd) {
            addLine(a, at, line, world);
        } else {
            fail(at, pc::format("%s begins no line", word));
        }
    }
    return a;
}

// Each section hangs in its group's chain, and has the aim points of its model.
void checkSections(const Assembly& a, const AimPaths& paths) {
    for (const auto& [name, node] : a.nodes) {
        const Place at{a.file, node.line};
        if (node.kind != Node::Section) continue;
        if (!node.added) fail(at, pc::format("the section %s is never added", name));
        const auto path = paths.find(node.model);
        if (path == paths.end()) fail(at, pc::format("%s has no aim points", node.model));
        if (path->second[0] < 1) fail(at, pc::format("%s has no middle path", node.model));
    }
}

void checkGroups(const Assembly& a, bool tutorial) {
    const Place at{a.file, 1};
    for (int g = 0; g < (tutorial ? 1 : 2); ++g) {
        const std::string name = pc::format("TRACK_%d", g + 1);
        if (!a.nodes.contains(name)) fail(at, pc::format("there is no %s", name));
        if (!a.nodes.at(name).added) fail(at, pc::format("%s is never added to the WORLD", name));
        if (a.sections[g] == 0) fail(at, pc::format("%s has no sections", name));
    }
    if (!tutorial && a.sections[0] != a.sections[1]) fail(at, "TRACK_1 and TRACK_2 have not as many sections");
}

void checkStageTimes(const WorldFiles& files, std::string_view file, int stages) {
    const auto lines = linesOf(fileText(files, file, {kTrackListFile, 0}));
    std::vector<int> times;
    int nextStages = 0, bonuses = 0;
    for (const Line& line : lines) {
        const Place at{file, line.number};
        const std::string_view word = line.words[0];
        if (begins(word, "REM")) continue;
        const auto value = line.words.size() == 2 ? numberOf(line.words[1]) : std::nullopt;
        if (!value) fail(at, "a line is STAGE, NEXTSTAGE or BONUS and a number");
        if (word == "STAGE") {
            times.push_back(int(*value));
        } else if (word == "NEXTSTAGE") {
            ++nextStages;
            bonuses = 0;
        } else if (word == "BONUS") {
            if (++bonuses > kMaxBonusTimes) fail(at, "more than three BONUS lines in a stage");
        } else {
            fail(at, pc::format("%s begins no line", word));
        }
        if (times.size() >= kMaxStages || nextStages >= kMaxStages) fail(at, "more than nine stages");
    }
    const Place end{file, lines.empty() ? 1 : lines.back().number};
    if (int(times.size()) != stages) fail(end, pc::format("%d STAGE lines for %d stages", int(times.size()), stages));
    int ride = 0;
    for (int s = 0; s < stage::kFinale; ++s) ride += times[s];
    if (ride >= 600)
        fail(end, pc::format("the ride's time adds up to %d seconds, and the clock shows less than 600", ride));
    if (times.back() <= 30) fail(end, "the tutorial has 30 seconds or less");
}

void checkAll(const WorldFiles& files) {
    const AimPaths paths = readAimPoints(files);
    const auto list = linesOf(fileText(files, kTrackListFile, {kTrackListFile, 0}));
    std::vector<std::pair<std::string_view, int>> stages;
    for (const Line& line : list)
        for (const auto word : line.words) stages.emplace_back(word, line.number);
    if (int(stages.size()) != stage::kRideStages + 1)
        fail({kTrackListFile, 1},
             pc::format("%d stages, where the ride has 7 and then the tutorial", int(stages.size())));
    std::set<std::string> models;
    for (std::size_t s = 0; s < stages.size(); ++s) {
        const Assembly a = readAssembly(files, stages[s].first, {kTrackListFile, stages[s].second});
        checkSections(a, paths);
        checkGroups(a, s + 1 == stages.size());
        models.insert(a.models.begin(), a.models.end());
    }
    if (models.size() > kMaxTrackModels)
        fail({kTrackListFile, 1},
             pc::format("the stages name %d models, but the track list holds 74", int(models.size())));
    for (const auto file : kStageTimeFiles) checkStageTimes(files, file, int(stages.size()));
}

}  // namespace

std::string checkWorld(const WorldFiles& files) {
    try {
        checkAll(files);
    } catch (const Broken& broken) {
        return broken.message;
    }
    return {};
}

}  // namespace korva
