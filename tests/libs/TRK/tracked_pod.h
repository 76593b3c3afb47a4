// A pod with both kinds of tracker card plugged in; the configuration chooses between them.
#pragma once

#include <gmock/gmock.h>

#include <numbers>

#include "boards/tracker/insidetrak.h"
#include "boards/tracker/spacepad.h"
#include "tests/support/test_pc.h"
#include "trk.h"

using testing::ElementsAre;
using testing::HasSubstr;

inline constexpr float kPi = std::numbers::pi_v<float>;

inline const std::string kInsideTraks =
    "CONSOLE_TYPE BR\n"
    "TRACKER1 INSIDETRAK IO_ADDRESS 0x260 SENSOR_MAP 12\n"
    "TRACKER2 INSIDETRAK IO_ADDRESS 0x264 SENSOR_MAP ..12\n";
inline const std::string kSpacePad = "TRACKER1 SPACEPAD IO_ADDRESS 0x270 SENSOR_MAP 1234\n";

// To within a step or two of the cards' words.
inline testing::Matcher<TRKREC> isAt(const boards::Pose& pose) {
    const auto near = [](double value, double error) { return testing::FloatNear(value, error); };
    return testing::FieldsAre(near(pose.x, 0.15), near(pose.y, 0.15), near(pose.z, 0.15), near(pose.azimuth, 2e-4),
                              near(pose.elevation, 2e-4), near(pose.roll, 2e-4));
}

inline void PrintTo(const TRKREC& r, std::ostream* out) {
    *out << r.x << ' ' << r.y << ' ' << r.z << ' ' << r.az << ' ' << r.el << ' ' << r.rl;
}

// For comparing an InsideTRAK's angles, which are not brought back to within half a turn.
inline TRKREC wrapped(TRKREC record) {
    for (float* angle : {&record.az, &record.rl}) *angle = std::remainder(*angle, 2 * kPi);
    return record;
}

class TrackedPod : public testing::Test {
protected:
    ~TrackedPod() override { TRK_Close(); }  // which also forgets the configuration read

    void configure(const std::string& section) { pc.write("c:\\config.qrc", "[TRK]\n" + section + "\n[PIX]\nX\n"); }
    INT32 open(const std::string& section) {
        configure(section);
        return TRK_Open(TRK_VERSION);
    }
    INT32 openLogged(const std::string& section) {
        pc.setEnvironment("qrclog", "NET;TRK");
        return open(section);
    }
    std::string log() {
        std::string text = pc.read("c:\\trk.log");
        std::erase(text, '\r');
        return text;
    }
    static TRKCONFIG config() {
        TRKCONFIG config;
        TRK_GetConfig(&config);
        return config;
    }
    static TRKREC read(UINT32 sensor) {
        TRKREC record;
        EXPECT_EQ(TRK_GetTrackerRecord(sensor, &record), 0);
        return wrapped(record);
    }
    static void sendRaw(UINT32 card, std::string_view bytes) {
        TRK_SendRawData(card, bytes.size(), pc::bytesOf(bytes).data());
    }
    static std::string readRaw(UINT32 card) {
        char bytes[200];
        return std::string(bytes, TRK_GetRawData(card, bytes));
    }

    test::Pc pc;
    boards::InsideTrak seat1{pc, 0x260};
    boards::InsideTrak seat2{pc, 0x264};
    boards::SpacePad pad{pc, 0x270};
};
