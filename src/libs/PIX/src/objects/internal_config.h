// The library's private bookkeeping of textures: the files loaded, and those still on their way.
#pragma once

#include <list>
#include <string>
#include <string_view>

#include "pc/file.h"
#include "qrctypes.h"

struct PIXTEXTURELIST {
    std::string filename;
    INT32 handle;
};

struct PIXCACHE {
    pc::File fileHandle;  // positioned at the next piece
    INT32 objectHandle;
    UINT32 length;    // of the payload
    UINT32 sent = 0;  // counted from the object's address, which a compaction may change
};

struct PIXINTERNALCONFIG {
    INT32 mappingCount = 0;                 // texture slots taken by model files
    std::list<PIXTEXTURELIST> textureList;  // both lists have the newest first
    std::list<PIXCACHE> cacheList;
    pc::Bytes cacheBuffer;
    UINT32 pixDebug = 0;
};

PIXINTERNALCONFIG* PIXI_GetInternalConfigAddress();

// The file's handle, or -1.
INT32 PIXI_IsTextureInFileList(std::string_view filename);
VOID PIXI_AddTextureToFileList(std::string_view filename, INT32 handle);
INT32 PIXI_RemoveTextureFromFileList(INT32 handle);
VOID PIXI_AddEntryToCache(pc::File fileHandle, INT32 objectHandle, UINT32 length);

VOID PIXI_PrintTextureFileList();
VOID PIXI_PrintCacheList();

namespace pix {

inline PIXINTERNALCONFIG& internal() { return *PIXI_GetInternalConfigAddress(); }

}  // namespace pix
