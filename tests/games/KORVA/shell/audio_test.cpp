// The mixer's routes between the headsets and the pod's speaker.
#include "ctrl.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/shows/credits.h"
#include "pod.h"

namespace korva {
namespace {

using Audio = Pod;

constexpr UINT32 kFirstPlayer = 1;

bool routed(UINT32 signal, UINT32 destination) {
    UINT32 on = 0;
    CTRL_GetAudioSwitch(kFirstPlayer, signal, destination, CTRL_LEFT, &on);
    return on != 0;
}

FLOAT32 fadeOf(UINT32 signal, UINT32 destination) {
    FLOAT32 fade = -1;
    CTRL_GetFade(kFirstPlayer, signal, destination, CTRL_LEFT, &fade);
    return fade;
}

TEST_F(Audio, WithOneColumnTheSpeakerPlaysEitherSeat) {
    one_credit_column = 1;
    AUDIO_set_switch(AudioRoute::Headsets);
    AUDIO_set_switch(AudioRoute::SecondOnSpeaker);
    EXPECT_FALSE(routed(CTRL_SIGNAL_FX, CTRL_TO_EXTERNAL));
    EXPECT_TRUE(routed(CTRL_SIGNAL_FX, CTRL_TO_GLOAMCAP));
    EXPECT_TRUE(routed(CTRL_SIGNAL_AUX1, CTRL_TO_EXTERNAL));
    EXPECT_FALSE(routed(CTRL_SIGNAL_EXTERNAL, CTRL_TO_GLOAMCAP));
    EXPECT_FLOAT_EQ(fadeOf(CTRL_SIGNAL_AUX1, CTRL_TO_EXTERNAL), 1);

    AUDIO_set_switch(AudioRoute::FirstOnSpeaker);
    EXPECT_TRUE(routed(CTRL_SIGNAL_FX, CTRL_TO_EXTERNAL));
    EXPECT_FALSE(routed(CTRL_SIGNAL_FX, CTRL_TO_GLOAMCAP));
    EXPECT_FALSE(routed(CTRL_SIGNAL_AUX1, CTRL_TO_EXTERNAL));
    EXPECT_TRUE(routed(CTRL_SIGNAL_EXTERNAL, CTRL_TO_GLOAMCAP));
    EXPECT_FLOAT_EQ(fadeOf(CTRL_SIGNAL_AUX1, CTRL_TO_EXTERNAL), 0);
}

TEST_F(Audio, WithTwoColumnsOnlyTheHeadsetsRouteIsEverSet) {
    AUDIO_set_switch(AudioRoute::Headsets);
    AUDIO_set_switch(AudioRoute::SecondOnSpeaker);
    EXPECT_TRUE(routed(CTRL_SIGNAL_FX, CTRL_TO_EXTERNAL));
    EXPECT_TRUE(routed(CTRL_SIGNAL_MIC, CTRL_TO_GLOAMCAP));
    EXPECT_FALSE(routed(CTRL_SIGNAL_AUX1, CTRL_TO_EXTERNAL));
}

}  // namespace
}  // namespace korva
