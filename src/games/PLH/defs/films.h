// The films of the attract cycle in the order they play: the game plays them, and the generator of the pictures
// makes each file long enough for every showing.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "games/PLH/defs/sounds.h"

namespace plh {

// The disc's tracks that attract plays besides the films' own.
inline constexpr int kAttractTitleTrack = 6;     // under the title page, and the first film
inline constexpr int kAttractDemoTrack = 0;      // under the high scores and the demonstration level
inline constexpr int kAttractClosingTrack = 10;  // as the last film ends

struct FilmShowing {
    const char* file;
    float seconds;   // how long attract shows it
    int frameLimit;  // the renderer stops advancing after this many frames; 0 plays on
    int track;       // the logical CD track that goes with it; 0 none
};

inline constexpr std::array<FilmShowing, 8> kAttractFilms{{
    {"fli\\intro1.fli", 2.0f, 30, kAttractTitleTrack},
    {"fli\\intro2.fli", 8.0f, 80, 0},
    {"fli\\cdo4.fli", 5.7f, 58, 7},
    {"fli\\orvelpan.fli", 2.0f, 55, 0},
    {"fli\\cd05.fli", 5.0f, 0, 8},
    {"fli\\backview.fli", 11.4f, 0, 9},
    {"fli\\orvelpan.fli", 1.4f, 0, 0},
    {"fli\\cd06.fli", 1.9f, 0, 31},
}};
// The last film stays open while the closing track plays.
inline constexpr float kClosingSeconds = kTrackLength[kAttractClosingTrack];

// Where a film's frames are shown in the headset's 351 x 247, and the size that centres them there.
inline constexpr int kFilmX = 16, kFilmY = 24;
inline constexpr int kFilmWidth = 319, kFilmHeight = 199;

// A film is shown a frame at each render, and so at most a frame a field of the fastest video.
inline constexpr int kMostFramesPerSecond = 60;

constexpr int FramesIn(double seconds) {
    const double frames = seconds * kMostFramesPerSecond;
    const int whole = static_cast<int>(frames);
    return whole < frames ? whole + 1 : whole;
}

// The track that goes with a film's first showing that has one; 0 none.
constexpr int TrackOf(std::string_view file) {
    for (const FilmShowing& film : kAttractFilms)
        if (file == film.file && film.track != 0) return film.track;
    return 0;
}

// The most frames of `file` that one of its showings can show: its limit, or as many as its time allows.
constexpr int MostFramesShown(std::string_view file) {
    int most = 0;
    for (std::size_t i = 0; i < kAttractFilms.size(); ++i) {
        const FilmShowing& film = kAttractFilms[i];
        if (file != film.file) continue;
        const double seconds = film.seconds + (i + 1 == kAttractFilms.size() ? kClosingSeconds : 0.0);
        most = std::max(most, film.frameLimit != 0 ? film.frameLimit : FramesIn(seconds));
    }
    return most;
}

}  // namespace plh
