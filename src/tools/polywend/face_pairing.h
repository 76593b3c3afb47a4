// One pass of face merging: every face looks for the later face that it merges with best, and may
// take that face away from an earlier partner.
#pragma once

#include "tools/polywend/mesh.h"

namespace polywend {

class FacePairing {
public:
    FacePairing(const std::vector<Vector>& points, const std::vector<MeshFace>& faces, const Settings& settings);

    // True if the face was dropped or found a partner.
    bool MESH_combine_faces(int face);

    std::vector<MeshFace> mergedFaces() const;

private:
    static constexpr int kNoPartner = -1;
    static constexpr float kUnpairedScore = 2;

    struct State {
        bool dropped = false;
        int partner = kNoPartner;
        float score = kUnpairedScore;
        Polygon merged;  // held by the earlier face of a pair
    };

    std::vector<int> laterNeighbours(int face) const;
    void releasePartnerOf(int face);

    const std::vector<Vector>& points_;
    const std::vector<MeshFace>& faces_;
    const Settings& settings_;
    std::vector<State> states_;
    std::vector<std::vector<int>> facesAtPoint_;
};

}  // namespace polywend
