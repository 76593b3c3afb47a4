// Every sample and music track by its number, with what it must be or say.
#pragma once

#include <cstdint>
#include <string_view>

#include "games/VK7/defs/figures.h"

namespace vk7 {

// None of the effects loops.
enum class Sound : std::int32_t {
    WyvornCry = 1,
    WingBeat = 5,
    RightStep = 6,
    LeftStep = 7,
    Heartbeat = 8,  // under 0.4 s: it comes up to 140 times a minute
    Fall = 9,       // a second down the tunnel
    Beacon = 10,    // a pit's pulse, once a second
    MaleCry1 = 11,
    MaleCry2 = 12,
    MaleCry3 = 13,
    MaleCry4 = 14,
    MaleCry5 = 15,
    FemaleCry1 = 16,
    FemaleCry2 = 17,
    FemaleCry3 = 18,
    Impact1 = 19,
    Impact2 = 20,
    Shot = 21,
    TitleSwell = 23,  // the five seconds before the title lands
    TitleLands = 24,
    SubtitleLands = 25,
    CardLands = 26,
    TitleCall = 27,  // a voice: "Wyvorn Rumble Two. The Nest Raid."
    PowerShot = 32,
    ScoreTick = 33,  // short: restarted for as long as the score counts up
    Closing = 34,    // a door or a target's cage, about a second
    Opening = 35,
    Thunder = 36,
    GoldenEggBounce = 37,
    EggDropped = 38,
    EggTaken = 39,
    EggDelivered = 40,
    CharactersAppear = 41,
    GoldenEggTaken = 48,
    TenSecondsLeft = 49,
    GameOver = 51,  // under 2 s: the ranking is announced then
};
inline constexpr int kMaleCries = 5;
inline constexpr int kFemaleCries = 3;
inline constexpr int kImpacts = 2;

// A line is dropped while the one before it still plays, so a time given here is the longest that it may last.
enum class Speech : std::int32_t {
    // The guide's lesson.
    Welcome = 52,             // 6 s: "Welcome. I am your guide. Turn your head to look around."
    FindMeLeft = 53,          // 3 s: "Now I am on your left. Find me."
    FoundMe = 55,             // 2 s: "There you are."
    FindMeBehind = 56,        // 3 s: "Now I am behind you."
    TurnAround = 57,          // 2 s: "Turn around."; also heard by a player who walks into a wall
    FoundMeAgain = 58,        // 2 s: "Well done."
    AimAtMe = 59,             // 3 s: "Put your sight on me."
    PullTheTrigger = 60,      // 2 s: "Now pull the trigger."
    Missed = 61,              // 2 s: "Missed. Watch your sight."
    GoodShot = 62,            // 3 s: "Ouch! Good shot."
    WalkToTheNest = 64,       // 3 s: "Now walk over to the nest."
    TurnLeft = 67,            // 2 s
    TurnRight = 68,           // 2 s
    BehindYou = 69,           // 2 s: "It is behind you."
    LetMeHelp = 70,           // 2 s: "Let me help you."
    YouHaveAnEgg = 71,        // 2 s
    CarryItToTheCentre = 72,  // 3 s
    ThatScores = 75,          // 3 s: "Every egg you bring home scores."
    LessonOver = 76,          // 5 s: "You are ready. Take only eggs of your own colour."

