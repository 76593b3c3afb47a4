// The handle table, by which callers name the objects in board memory.
#pragma once

#include <string>
#include <vector>

#include "objects/heap.h"

namespace pix {

enum class ObjectType : INT32 { None = -1, Model, Texture, Bitmap, Font };

struct Labelled {
    std::string label;
    INT32 value;
};

// What a model's file brought with it.
struct ModelTables {
    std::vector<Labelled> textures;  // handles
    std::vector<Labelled> mappings;  // texture slots
};

}  // namespace pix

struct PIXOBJECT {
    pix::ObjectType type = pix::ObjectType::None;
    UINT32 pixAddress = 0;
    pix::ModelTables data;
};

// The handle freed last, or else a new one.
INT32 PIXI_AllocHandle();
VOID PIXI_FreeHandle(INT32 handle);

namespace pix {

INT32 newHandle(ObjectType type, BoardBlock block);
void fillHandle(INT32 handle, PIXOBJECT object);  // one from PIXI_AllocHandle

// Null, or the address 0 that the kernels draw nothing for, unless the handle names an object of that type.
PIXOBJECT* findObject(INT32 handle, ObjectType type);
UINT32 addressOf(INT32 handle, ObjectType type);

// Frees the block and the handle.
INT32 deleteObject(INT32 handle, ObjectType type);

}  // namespace pix
