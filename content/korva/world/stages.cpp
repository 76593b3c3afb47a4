// The ride, stage by stage: from the cave under the hill through the crypts, the forest, the catacombs and the
// chasm to the castle's halls and its walls in the sky, and the tutorial's crypt.
#include <map>

#include "content/kit/base/random.h"
#include "content/korva/world/course.h"
#include "pc/format.h"

namespace world {
namespace {

constexpr double kTurn = 20;
constexpr double kRise = 1500;
constexpr double kJumpRise = 1200;
constexpr double kLandDrop = 3600;
constexpr std::size_t kWolvesRunTo = 15;  // sections
constexpr int kLastRideStage = 6;

// A stage's pieces, one letter each: S straight, L and R bends, U and D rises and falls, J a jump and its landing,
// G a castle gate, X a split with its join.
std::vector<Piece> piecesOf(std::string_view plan) {
    std::vector<Piece> pieces;
    for (const char c : plan) {
        switch (c) {
            case 'S': pieces.push_back({Shape::Straight}); break;
            case 'L': pieces.push_back({Shape::Left, kTurn}); break;
            case 'R': pieces.push_back({Shape::Right, kTurn}); break;
            case 'U': pieces.push_back({Shape::Rise, 0, kRise}); break;
            case 'D': pieces.push_back({Shape::Fall, 0, kRise}); break;
            case 'J':
                pieces.push_back({Shape::Jump, 0, kJumpRise});
                pieces.push_back({Shape::Land, 0, kLandDrop});
                break;
            case 'G': pieces.push_back({Shape::Gate}); break;
            case 'X':
                pieces.push_back({Shape::Split});
                pieces.push_back({Shape::Join});
                break;
            default: break;
        }
    }
    return pieces;
}

struct Plan {
    std::string_view world, file;
    Realm realm;
    std::string_view pieces;
    bool twoTracks = true;
};

constexpr Plan kPlans[] = {
    {"WORLD_CAVE_MOUTH", "runfiles\\cave.dbs", Realm::Cave, "SSSSLSRSUSSDSXSRSLSSXSLRSUSDSSXSS"},
    {"WORLD_CRYPTS", "runfiles\\crypt.dbs", Realm::Crypt, "SSLSSRSXSDSSLSRSXSSRSLSUSXSSLRSS"},
    {"WORLD_BLACKWOOD", "runfiles\\forest.dbs", Realm::Forest, "SSSLSSRSUSDSXSSRSSLSXSSLSRSSUSDXSSS"},
    {"WORLD_CATACOMBS", "runfiles\\catacomb.dbs", Realm::Crypt, "SSRSLSDSXSSLSRSUSXSSLSRSDSXSRLSS"},
    {"WORLD_CHASM", "runfiles\\chasm.dbs", Realm::Cave, "SSDSDSJSSLSDSXSRSJSSDSLSXSDSRSJSS"},
    {"WORLD_KEEP", "runfiles\\keep.dbs", Realm::Castle, "SSGSSLSRSXSUSSGSRSLSXSSDSLSGSRSXSS"},
    {"WORLD_BATTLEMENTS", "runfiles\\walls.dbs", Realm::Rampart, "SSSUSSLSSRSXSSSLSRSSXSDSSLSSRSSGSS"},
    {"WORLD_LESSON", "runfiles\\lesson.dbs", Realm::Crypt, "SSSSLSSRSSSS", false},
};

std::string_view baseOf(Realm realm) {
    constexpr std::string_view kBases[] = {"CAVE", "CRYPT", "WOOD", "HALL", "WALL"};
    return kBases[static_cast<int>(realm)];
}

std::string sectionName(Realm realm, const Piece& piece, int side, int index) {
    std::string base(piece.shape == Shape::Jump   ? "RJUMP"
                     : piece.shape == Shape::Land ? "RLAND"
                     : piece.shape == Shape::Gate ? "CUBE"
                                                  : baseOf(realm));
    if (side == 1) base += "B";
    return pc::format("%s::%03d", base, index + 1);
}

// What stands by the track in each realm, and what lies in wait there.
struct Cast {
    std::vector<std::string_view> scenery, enemies;
};

const Cast& castOf(Realm realm) {
    static const std::map<Realm, Cast> casts = {
        {Realm::Cave,
         {{"TORCH", "STALAG", "CRYSTAL"}, {"BAT", "ROCK", "RMAN", "PILEL", "PILER", "WF", "REN", "TBR", "RREN"}}},
        {Realm::Crypt, {{"CANDLE", "TOMB", "BONES"}, {"SKEL", "GHL", "SRG", "COBL", "COBR", "SKB", "BAR"}}},
        {Realm::Forest,
         {{"DEADTREE", "PINE", "GRAVE", "LANTERN"}, {"WOLF1", "WOLF2", "WOLF3", "WOLF4", "GOB", "GARG"}}},
        {Realm::Castle, {{"BANNER", "BRAZIER", "STATUE"}, {"SKEL", "DEM", "DVL", "GARG", "BAR"}}},
        {Realm::Rampart, {{"TOWER", "BRAZIER", "FLAG"}, {"GARG", "BAT", "GOB", "DRAG"}}},
    };
    return casts.at(realm);
}

// How far outside its track a thing stands: towers rise from the walls' foot far off, trees back from the rails.
double standOff(std::string_view kind) {
    if (kind == "TOWER") return 16000;
    if (kind == "PINE" || kind == "DEADTREE") return 6500;
    if (kind == "GRAVE" || kind == "LANTERN") return 3800;
    return 2700;
}

// The scenery stands outside the tracks, by turns on the left of track 1 and the right of track 2.
void standScenery(Stage& stage) {
    const auto& kinds = castOf(stage.realm).scenery;
    for (std::size_t i = 0; i < stage.tracks[0].size(); ++i) {
        const int side = stage.twoTracks ? int(i % 2) : 0;
        const Section& section = stage.tracks[side][i];
        const std::string_view kind = kinds[(i / 2) % kinds.size()];
        const double sideways = side == 0 ? -standOff(kind) : standOff(kind);
        stage.scenery.push_back({pc::format("%s%02d", kind, int(i / 2 % 99) + 1), int(i), side,
                                 section.frame.toWorld({sideways, kSectionLength * 0.5, 0}), section.frame.heading});
    }
}

// Walkers wait beside the track, obstacles on it, flyers above it; each is raised two sections ahead of where it
// waits, so that it is ready when a cart comes round the bend.
Vec3 waitingPlace(std::string_view enemy, int side) {
    const double outside = side == 0 ? -1900 : 1900;
    if (enemy == "BAR" || enemy == "SKB" || enemy == "ROCK" || enemy == "BUF") return {0, 5000, 0};
    if (enemy == "BAT" || enemy == "GARG" || enemy == "DRAG" || enemy == "GOB") return {outside * 0.5, 6000, 2200};
    return {outside, 4000, 0};
}

// What waits by a slot of the track: a split's switch, a pick-up now and then, else each of the realm's cast in turn
// and then any of them.
struct Casting {
    const std::vector<std::string_view>& kinds;
    Random random;
    std::size_t next = 0;
    int barred = 0;  // of the stage's baddies that keep a damage bar