    // Prompts in play.
    Sprinting = 63,          // "Sprint!"
    GetMoving = 77,          // "Get moving. Head for a nest."
    HoldTheWalkButton = 78,  // "Hold the top button to walk."
    UseYourGun = 79,         // "Pull the trigger to fire."
    ShootYourOpponent = 80,  // "Shoot your opponent to stop the raid."
    TakeItHome = 82,         // "Take the egg to the centre."
    FetchAnother = 83,       // "Well done. Fetch another."
    NoEggsHere = 84,         // "No eggs of your colour here."
    GoldenEgg = 87,          // "The golden egg!"
    WyvornOverhead = 88,     // "Look out. The wyvorn!"
    TargetOpen = 90,         // "The cage is open. Grab the egg."
    Falling = 92,            // "Down you go!"
    KnockedOut = 93,         // "You are knocked out."
    KnockedHimOut = 94,
    KnockedHerOut = 95,
    TrySprinting = 99,   // "Press the top button twice to sprint."
    OpponentNear = 102,  // "You have company."
    HeDroppedIt1 = 104,
    HeDroppedIt2 = 105,
    SheDroppedIt1 = 106,
    SheDroppedIt2 = 107,
    OpponentHasAnEgg = 108,
    GotHim = 109,
    GotHer = 110,
    YouAreHit = 111,
    LostYourEgg1 = 112,
    LostYourEgg2 = 113,
    KeepThemComing = 117,  // after a delivery; the hearer may be leading or trailing
    PowerGun = 118,        // "You have the power gun."

    // The end of a game.
    FirstPlace = 122,  // "You win!"
    SecondPlace = 123,
    ThirdPlace = 124,
    FourthPlace = 125,
    EnterYourInitials = 127,  // "A high score! Point and fire to enter your initials."
};

// Effects and speech share one range of sample numbers.
inline constexpr int kSoundNumbers = 256;
constexpr Sound asSound(Speech line) { return static_cast<Sound>(line); }

// The lines of the volumes file, in order.
enum class Volume {
    Step,
    Heart,
    HitPlayer,
    HitObject,
    UnusedFall,
    Instructions,
    Select,
    Ttd,
    Effects,
    Wyvorn,
    Bullet,
    Hungry,
    Come,
    Fall,
    Beacon,
    Announcement,
};
inline constexpr int kVolumeCount = 16;
inline constexpr games::EnumArray<Volume, std::string_view, kVolumeCount> kVolumeNames{
    "STEPVOL", "HEARTVOL", "HITPLAYERVOL", "HITOBJECTVOL", "FALLVOL", "INSTRVOL",  "SELECTVOL", "TTDVOL",
    "SFXVOL",  "WYVVOL",   "BULLVOL",      "HUNGRYVOL",    "COMEVOL", "TUNNELVOL", "BEACONVOL", "ANNOUNCEVOL"};

// A track plays once. The numbers left out (2, 5 and 6) are on the disc but never asked for.
enum class Music : std::int32_t {
    None = -4,
    GameDefault = 0,      // play, for a seat that chose no character
    Game = 1,             // play: at least 180 s
    Demo = 3,             // 36 s
    HiScores = 4,         // 45 s
    Ready = 7,            // 31 s, spoken: fit the headset, stand up straight, pull the trigger
    ChooseCharacter = 8,  // 20 s, spoken: pull the trigger when your character is nearest
    Stealth = 9,          // each character's theme: 6 s
    Blaize = 10,
    Vega = 11,
    Sting = 12,
    ChooseDifficulty = 13,  // 20 s, spoken: pull the trigger when the sign you want is nearest
    Beginner = 14,          // 5 s, spoken
    Advanced = 15,          // 17 s, spoken: sprinting, pits, cages; trigger to start, top button for the lesson
    LessonGun = 16,         // 9 s, spoken: the gun follows your hand, and the sight shows its aim
    LessonBullet = 17,      // 4 s, spoken: it is loaded
    LessonWalk = 18,        // 10 s, spoken: the nest, and the top button that walks
    BeginnerIntro = 19,     // 30 s, spoken: the rules; the trigger starts the game
    AdvancedIntro = 20,     // 25 s, likewise
};
inline constexpr int kDiscTracks = 23;
inline constexpr std::string_view kDiscCode = "wyvorn";

constexpr int trackOf(Music music) { return games::numberOf(music) + 3; }

inline constexpr games::EnumArray<Character, Music, kPlayableCharacters> kCharacterThemes{Music::Sting, Music::Stealth,
                                                                                          Music::Vega, Music::Blaize};

}  // namespace vk7
