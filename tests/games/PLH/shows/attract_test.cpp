#include <gmock/gmock.h>

#include "games/PLH/shows/attract_units.h"

namespace plh {
namespace {

TEST(TitleFade, EachPictureFadesInHoldsAndFadesOutWithinTheBoardsRange) {
    struct Case {
        FLOAT32 q;
        UINT16 transparency;
    };
    for (const Case c :
         {Case{50, 0}, Case{46, 0}, Case{45, 25}, Case{41, 128}, Case{36.01f, 255}, Case{36, 255}, Case{20, 255},
          Case{14, 255}, Case{13, 230}, Case{9, 128}, Case{4.5f, 12}, Case{4, 0}, Case{0, 0}})
        EXPECT_EQ(TitleTransparency(c.q), c.transparency) << c.q;
}

}  // namespace
}  // namespace plh
