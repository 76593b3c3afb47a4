// The 3D scene. A channel shows windows, a window shows views, a view lists model slots; models are
// coloured by lights, textures, materials and pens. Changes reach the boards at the next render.
// A slot number beyond its table is refused with PIX_ERR_ARGUMENT.
#pragma once

#include "matrix.h"
#include "pix_types.h"
#include "registers/kernel.h"

inline constexpr UINT32 PIX_MAX_WINDOWS = reg::kernel::kWindows;
inline constexpr UINT32 PIX_MAX_VIEWS = reg::kernel::kViews;
inline constexpr UINT32 PIX_MAX_LIGHTS = reg::kernel::kLights;
inline constexpr UINT32 PIX_MAX_MODELS = reg::kernel::kModels;
inline constexpr UINT32 PIX_MAX_LOCAL_PENS = reg::kernel::kLocalPens;
inline constexpr UINT32 PIX_MAX_GLOBAL_PENS = reg::kernel::kGlobalPens;
inline constexpr UINT32 PIX_MAX_TEXTURES = reg::kernel::kTextures;
inline constexpr UINT32 PIX_MAX_MATERIALS = reg::kernel::kMaterials;

// Windows

inline constexpr UINT32 PIX_WINDOW_EXTENT = 0x1;  // the rectangle and its centre
inline constexpr UINT32 PIX_WINDOW_FOV = 0x2;
inline constexpr UINT32 PIX_WINDOW_CLIP = 0x4;
inline constexpr UINT32 PIX_WINDOW_VIEWS = 0x8;

struct PIXWINDOW {
    UINT16 minX, maxX, minY, maxY;  // pixels, inclusive
    UINT16 centerX, centerY;
    FLOAT32 fov;      // horizontal, in degrees
    FLOAT32 scrDist;  // not read: it follows from the field of view
    FLOAT32 nearClip, farClip, texfarClip;
    UINT32 views;
    UINT32 flags;
    UINT32 update;
};

inline constexpr UINT32 PIX_OFF = 0;
inline constexpr UINT32 PIX_ON = 1;

INT32 PIX_SetWindow(UINT32 windowMask, PIXWINDOW* data);
INT32 PIX_SwitchWindow(UINT32 channel, UINT32 windowMask, UINT32 flag);

// Views

inline constexpr UINT32 PIX_VIEW_ROTATION = 0x1;
inline constexpr UINT32 PIX_VIEW_POSITION = 0x2;
inline constexpr UINT32 PIX_VIEW_MATRIX = PIX_VIEW_ROTATION | PIX_VIEW_POSITION;
inline constexpr UINT32 PIX_VIEW_MODEL_LIST = 0x4;

struct PIXVIEW {
    QRCMAT mat;                             // the camera's pose: rows right, forward, up, eye
    UINT32 modelList[PIX_MAX_MODELS / 32];  // not read: see PIX_AddModelToView
    UINT32 flags;
    UINT32 update;
};

INT32 PIX_SetView(UINT32 viewMask, PIXVIEW* data);
INT32 PIX_AddModelToView(UINT32 modelIndex, UINT32 viewMask);
INT32 PIX_RemoveModelFromView(UINT32 modelIndex, UINT32 viewMask);

// Lights

inline constexpr UINT32 PIX_LIGHT_AMBIENT = 0x1;
inline constexpr UINT32 PIX_LIGHT_DIRECTIONAL = 0x2;

// The boards take only the two intensities and the direction.
struct PIXLIGHT {
    FLOAT32 ambInt;
    UINT32 ambCol;
    FLOAT32 dirInt;
    UINT32 dirCol;
    QRCVEC dirVec;  // towards the light; its length scales dirInt
    FLOAT32 pointInt;
    UINT32 pointCol;
    QRCVEC pointPos;
    UINT32 flags;
    UINT32 update;
};

INT32 PIX_SetLightSource(UINT32 lightMask, PIXLIGHT* data);

// These three go to the selected channels at once.
INT32 PIX_SetDepthCue(FLOAT32 depth);
INT32 PIX_DisableDepthCue();
INT32 PIX_SetTextureClipAngle(FLOAT32 angle);

// Models

// A model id is a model's handle under a byte of flags, or one of the first three values.
inline constexpr INT32 PIX_NO_MODEL = -1;
inline constexpr INT32 PIX_ID_SCREEN_BLIT = reg::kernel::ScreenBlit;  // the PIXBITMAP in `data`, on the screen
inline constexpr INT32 PIX_ID_WORLD_BLIT = reg::kernel::WorldBlit;    // the same, at the model's position
inline constexpr INT32 PIX_ID_BACKDROP = reg::kernel::Backdrop;       // flag: stays centred on the eye
inline constexpr INT32 PIX_ID_HANDLE_MASK = reg::kernel::kIdAddressBits;

