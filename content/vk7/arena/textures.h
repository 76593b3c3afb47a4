// The texture slots and their list. A slot projects its picture along one axis, so a facing that may lie any way has
// three slots, and each face takes the one that suits it.
#pragma once

#include "content/kit/mesh/render.h"
#include "content/kit/output/output.h"
#include "content/vk7/arena/palette.h"

namespace temple {

// The first of three slots.
enum class Facing : std::uint8_t { Paving = 1, Ashlar = 4, Rock = 7, Frieze = 10, FirstBanner = 20 };

constexpr Facing bannerOf(Side side) { return Facing(int(Facing::FirstBanner) + 3 * side); }

inline constexpr Surface kMedallion = Surface::texture(13);
inline constexpr Surface kDoorLeaf = Surface::texture(14);
inline constexpr Surface kHeavens = Surface::texture(15).glowing();
inline constexpr Surface kCloudSea = Surface::texture(16).glowing();

inline constexpr double kFriezeHeight = 600;  // a frieze must start at a multiple of it
inline constexpr Point kBannerSize{1600, 3200};
inline constexpr double kBannerTop = 4800;  // or a banner's height further up; its middle is at a multiple of its width
inline constexpr double kMedallionRadius = 7000;
inline constexpr double kSkyRadius = 100000;

// To be done once the mesh stands where it will in its model.
Mesh clad(const Mesh& mesh, Facing facing, Color tint = kWhite);
Mesh turnedClad(const Mesh& mesh, double turn);  // keeps the facings the right way on

const Look& templeLook();  // for previews
void saveTextures(Output& out);

}  // namespace temple
