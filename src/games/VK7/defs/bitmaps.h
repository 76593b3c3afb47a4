// Every bitmap: its file in the bitmaps directory, its format and the size that the game takes from it.
#pragma once

#include <cstdint>
#include <string_view>

#include "games/VK7/defs/colours.h"
#include "games/shared/enum_array.h"

namespace vk7 {

// In the order of loading.
enum class Bitmap {
    Panorama,     // behind the title; its top 135 rows are the picture to focus the headset on
    TimerDigit0,  // to 9
    Colon = TimerDigit0 + 10,
    DefaultsBox,  // a frame round an item of the menu; the next is the cursor's brighter one
    DefaultsBoxSelected,
    StartBox,
    StartBoxSelected,
    NumberBox,  // not shown
    NumberBoxSelected,
    GameBox,  // not shown
    GameBoxSelected,
    TimeBox,
    TimeBoxSelected,
    AnimationBox,  // not shown
    AnimationBoxSelected,
    SlaveBox,
    SlaveBoxSelected,
    FallBox,  // not shown
    FallBoxSelected,
    NoBox,
    NoBoxSelected,
    MasterBox,
    MasterBoxSelected,
    Menu,  // with every heading and label of kMenuItems
    Sight,
    SecondSight,   // not shown
    Smoke,         // not shown
    Grip,          // the joystick from the side, its trigger to the left
    TriggerArrow,  // points right, at the trigger
    WalkArrow,     // points down and left, at the top button
    GaugeBar,      // colours: 0 grey, 1 dark, 2 white, 3 the character's; drawn at half height
    GaugeFrame,    // lies behind the bar
    Title,         // "WYVORN RUMBLE 2"
    Subtitle,      // an emblem with "THE NEST RAID"
    ShowBackdrop,  // dark: the hi-scores and the credits are written over it
    GameOver,
    MakerLogo,
    Copyright,              // one line
    LetterA,                // to Z
    Digit0 = LetterA + 26,  // to 9
    Delete = Digit0 + 10,   // "DEL"
    Stop,                   // "."
    Dash,
    End,  // "END"
    InsertCoin,
    TriggerToSelect,    // "PRESS TRIGGER / TO SELECT"
    PressStart,         // "PRESS THE / START BUTTON"
    Focus,              // "FOCUS HEADSET"
    TriggerToContinue,  // "PRESS TRIGGER / TO CONTINUE"
    Percent,
    Waiting,                     // "WAITING FOR / PLAYERS"
    HiScores,                    // "HI-SCORES"
    NameSting,                   // and the other three characters' names
    Eggs1 = NameSting + 4,       // to 16: a stack of that many; colours: 0 clear, 1 body, 2 highlight, 3 shade
    Explosion1 = Eggs1 + 16,     // to 3
    Portrait1 = Explosion1 + 3,  // to 4: "PLAYER 1" and so on
    PortraitComputer = Portrait1 + 4,
    Versus,
};
inline constexpr int kBitmapCount = games::numberOf(Bitmap::Versus) + 1;

constexpr bool isMenuBitmap(Bitmap bitmap) { return bitmap >= Bitmap::DefaultsBox && bitmap <= Bitmap::Menu; }
constexpr bool isSpectatorBitmap(Bitmap bitmap) { return bitmap >= Bitmap::Portrait1; }

// The format argument of PIX_LoadBitmap. A one-bit picture is drawn in whatever colour the game gives it.
enum class BitmapFormat : std::uint16_t { FullColour = 1, OneBit = 2, TwoBits = 3 };

// The colour that is left out of a full-colour picture.
enum class Mask { None, Green, Black };
inline constexpr Rgb kMaskGreen{0, 240, 0};

struct BitmapFile {
    std::string_view name;
    BitmapFormat format;
    int width, height;
    Mask mask = Mask::None;