inline constexpr UINT32 PIX_MODEL_ID = 0x01;
inline constexpr UINT32 PIX_MODEL_ROTATION = 0x02;
inline constexpr UINT32 PIX_MODEL_POSITION = 0x04;
inline constexpr UINT32 PIX_MODEL_MATRIX = PIX_MODEL_ROTATION | PIX_MODEL_POSITION;
inline constexpr UINT32 PIX_MODEL_PENS = 0x08;
inline constexpr UINT32 PIX_MODEL_OTHER = 0x10;  // mask, priority, fade and lights
inline constexpr UINT32 PIX_MODEL_SCALE = 0x20;
inline constexpr UINT32 PIX_MODEL_DATA = 0x40;
inline constexpr UINT32 PIX_MODEL_ALL = 0x7F;

// In the `flags` of a pen.
inline constexpr UINT8 PIX_PEN_TRANSLUCENT = reg::kernel::kColourSeeThrough >> 24;

struct PIXBITMAP;

struct PIXMODEL {
    INT32 id;
    QRCMAT mat;
    QRCVEC scale;    // applied before `mat`
    UINT32 mask;     // bit n hides part n of a model of several parts
    INT32 priority;  // higher draws in front
    UINT32 fade;
    UINT32 lights;  // 0 is full brightness
    PIXCOL pen[PIX_MAX_LOCAL_PENS];
    PIXBITMAP* data;  // of a blit; the library keeps a copy
    UINT32 flags;
    UINT32 update;
};

INT32 PIX_InitModel(PIXMODEL* data);
INT32 PIX_SetModel(UINT32 modelIndex, PIXMODEL* data);

// These two go to the selected channels at once, and last until the slot's field is next set.
INT32 PIX_ModifyModelPriority(UINT32 model, INT32 priority);
INT32 PIX_ModifyModelID(UINT32 model, INT32 id);

// Textures

// A texture's `type` is the plane that it is projected on, with any of the two options.
inline constexpr UINT32 PIX_TEXTURE_XY = reg::kernel::WrapXY;
inline constexpr UINT32 PIX_TEXTURE_XZ = reg::kernel::WrapXZ;
inline constexpr UINT32 PIX_TEXTURE_YZ = reg::kernel::WrapYZ;
inline constexpr UINT32 PIX_TEXTURE_KIND_MASK = 0xF0000;
inline constexpr UINT32 PIX_TEXTURE_MASKED = reg::kernel::TextureMasked;
inline constexpr UINT32 PIX_TEXTURE_SHADED = reg::kernel::TextureShaded;

inline constexpr UINT32 PIX_TEXTURE_TYPE = 0x01;
inline constexpr UINT32 PIX_TEXTURE_MAP = 0x02;
inline constexpr UINT32 PIX_TEXTURE_POS = 0x04;
inline constexpr UINT32 PIX_TEXTURE_SCALE = 0x08;
inline constexpr UINT32 PIX_TEXTURE_RANGE = 0x10;
inline constexpr UINT32 PIX_TEXTURE_MASK_COLOUR = 0x20;
inline constexpr UINT32 PIX_TEXTURE_TINT = 0x40;  // with the mask colour

struct PIXTEXTURE {
    UINT32 type;
    INT32 map;         // a texture's handle
    FLOAT32 pos[3];    // of the image's top left corner, in model space
    FLOAT32 scale[2];  // texels a unit
    FLOAT32 range;
    UINT32 flags;
    PIXCOL maskcolor;
    UINT8 tintvalue;
    UINT32 pixaddr;
    UINT32 update;
};

INT32 PIX_SetTexture(UINT32 textureIndex, PIXTEXTURE* data);
INT32 PIX_GetTexture(UINT32 textureIndex, PIXTEXTURE* structure);

// Fills a texture's image with fresh noise, at once.
inline constexpr UINT32 PIX_NOISE_PLAIN = 1;
INT32 PIX_GenerateNoiseTexture(UINT32 type, INT32 handle, UINT16 width, UINT16 height);

// Materials and pens

inline constexpr UINT32 PIX_MATERIAL_TRANSLUCENT = 1;  // a `type`
inline constexpr UINT8 PIX_MATERIAL_INVERTED =
    PIX_PEN_TRANSLUCENT;  // in the colour's `flags`: transparency 0 is opaque

inline constexpr UINT32 PIX_MATERIAL_TYPE = 0x1;
inline constexpr UINT32 PIX_MATERIAL_TRANSPARENCY = 0x2;
inline constexpr UINT32 PIX_MATERIAL_COLOUR = 0x4;
inline constexpr UINT32 PIX_MATERIAL_TEXTURE = 0x8;

struct PIXMATERIAL {
    UINT32 type;
    UINT16 transparency;  // 0 invisible to 255 opaque
    UINT16 temp;
    PIXCOL color;
    UINT32 texture;  // a texture slot, or 0 for the plain colour
    UINT32 update;
};

INT32 PIX_SetMaterial(UINT32 materialIndex, PIXMATERIAL* data);
INT32 PIX_SetGlobalPen(UINT32 penIndex, const PIXCOL* col);
