// A pod with a format card for each of its two seats, and the configuration that says so.
#pragma once

#include <gmock/gmock.h>

#include "boards/format/format_card.h"
#include "ctrl.h"
#include "tests/support/test_pc.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

class TwoSeats : public testing::Test {
protected:
    static constexpr char kCard1[] = "FORMAT1 FORMAT_CARD IO_ADDRESS 0x300 MEM_ADDRESS 0xC8000\n";
    static constexpr char kCard2[] = "FORMAT2 FORMAT_CARD IO_ADDRESS 0x308 MEM_ADDRESS 0xC8800\n";

    TwoSeats() { configure(std::string(kCard1) + kCard2); }
    // The library keeps its credit mode, and the configuration that it has read until it is closed.
    ~TwoSeats() override {
        CTRL_SetCreditMode(CTRL_CREDIT_COIN);
        if (!config().open) open();
        CTRL_Close();
    }

    void configure(const std::string& section) { pc.write("c:\\config.qrc", "[CTRL]\n" + section + "\n[TRK]\nX\n"); }
    static INT32 open() { return CTRL_Open(CTRL_VERSION); }
    static CTRLCONFIG config() {
        CTRLCONFIG config;
        CTRL_GetConfig(&config);
        return config;
    }

    test::Pc pc;
    boards::FormatCard card1{pc, 0x300, 0xC8000};
    boards::FormatCard card2{pc, 0x308, 0xC8800};
};
