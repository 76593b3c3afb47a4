#include "tools/polywend/face_pairing.h"

#include <algorithm>

#include "pc/console.h"
#include "tools/polywend/face_merge.h"

namespace polywend {
namespace {

bool repeatsACorner(const Polygon& polygon) {
    return std::ranges::any_of(polygon, [&](VertexIndex corner) { return std::ranges::count(polygon, corner) > 1; });
}

}  // namespace

FacePairing::FacePairing(const std::vector<Vector>& points, const std::vector<MeshFace>& faces,
                         const Settings& settings)
    : points_(points), faces_(faces), settings_(settings), states_(faces.size()), facesAtPoint_(points.size()) {
    for (int face = 0; face < std::ssize(faces); ++face) {
        states_[face].dropped = repeatsACorner(faces[face].corners);
        if (states_[face].dropped) continue;
        for (const VertexIndex corner : faces[face].corners) facesAtPoint_[corner].push_back(face);
    }
}

bool FacePairing::MESH_combine_faces(int face) {
    pc::print("\r\tfacet no: %d    ", face);
    if (states_[face].dropped) return true;
    bool paired = false;
    for (const int other : laterNeighbours(face)) {
        auto merge = tryMerge(faces_[face], faces_[other], points_, settings_);
        if (!merge || merge->score >= states_[face].score || merge->score >= states_[other].score) continue;
        releasePartnerOf(face);
        releasePartnerOf(other);
        states_[face] = {.partner = other, .score = merge->score, .merged = std::move(merge->corners)};
        states_[other] = {.partner = face, .score = merge->score};
        paired = true;
    }
    return paired;
}

std::vector<MeshFace> FacePairing::mergedFaces() const {
    std::vector<MeshFace> result;
    for (int face = 0; face < std::ssize(faces_); ++face) {
        const State& state = states_[face];
        if (state.dropped) continue;
        if (state.partner == kNoPartner) result.push_back(faces_[face]);
        if (state.partner > face) result.push_back({state.merged, faces_[face].pen, faces_[face].normal});
    }
    return result;
}

// The later faces that touch this one at two corners or more, in order. No other can merge with it.
std::vector<int> FacePairing::laterNeighbours(int face) const {
    std::vector<int> touching;
    for (const VertexIndex corner : faces_[face].corners) {
        const std::vector<int>& here = facesAtPoint_[corner];
        const auto added = touching.insert(touching.end(), std::ranges::upper_bound(here, face), here.end());
        std::ranges::inplace_merge(touching, added);
    }
    std::vector<int> neighbours;
    for (std::size_t k = 1; k < touching.size(); ++k) {
        if (touching[k] == touching[k - 1]) neighbours.push_back(touching[k]);
    }
    return neighbours;
}

void FacePairing::releasePartnerOf(int face) {
    if (const int partner = states_[face].partner; partner != kNoPartner) states_[partner] = {};
}

}  // namespace polywend