    // The packed formats hold whole bytes a row, so their files are padded on the right.
    constexpr int storedWidth() const {
        const int perByte = format == BitmapFormat::OneBit ? 8 : format == BitmapFormat::TwoBits ? 4 : 1;
        return (width + perByte - 1) / perByte * perByte;
    }
};

inline constexpr std::string_view kBitmapDirectory = "bitmaps\\";
inline constexpr int kFocusPanelHeight = 135;

inline constexpr games::EnumArray<Bitmap, BitmapFile, kBitmapCount> kBitmapFiles{{
    {"picky2.vst", BitmapFormat::FullColour, 351, 199},
    {"newblits\\t0.vst", BitmapFormat::OneBit, 13, 21},
    {"newblits\\t1.vst", BitmapFormat::OneBit, 13, 21},
    {"newblits\\t2.vst", BitmapFormat::OneBit, 13, 21},
    {"newblits\\t3.vst", BitmapFormat::OneBit, 13, 21},
    {"newblits\\t4.vst", BitmapFormat::OneBit, 13, 21},
    {"newblits\\t5.vst", BitmapFormat::OneBit, 13, 21},
    {"newblits\\t6.vst", BitmapFormat::OneBit, 13, 21},
    {"newblits\\t7.vst", BitmapFormat::OneBit, 13, 21},
    {"newblits\\t8.vst", BitmapFormat::OneBit, 13, 21},
    {"newblits\\t9.vst", BitmapFormat::OneBit, 13, 21},
    {"newblits\\tdots.vst", BitmapFormat::OneBit, 3, 12},
    {"defbox.vst", BitmapFormat::FullColour, 57, 11, Mask::Green},
    {"defbox1.vst", BitmapFormat::FullColour, 57, 11, Mask::Green},
    {"conbox.vst", BitmapFormat::FullColour, 67, 11, Mask::Green},
    {"conbox1.vst", BitmapFormat::FullColour, 67, 11, Mask::Green},
    {"numbox.vst", BitmapFormat::FullColour, 15, 11, Mask::Green},
    {"numbox1.vst", BitmapFormat::FullColour, 15, 11, Mask::Green},
    {"gambox.vst", BitmapFormat::FullColour, 33, 11, Mask::Green},
    {"gambox1.vst", BitmapFormat::FullColour, 33, 11, Mask::Green},
    {"timbox.vst", BitmapFormat::FullColour, 25, 11, Mask::Green},
    {"timbox1.vst", BitmapFormat::FullColour, 25, 11, Mask::Green},
    {"anibox.vst", BitmapFormat::FullColour, 61, 11, Mask::Green},
    {"anibox1.vst", BitmapFormat::FullColour, 61, 11, Mask::Green},
    {"resbox.vst", BitmapFormat::FullColour, 41, 11, Mask::Green},
    {"resbox1.vst", BitmapFormat::FullColour, 41, 11, Mask::Green},
    {"falbox.vst", BitmapFormat::FullColour, 29, 11, Mask::Green},
    {"falbox1.vst", BitmapFormat::FullColour, 29, 11, Mask::Green},
    {"nobox.vst", BitmapFormat::FullColour, 23, 11, Mask::Green},
    {"nobox1.vst", BitmapFormat::FullColour, 23, 11, Mask::Green},
    {"masbox.vst", BitmapFormat::FullColour, 53, 11, Mask::Green},
    {"masbox1.vst", BitmapFormat::FullColour, 53, 11, Mask::Green},
    {"ops2.vst", BitmapFormat::FullColour, 351, 248},
    {"newblits\\targ1.vst", BitmapFormat::OneBit, 31, 30},
    {"newblits\\targ2.vst", BitmapFormat::OneBit, 31, 30},
    {"smoke.vst", BitmapFormat::FullColour, 128, 128, Mask::Black},
    {"grip2.vst", BitmapFormat::FullColour, 90, 107, Mask::Green},
    {"arrow1.vst", BitmapFormat::FullColour, 29, 23, Mask::Green},
    {"arrow2.vst", BitmapFormat::FullColour, 22, 22, Mask::Green},
    {"newblits\\power2.vst", BitmapFormat::TwoBits, 82, 22},
    {"newblits\\powerb.vst", BitmapFormat::TwoBits, 82, 22},
    {"wyvorn.vst", BitmapFormat::FullColour, 236, 87, Mask::Green},
    {"wylo.vst", BitmapFormat::FullColour, 138, 83, Mask::Green},
    {"wyvsc.vst", BitmapFormat::FullColour, 319, 199},
    {"newblits\\gameover.vst", BitmapFormat::OneBit, 258, 69},
    {"qulogo.vst", BitmapFormat::FullColour, 74, 39, Mask::Green},
    {"copyr.vst", BitmapFormat::FullColour, 336, 9, Mask::Green},
    {"newblits\\A.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\B.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\C.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\D.vst", BitmapFormat::OneBit, 18, 17},
    {"newblits\\E.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\F.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\G.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\H.vst", BitmapFormat::OneBit, 18, 17},
    {"newblits\\I.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\J.vst", BitmapFormat::OneBit, 17, 20},
    {"newblits\\K.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\L.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\M.vst", BitmapFormat::OneBit, 22, 17},
    {"newblits\\N.vst", BitmapFormat::OneBit, 18, 17},
    {"newblits\\O.vst", BitmapFormat::OneBit, 19, 17},
    {"newblits\\P.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\Q.vst", BitmapFormat::OneBit, 19, 20},
    {"newblits\\R.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\S.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\T.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\U.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\V.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\W.vst", BitmapFormat::OneBit, 23, 17},
    {"newblits\\X.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\Y.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\Z.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\0.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\1.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\2.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\3.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\4.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\5.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\6.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\7.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\8.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\9.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\del.vst", BitmapFormat::OneBit, 32, 16},
    {"newblits\\stop.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\dash.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\end.vst", BitmapFormat::OneBit, 33, 16},
    {"newblits\\credit1.vst", BitmapFormat::OneBit, 187, 16},
    {"newblits\\presstr.vst", BitmapFormat::OneBit, 176, 37},
    {"newblits\\pressb.vst", BitmapFormat::OneBit, 176, 38},
    {"newblits\\focus.vst", BitmapFormat::OneBit, 180, 17},
    {"newblits\\pressttc.vst", BitmapFormat::OneBit, 176, 37},
    {"newblits\\percent.vst", BitmapFormat::OneBit, 17, 17},
    {"newblits\\waiting.vst", BitmapFormat::OneBit, 160, 37},
    {"newblits\\hiscore.vst", BitmapFormat::OneBit, 153, 17},
    {"sting.vst", BitmapFormat::OneBit, 115, 32},
    {"stealth.vst", BitmapFormat::OneBit, 164, 31},
    {"vega.vst", BitmapFormat::OneBit, 99, 31},
    {"blaize.vst", BitmapFormat::OneBit, 135, 31},
    {"newblits\\egg1.vst", BitmapFormat::TwoBits, 34, 27},
    {"newblits\\egg2.vst", BitmapFormat::TwoBits, 34, 54},
    {"newblits\\egg3.vst", BitmapFormat::TwoBits, 34, 81},
    {"newblits\\egg4.vst", BitmapFormat::TwoBits, 34, 108},
    {"newblits\\egg5.vst", BitmapFormat::TwoBits, 34, 135},
    {"newblits\\egg6.vst", BitmapFormat::TwoBits, 34, 162},
    {"newblits\\egg7.vst", BitmapFormat::TwoBits, 34, 189},
    {"newblits\\egg8.vst", BitmapFormat::TwoBits, 34, 216},
    {"newblits\\egg9.vst", BitmapFormat::TwoBits, 34, 243},
    {"newblits\\egg10.vst", BitmapFormat::TwoBits, 34, 270},
    {"newblits\\egg11.vst", BitmapFormat::TwoBits, 34, 297},
    {"newblits\\egg12.vst", BitmapFormat::TwoBits, 34, 324},
    {"newblits\\egg13.vst", BitmapFormat::TwoBits, 34, 351},
    {"newblits\\egg14.vst", BitmapFormat::TwoBits, 34, 388},
    {"newblits\\egg15.vst", BitmapFormat::TwoBits, 34, 415},
    {"newblits\\egg16.vst", BitmapFormat::TwoBits, 34, 442},
    {"flour1.vst", BitmapFormat::FullColour, 64, 64, Mask::Black},
    {"flour2.vst", BitmapFormat::FullColour, 64, 64, Mask::Black},
    {"flour3.vst", BitmapFormat::FullColour, 64, 64, Mask::Black},
    {"player1.vst", BitmapFormat::FullColour, 96, 48, Mask::Green},
    {"player2.vst", BitmapFormat::FullColour, 96, 48, Mask::Green},
    {"player3.vst", BitmapFormat::FullColour, 96, 48, Mask::Green},
    {"player4.vst", BitmapFormat::FullColour, 96, 48, Mask::Green},
    {"computer.vst", BitmapFormat::FullColour, 96, 48, Mask::Green},
    {"versus.vst", BitmapFormat::FullColour, 48, 32, Mask::Green},
}};
static_assert(kBitmapFiles[Bitmap::Versus].name == "versus.vst", "the table and the enumeration are out of step");

}  // namespace vk7
