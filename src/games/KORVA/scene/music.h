// The game's music from the seats' CD drives: the pod's first game plays on drive 1, its second on drive 2, each
// from the list of the experience's audio tracks on its disc.
#pragma once

namespace korva {

// The game's tracks, by the number that CDMUSIC_play takes.
enum class Music {
    Play = 1,
    Attract = 2,  // the title and the flic clips
    Initials = 3,
    HiScores = 4,
    Waiting = 5,
    FirstTutorialLine = 6,  // to 11, and 14
    TutorialLastLine = 14,
    Tutorial = 15,
};

void CDMUSIC_get_tracks();           // once, when the CD library has opened
void CDMUSIC_forget_second_drive();  // for a pod of one game
void CDMUSIC_play(int game, Music track);
void CDMUSIC_pause(int game);

}  // namespace korva
