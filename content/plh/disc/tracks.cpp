#include "content/plh/disc/tracks.h"

#include <algorithm>
#include <iterator>

#include "games/PLH/defs/films.h"
#include "games/PLH/defs/sounds.h"

namespace disc {
namespace {

using enum voices::Who;

constexpr double kForeground = 0.13;
// The level tunes: the announcer speaks over them from the sound cards, and must stand clear of them in a headset.
constexpr double kBehindPlay = 0.045;
constexpr double kBed = 0.06;  // under the host and the briefings

// Each sting of scores/stings.txt has a bar of 3 s to itself; the cues of scores/cues.txt start where their bars do.
constexpr double kStingBar = 3;
constexpr double stingAt(int slot) { return slot * kStingBar; }
enum Sting { LevelSting = 0, SpareLevels = 7, Winner = 10, Champion, TimeUp, Title, Name, Spare };
enum Cue {
    Superb = 0,
    Good = 8,
    Fair = 16,
    Poor = 24,
    Bad = 32,
    Van = 38,
    Vault = 46,
    Corridor = 54,
    Curtain = 70,
    Cheer = 82
};

constexpr const char* kLevelNames[] = {"one", "two", "three", "four", "five", "six", "seven"};

Track levelStart(int level) {
    return {plh::levelStartTrack(level),
            "level" + std::to_string(level),
            "stings",
            stingAt(LevelSting + level - 1),
            {{0.25, Announcer, std::string("Level ") + kLevelNames[level - 1] + "!"}}};
}

Track sting(int number, const char* name, int slot) { return {number, name, "stings", stingAt(slot)}; }

Track cue(int number, const char* name, double from, std::vector<Line> lines = {}) {
    return {number, name, "cues", from, std::move(lines)};
}

Track host(int number, const char* name, double from, std::vector<Line> lines) {
    return {number, name, "bed", from, std::move(lines)};
}

Track briefing(int number, const char* name, std::vector<Line> lines) {
    return {number, name, "brief", 0, std::move(lines)};
}

Track presented(int number, const char* name, const char* who) {
    return {number, name, "stings", stingAt(Name), {{0.35, Host, who}}};
}

Track levelWinner(int number, const char* name, const char* who) {
    return {number, name, "stings", stingAt(Winner), {{0.2, Announcer, std::string(who) + " takes the level!"}}};
}

Track nightWinner(int number, const char* name, const char* who) {
    return {number, name, "stings", stingAt(Champion), {{0.15, Announcer, std::string(who) + " wins the night!"}}};
}

// Attract's title, films and demonstration, the select music, and the levels' long tunes.
std::vector<Track> music() {
    return {
        {plh::kAttractDemoTrack, "casing", "casing"},
        {plh::TuneLobby, "lobby", "lobby"},
        {plh::TuneVaults, "vaults", "vaults"},
        {plh::TuneOffices, "offices", "offices"},
        {plh::TuneDucts, "ducts", "ducts"},
        {plh::kAttractTitleTrack, "title", "theme"},
        cue(plh::TrackOf("fli\\cdo4.fli"), "van", Van),
        cue(plh::TrackOf("fli\\cd05.fli"), "vault", Vault),
        cue(plh::TrackOf("fli\\backview.fli"), "corridor", Corridor),
        cue(plh::kAttractClosingTrack, "curtain", Curtain),
        {27, "lineup", "gangway"},
    };
}

// Orvel, welcoming the crew, letting them choose, and teaching beginners to aim, fire and walk.
std::vector<Track> startRoom() {
    return {
        host(plh::HostWelcome, "welcome", 0,
             {{0.8, Host, "Good evening, and welcome to Pelican Heist!"},
              {5.0, Host, "I'm Orvel, and tonight, this bank is all yours."},
              {11.0, Host, "When the whole crew is here, we begin."},
              {20.0, Host, "Pull the trigger, and tell me you're ready!"},
              {31.0, Host, "Come on, don't keep the others waiting!"}}),
        host(plh::HostChoose, "choose", 8,
             {{0.6, Host, "Now, choose your crook for tonight."},
              {4.5, Host, "Point your gun at one, and pull the trigger."}}),
        presented(plh::PresentedClaudia, "claudia", "Claudia!"),
        presented(plh::PresentedEddy, "eddy", "Eddy!"),
        presented(plh::PresentedHoagie, "hoagie", "Hoagie!"),
        presented(plh::PresentedJim, "jim", "Jim!"),
        host(plh::HostBlueTargets, "blue", 16, {{0.3, Host, "Your targets are the blue ones."}}),
        host(plh::HostGreenTargets, "green", 20, {{0.3, Host, "Your targets are the green ones."}}),
        host(plh::HostRedTargets, "red", 24, {{0.3, Host, "Your targets are the red ones."}}),
        host(plh::HostYellowTargets, "yellow", 28, {{0.3, Host, "Your targets are the yellow ones."}}),
        host(plh::HostPractice, "practice", 0, {{0.4, Host, "Beginners! Let's have a little practice."}}),
        host(plh::HostFindMe, "findme", 4,
             {{0.4, Host, "Look around for me. Turn your head until you see me,"},
              {4.6, Host, "then point your gun at me."}}),
        host(plh::HostOverHere, "overhere", 12, {{0.3, Host, "Over here! Point your gun at me."}}),
        host(plh::HostWalk, "walk", 16,
             {{0.4, Host, "Now for a little walk."},
              {3.0, Host, "Hold the top button on your joystick, and you walk where you look."}}),
        host(plh::HostGoodLuck, "goodluck", 24,
             {{0.4, Host, "That's you tonight. Shoot the targets of your colour,"},
              {4.6, Host, "then find the final target, and beat the clock."},
              {8.9, Host, "Good luck!"}}),
        host(plh::HostNotShy, "notshy", 0,
             {{0.4, Host, "Don't be shy! Hold down the top button,"}, {4.4, Host, "and walk towards me."}}),
        host(plh::HostSigns, "signs", 0,
             {{0.5, Host, "Now then. First time in a bank at night?"},
              {4.2, Host, "Shoot the beginner sign, and I'll show you the ropes."},
              {8.6, Host, "Old hands, shoot advanced!"}}),
    };
}

// What the announcer says as a level starts and when its clock runs out, with the band's stings.
std::vector<Track> levelStarts() {
    return {
        {plh::TrackTimeUp, "timeup", "stings", stingAt(TimeUp), {{0.1, Announcer, "Time's up!"}}},
        {plh::TrackOf("fli\\cd06.fli"), "shout", "stings", stingAt(Title), {{0.2, Announcer, "Pelican Heist!"}}},
        levelStart(1),
        levelStart(2),
        levelStart(3),
        levelStart(4),
        levelStart(5),
        levelStart(6),
        levelStart(7),
        sting(39, "sting8", SpareLevels),
        sting(40, "sting9", SpareLevels + 1),
        sting(41, "sting10", SpareLevels + 2),
        briefing(plh::BriefingStrongroomWing, "brief5", {{0.3, Announcer, "The strongroom wing. Go!"}}),
        briefing(plh::BriefingDepositClosets, "brief2", {{0.3, Announcer, "The deposit closets. Follow the arrows!"}}),
        briefing(plh::BriefingCountingHouse, "brief4",
                 {{0.3, Announcer, "The counting house. The vaults are under the long corridor."}}),
        briefing(plh::BriefingBackOffices, "brief1",
                 {{0.3, Announcer, "The back offices. Everyone has a colour."},
                  {3.4, Announcer, "Shoot your own targets, then the final one."},
                  {6.3, Announcer, "Shoot your rivals to slow them down!"}}),
        briefing(plh::BriefingCornerVaults, "brief3",
                 {{0.3, Announcer, "The corner vaults. A strongroom in every corner,"},
                  {4.0, Announcer, "and the guards are awake."},
                  {6.6, Announcer, "Take the ducts across the atrium."},
                  {9.6, Announcer, "Watch out for the cameras, and stay out of the lasers."},
                  {14.4, Announcer, "Go, go, go!"}}),
    };
}

// The winners, the comments on a score, and the game's end.
std::vector<Track> levelEnds() {
    return {
        cue(12, "cheer1", Cheer),
        sting(13, "spare", Spare),
        cue(14, "cheer2", Cheer),
        cue(plh::CommentSuperb, "superb", Superb, {{0.4, Announcer, "Outstanding! You cleaned the place out!"}}),
        cue(plh::CommentPoor, "poor", Poor,
            {{0.4, Announcer, "A poor haul, crew. You'll have to do better than that."}}),
        cue(plh::CommentGood, "good", Good, {{0.4, Announcer, "A nice haul. The boss is happy."}}),
        cue(plh::CommentBad, "bad", Bad, {{0.4, Announcer, "Is that all? My grandmother steals more than that!"}}),
        cue(plh::CommentFair, "fair", Fair, {{0.4, Announcer, "Not bad. That pays for the getaway van."}}),
        levelWinner(plh::LevelWinnerHoagie, "hoagiel", "Hoagie"),
        levelWinner(plh::LevelWinnerClaudia, "claudial", "Claudia"),
        levelWinner(plh::LevelWinnerJim, "jiml", "Jim"),
        levelWinner(plh::LevelWinnerEddy, "eddyl", "Eddy"),
        nightWinner(plh::NightWinnerHoagie, "hoagien", "Hoagie"),
        nightWinner(plh::NightWinnerJim, "jimn", "Jim"),
        nightWinner(plh::NightWinnerEddy, "eddyn", "Eddy"),
        nightWinner(plh::NightWinnerClaudia, "claudian", "Claudia"),
        cue(plh::TrackFarewell, "seeyou", Cheer, {{0.2, Announcer, "Thanks for playing. See you on the next job!"}}),
        cue(plh::TrackHeistDone, "heist", Superb, {{0.3, Announcer, "That's the heist! Let's count the loot."}}),
        cue(plh::TrackLevelCleared, "cleared", Cheer, {{0.2, Announcer, "Level cleared! Nice work."}}),
        cue(63, "encore", Curtain),
    };
}

}  // namespace

std::vector<Piece> pieces() {
    return {
        {"lobby", kBehindPlay, true},   {"vaults", kBehindPlay, true}, {"offices", kBehindPlay, true},
        {"ducts", kBehindPlay, true},   {"casing", kForeground, true}, {"gangway", kForeground, true},
        {"theme", kForeground, false},  {"bed", kBed, true},           {"brief", kBed, true},
        {"stings", kForeground, false}, {"cues", kForeground, false},
    };
}

// The game asks for tracks 12 to 14, 27, 39 to 41 and 63 nowhere; they hold the band's spare cues and stings.
std::vector<Track> audioTracks() {
    std::vector<Track> tracks;
    for (std::vector<Track> family : {music(), startRoom(), levelStarts(), levelEnds()})
        std::ranges::move(family, std::back_inserter(tracks));
    std::ranges::sort(tracks, {}, &Track::number);
    return tracks;
}

}  // namespace disc
