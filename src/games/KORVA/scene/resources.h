// The graphics resources that the game loads once at start-up from its text files, and the windows, lights and
// font that the graphics set-up fills. Every module places its pictures by screen_centre.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "games/KORVA/defs/bitmaps.h"
#include "pix.h"

namespace korva {

struct SCREENXY {
    UINT16 x, y;
};

// The resolution of channel 1 plus one, and half of that.
inline SCREENXY screen_size{};
inline SCREENXY screen_centre{};

inline std::array<PIXWINDOW, 2> window_rec{};  // window 1 on channel 1, window 2 on channel 2
inline std::array<PIXLIGHT, 2> light_rec{};    // light 1 stays, light 2 moves
inline PIXFONT game_font{};

inline constexpr int kTextureNumbers = 256;  // 1 to 256 in the file, slots 0 to 255
inline constexpr int kMaxTextureFiles = 64;
inline constexpr int kMaxModelFiles = 255;
inline constexpr int kModelNumbers = 256;
inline constexpr std::size_t kLongestFileName = 79;

struct LOADEDFILE {
    std::string name;
    INT32 handle;
};

inline std::vector<LOADEDFILE> texture_files;
inline std::array<PIXTEXTURE, kTextureNumbers> texture_slots{};
inline std::vector<LOADEDFILE> model_files;
inline std::array<INT32, kModelNumbers> model_by_number{};

// The draw modes of a BITMAPDEF.
inline constexpr UINT16 kDrawColour = PIX_BLIT_COLOUR;  // a one-bit picture in its start colour
inline constexpr UINT16 kDrawPalette = PIX_BLIT_PALETTE;
inline constexpr UINT16 kDrawPlain = 0;

struct BITMAPDEF {
    INT32 handle = -1;
    UINT16 mode = kDrawPlain;
    INT16 srcx = 0, srcy = 0, width = 0, height = 0;
    INT16 masked = 0;
    UINT8 red = 0, green = 0, blue = 0;  // the mask colour
};

inline std::array<BITMAPDEF, kBitmapNumbers> bitmap_table{};

// A texture animated while an object with its model is defined: frames in turn, or a scroll.
struct TEXANIMREC {
    INT32 model = -1;               // a handle
    std::array<INT16, 8> frames{};  // texture slots
    FLOAT32 period = 0, countdown = 0;
    INT16 frame = 0;
    INT16 frameCount = 0;  // 0 or less scrolls
    INT16 target = 0;      // the slot that changes
    QRCVEC velocity{}, origin{};
    INT16 active = 0;
};

inline constexpr int kMaxTexanims = 8;
inline constexpr int kMaxTexanimFrames = 8;
inline std::vector<TEXANIMREC> texanim_recs;  // at most kMaxTexanims

inline constexpr int kMaxLight2Models = 8;
inline std::vector<INT32> light2_models;  // handles lit by light 2

// The loaders. Every fault in a file is fatal, with a message that names the file.
void TEX_load_file(std::string_view name);
void MODEL_load_file(std::string_view name);
void BITMAP_load_file(std::string_view name);
void TEXANIM_load_file(std::string_view name);
void LIGHT2_load_file(std::string_view name);

// The handle of the track, or else the model file, of this name in any case: the last match of its list. Or -1.
INT32 RESOURCE_find_model(std::string_view name);

}  // namespace korva
