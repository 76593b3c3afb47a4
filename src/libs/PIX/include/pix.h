// The graphics library: starts the processor and video cards, and drives their frame cycle.
// Programs include this header alone. Unless noted, a function returns 0 or a negative PIX_ERR_ code.
#pragma once

#include "pix_config.h"
#include "pix_draw.h"
#include "pix_errors.h"
#include "pix_flic.h"
#include "pix_hardware.h"
#include "pix_objects.h"
#include "pix_scene.h"
#include "pix_types.h"

inline constexpr CHAR PIX_VERSION[] = "01.05.65";

INT32 PIX_Open(const CHAR* version);
INT32 PIX_Close();
INT32 PIX_PrintVersion();

// The board monitor, a command line on the operator's screen. Returns when QUIT is typed.
INT32 PIX_RunDebugger();
INT32 PIX_Debugger();

// Channels

inline constexpr UINT32 PIX_CONFIGURED_MODE = 0xFFFFFFFF;
inline constexpr UINT32 PIX_KERNEL_FILES = 1;

// Sets the directory of the kernel files.
INT32 PIX_SetPath(const CHAR* path);

// Programs the channels' video and starts their kernels: from the files, or else from the built-in images.
INT32 PIX_InitChannel(UINT32 channel, UINT32 videoMode, UINT32 source);
INT32 PIX_InitChannel(UINT32 channel, UINT32 videoMode);

// Chooses the channels that drawing and buffer commands reach.
INT32 PIX_SelectChannels(UINT32 channel);

// These three answer for the lowest channel of the mask.
INT32 PIX_GetResolution(UINT32 channel, INT32* width, INT32* height);  // PIX_HIRES, PIX_MIDRES or PIX_LORES
INT32 PIX_GetVideoStandard(UINT32 channel);                            // PIX_PAL or PIX_NTSC
INT32 PIX_GetPixelSize(UINT32 channel);                                // PIX_32 or PIX_16

// Returns the mask of the channels changed, which takes in all that share their video cards.
INT32 PIX_SetPixelSize(UINT32 channel, INT32 size);
INT32 PIX_SetGammaCorrection(UINT32 channel, FLOAT32 value);
INT32 PIX_SetChannelFade(UINT32 channel, FLOAT32 fade);  // 0 black to 1 full, at gamma 2

// Tells card `proc` of the mask's highest channel its share of the scene. All four limits are ratios.
INT32 PIX_SetGeometryLimits(UINT32 channel, UINT32 proc, FLOAT32 gnear, FLOAT32 gfar, FLOAT32 tline, FLOAT32 bline,
                            VBOOL lastcard);

UINT32 PIX_GetChannelStatus(UINT32 channel);  // nonzero while a card is busy
INT32 PIX_GetProcessorStatus();               // the exception number of the first stopped processor, or 0

// The frame cycle: PIX_RenderSwap, the host's own work, then PIX_SyncRender.

inline constexpr INT32 PIX_RENDER_IDLE = 0;
inline constexpr INT32 PIX_RENDER_PENDING = 2;

INT32 PIX_UpdateWithoutRender();
INT32 PIX_Render();
INT32 PIX_RenderSwap();
INT32 PIX_SendRender();  // renders without sending the scene's changes
INT32 PIX_GetRenderStatus();
INT32 PIX_SyncRender();
INT32 PIX_SyncRenderFLIC();

// The target is no handle: the kernels take a texture slot, the model slot of a blit, or a board address.
INT32 PIX_RenderToTexture(UINT32 RW_len, UINT32 RW_hgt, UINT32 Texture_ID);
INT32 PIX_RenderToBitmap(UINT32 RW_len, UINT32 RW_hgt, UINT32 Bitmap_ID);

// Frame buffers of the selected channels

inline constexpr UINT16 PIX_CLEAR_OFF = reg::kernel::ClearNothing;
inline constexpr UINT16 PIX_CLEAR_COLOUR = reg::kernel::ClearToColour;
inline constexpr UINT16 PIX_CLEAR_BACKDROP = reg::kernel::ClearToBackdrop;  // plus the slot

INT32 PIX_SetDrawBuffer(UINT32 buffer);
INT32 PIX_SetDisplayBuffer(UINT32 buffer);
INT32 PIX_SwapBuffers();
INT32 PIX_SwapClearBuffers();
INT32 PIX_SetBufferClearMode(UINT16 mode, const PIXCOL* col);  // null keeps the colour
INT32 PIX_SetDrawBufferOffset(UINT32 channels, UINT16 offsetX, UINT16 offsetY);
INT32 PIX_CopyArea(UINT16 srcx, UINT16 srcy, UINT16 xsize, UINT16 ysize, UINT16 dstx, UINT16 dsty, UINT16 flipType);
