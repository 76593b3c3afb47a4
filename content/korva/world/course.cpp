#include "content/korva/world/course.h"

#include <cmath>

#include "games/KORVA/defs/world.h"

namespace world {
namespace {

Vec3 rightOf(double heading) { return {cosine(heading), sine(heading), 0}; }

double heightAt(const Piece& piece, double t) {
    switch (piece.shape) {
        case Shape::Rise: return piece.rise * (3 * t * t - 2 * t * t * t);
        case Shape::Fall: return -piece.rise * (3 * t * t - 2 * t * t * t);
        case Shape::Jump: return piece.rise * (2 * t - t * t);
        case Shape::Land: return -piece.rise * t * t;
        default: return 0;
    }
}

double turnOf(const Piece& piece) {
    return piece.shape == Shape::Left ? piece.turn : piece.shape == Shape::Right ? -piece.turn : 0;
}

// Track 1's middle line in the piece's frame.
LinePoint middleAt(const Piece& piece, double t) {
    const double turn = turnOf(piece);
    const double z = heightAt(piece, t);
    if (turn == 0) return {{0, kSectionLength * t, z}, 0};
    const double radius = kSectionLength / radians(turn);
    return {{radius * (cosine(turn * t) - 1), radius * sine(turn * t), z}, turn * t};
}

// How far a veering cart has come across, from 0 on its own track to 1 on the other, over a split and its join.
double across(double x) { return x * x * (3 - 2 * x); }

int pointsOf(const Piece& piece) {
    return piece.shape == Shape::Jump || piece.shape == Shape::Land ? 6 : turnOf(piece) != 0 ? 5 : 4;
}

AimPair pairAt(LinePoint line, double sideways) {
    const Vec3 right = rightOf(line.heading);
    const Vec3 centre = line.position + right * sideways;
    return {centre - right * kRailHalf, centre + right * kRailHalf};
}

}  // namespace

LinePoint lineAt(const Piece& piece, int side, double t) {
    LinePoint line = middleAt(piece, t);
    if (side == 1) line.position = line.position + rightOf(line.heading) * kGauge - Vec3{kGauge, 0, 0};
    return line;
}

AimPaths aimPathsOf(const Piece& piece, int side) {
    AimPaths paths;
    const int count = pointsOf(piece);
    // Track 1 veers right towards track 2, track 2 left towards track 1.
    const double towards = side == 0 ? kGauge : -kGauge;
    const int veer = side == 0 ? 2 : 1;    // the path of the veering cart on its own track
    const int arrive = side == 0 ? 1 : 2;  // and on the track it arrives on
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / count;
        const LinePoint line = lineAt(piece, side, t);
        paths[0].push_back(pairAt(line, 0));
        if (piece.shape == Shape::Split) paths[veer].push_back(pairAt(line, towards * across(t / 2)));
        if (piece.shape == Shape::Join) paths[arrive].push_back(pairAt(line, towards * (1 - across(0.5 + t / 2))));
    }
    return paths;
}

Vec3 Frame::toWorld(Vec3 own) const {
    const Vec3 right = rightOf(heading), forward{-sine(heading), cosine(heading), 0};
    return origin + right * own.x + forward * own.y + Vec3{0, 0, own.z};
}

// The sections of both tracks, each starting where the one before it ended.
void layOut(Stage& stage) {
    Frame frame;
    for (std::size_t i = 0; i < stage.pieces.size(); ++i) {
        const Piece& piece = stage.pieces[i];
        for (int side = 0; side < (stage.twoTracks ? 2 : 1); ++side) {
            Frame own = frame;
            if (side == 1) own.origin = frame.toWorld({kGauge, 0, 0});
            stage.tracks[side].push_back({piece, "", modelFileOf(stage.realm, piece, side), own});
        }
        const LinePoint end = middleAt(piece, 1);
        frame = {frame.toWorld(end.position), frame.heading + end.heading};
    }
}

}  // namespace world

namespace world {

// cave_l.bin is a bend of track 1 in the caves; r2_l.bin the same bend of track 2, wherever it is.
std::string modelFileOf(Realm realm, const Piece& piece, int side) {
    constexpr std::string_view kRealms[] = {"cave", "crypt", "wood", "hall", "wall"};
    constexpr std::string_view kShapes = "slrudjngxy";
    const char shape = kShapes[static_cast<int>(piece.shape)];
    if (side == 1 && piece.shape == Shape::Gate) return modelFileOf(realm, {Shape::Straight}, side);
    return std::string(korva::kTrackFolder) + std::string(side == 1 ? "r2" : kRealms[static_cast<int>(realm)]) + "_" +
           shape + ".bin";
}

}  // namespace world
