// Two CD drives on a sound rig, the first with a disc of one data track and three audio tracks.
#pragma once

#include <gtest/gtest.h>

#include "cd.h"
#include "tests/support/sound/sound_rig.h"

// Drive 1 holds a data track of 20 frames and three tones; drive 2 is empty.
struct CdFixture : testing::Test {
    CdFixture() {
        rig.insertDisc(0, {std::string(16 * 2048, 'a') + std::string(3 * 2048 + 5, 'b'),
                           test::wavOf({.hertz = 200, .seconds = 1, .rate = 44100, .bits = 16, .rightHertz = 600}),
                           test::wavOf({.hertz = 300, .seconds = 61, .rate = 4000}),
                           test::wavOf({.hertz = 400, .seconds = 0.6, .rate = 48000, .bits = 16})});
    }
    ~CdFixture() override {
        CD_Close();
        CD_Quiet(TRUE);
    }

    test::SoundRig rig;
};
