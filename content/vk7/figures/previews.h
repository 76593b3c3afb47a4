// Contact sheets of whole figures, which the files of single parts say little about.
#pragma once

#include "content/kit/rig/rig.h"
#include "games/VK7/defs/animations.h"

namespace figures {

void previewCast(kit::Output& out);
void previewAnimation(kit::Output& out, const vk7::AnimationFile& file, const kit::Rig& rig, const kit::Clip& clip);

}  // namespace figures