    std::string_view pick() { return next < kinds.size() ? kinds[next++] : kinds[random.below(int(kinds.size()))]; }
};

// The baddies of several hits show a damage bar from when they are raised until they fall, and a rider's screen has
// two: a stage holds no more of them, so that a rider who leaves them standing never asks for a third.
constexpr int kBarredPerStage = 2;
bool keepsABar(std::string_view enemy) { return enemy == "GHL" || enemy == "SRG" || enemy == "DVL" || enemy == "DRAG"; }

std::string_view castPick(Casting& cast) {
    std::string_view enemy = cast.pick();
    while (keepsABar(enemy) && cast.barred == kBarredPerStage) enemy = cast.pick();
    if (keepsABar(enemy)) ++cast.barred;
    return enemy;
}

std::string_view enemyFor(Casting& cast, const Piece& piece, std::size_t i, int side, int number) {
    constexpr std::string_view kPickUps[] = {"TIME", "GUN", "INV", "BT", "KORVA"};
    if (piece.shape == Shape::Split) return side == 1 ? "SWT_ML" : number == 1 ? "SWT_MRL" : "SWT_MR";
    if (number == 4 && i == 11) return "QUAKE";
    if (i % 9 == 0) return kPickUps[(i / 9 + std::size_t(number)) % std::size(kPickUps)];
    const std::string_view enemy = castPick(cast);
    // The wolves' runs lie along the first part of the forest.
    return enemy.starts_with("WOLF") && i > kWolvesRunTo ? "GOB" : enemy;
}

// The last stage's tracks end at a buffer stop, where the ride ends.
void endAtBuffers(Stage& stage) {
    for (int side = 0; side < 2; ++side) {
        const auto& track = stage.tracks[side];
        const int last = int(track.size()) - 1;
        stage.enemies.push_back({pc::format("BUF%02d", last), last - 2, side,
                                 track.back().frame.toWorld(waitingPlace("BUF", side)),
                                 track.back().frame.heading + 180});
    }
}

void placeEnemies(Stage& stage, int number) {
    Casting cast{castOf(stage.realm).enemies, Random(1000 + number)};
    const auto& track = stage.tracks[0];
    for (std::size_t i = 3; i + 1 < track.size(); i += 2) {
        const int side = stage.twoTracks ? int(i / 2 % 2) : 0;
        const Piece& piece = stage.tracks[side][i].piece;
        if (piece.shape == Shape::Jump || piece.shape == Shape::Land) continue;
        const std::string_view enemy = enemyFor(cast, piece, i, side, number);
        const Frame& frame = stage.tracks[side][i].frame;
        const double facing = frame.heading + 180;
        stage.enemies.push_back(
            {pc::format("%s%02d", enemy, int(i)), int(i) - 2, side, frame.toWorld(waitingPlace(enemy, side)), facing});
    }
    if (number == kLastRideStage) endAtBuffers(stage);
}

// A camera every few sections from the first, where the carts start, by turns following, in the middle, from the
// side and panning.
void placeCameras(Stage& stage) {
    constexpr std::string_view kKinds[] = {"T", "M", "S", "P"};
    const auto& track = stage.tracks[0];
    for (std::size_t i = 0; i < track.size(); i += 5) {
        const Frame& frame = track[i].frame;
        const int n = int(i / 5);
        stage.cameras.push_back({pc::format("CAM_%s_C%02d", kKinds[n % 4], n + 1), int(i), 0,
                                 frame.toWorld({kGauge * 0.5, -2000, 2600}), frame.heading});
    }
}

}  // namespace

std::vector<Stage> theCourse() {
    std::vector<Stage> stages;
    for (const Plan& plan : kPlans) {
        Stage& stage = stages.emplace_back();
        stage.world = plan.world;
        stage.file = plan.file;
        stage.realm = plan.realm;
        stage.twoTracks = plan.twoTracks;
        stage.pieces = piecesOf(plan.pieces);
        layOut(stage);
        for (int side = 0; side < 2; ++side) {
            for (std::size_t i = 0; i < stage.tracks[side].size(); ++i)
                stage.tracks[side][i].name = sectionName(stage.realm, stage.tracks[side][i].piece, side, int(i));
        }
        standScenery(stage);
        placeEnemies(stage, int(stages.size()) - 1);
        placeCameras(stage);
    }
    return stages;
}

}  // namespace world
