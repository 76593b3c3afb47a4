// An open frame on a two-seat pod, with the real control-board library and both format cards.
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>

#include "boards/format/format_card.h"
#include "ctrl.h"
#include "exp.h"
#include "tests/support/test_pc.h"

class Frame : public testing::Test {
protected:
    Frame() {
        pc.write("c:\\config.qrc",
                 "[CTRL]\n"
                 "FORMAT1 FORMAT_CARD IO_ADDRESS 0x300 MEM_ADDRESS 0xC8000\n"
                 "FORMAT2 FORMAT_CARD IO_ADDRESS 0x308 MEM_ADDRESS 0xC8800\n");
        EXPECT_EQ(CTRL_Open(CTRL_VERSION), 0);
        EXPECT_EQ(EXP_Open("01.02.26"), 0);
    }
    // The frame keeps its screen mode and the experience's code after a close.
    ~Frame() override {
        EXP_Close();
        setScreenMode(EXP_SCREEN_TEXT);
        EXP_DefineExperience("", "");
        CTRL_Close();
    }

    static void setScreenMode(UINT32 mode) {
        EXPCONFIG config;
        EXP_GetConfig(&config);
        config.screenMode = mode;
        EXP_UpdateConfig(&config);
    }

    void reopen(UINT32 screenMode) {
        EXP_Close();
        setScreenMode(screenMode);
        EXP_Open(EXP_VERSION);
    }

    // Strikes the keys and hands them over as a game does. True if the frame used them all.
    bool strike(std::initializer_list<const char*> names) {
        bool used = true;
        for (const char* name : names) {
            pc.press(name);
            QrcKey key;
            key.getKey();
            if (!EXP_StandardKey(key)) used = false;
        }
        return used;
    }

    static std::vector<std::string> checkArguments(std::vector<std::string> arguments) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        EXP_CheckArguments(argv.size(), argv.data());
        return {argv.begin(), argv.end()};
    }

    test::Pc pc;
    boards::FormatCard seat1{pc, 0x300, 0xC8000};
    boards::FormatCard seat2{pc, 0x308, 0xC8800};
};
