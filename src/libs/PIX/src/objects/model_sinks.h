// The two places that a model's blocks can go.
#pragma once

#include <memory>
#include <string>

#include "pc/bytes.h"
#include "qrctypes.h"

namespace pix {

class ModelSink {
public:
    virtual ~ModelSink() = default;

    virtual INT32 start() = 0;
    virtual INT32 startBlock(UINT32 type, UINT32 size) = 0;
    virtual INT32 write(pc::ByteSpan data) = 0;
    virtual INT32 finishBlock() = 0;
    virtual INT32 finish() = 0;
    virtual void abandon() = 0;
};

std::unique_ptr<ModelSink> makeBoardSink(std::string textureDirectory);
std::unique_ptr<ModelSink> makeFileSink(std::string fileName);

}  // namespace pix
