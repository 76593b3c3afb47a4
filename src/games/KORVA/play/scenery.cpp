// The scenery that hangs on a section comes onto the boards with it, one object for each placement, kept in the
// game's list while some channel shows it.
#include "games/KORVA/play/track_display.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

SCENEOBJ* findIn(SceneList& list, INT32 section) {
    for (SCENEOBJ* object = list.get(); object; object = object->next.get())
        if (object->section == section) return object;
    return nullptr;
}

// Unlinks and frees the object of that section.
void drop(SceneList& list, const SCENEOBJ* gone) {
    for (SceneList* link = &list; *link; link = &(*link)->next) {
        if (link->get() == gone) {
            *link = std::move((*link)->next);
            return;
        }
    }
}

void showOnChannels(GAMEOBJ& object, int channels) {
    for (int channel = 0; channel < 2; ++channel)
        if (channels & (1 << channel)) OBJ_show(&object, channel);
}

}  // namespace

void SCENE_show(const WORLDNODE& node, SceneList& list, INT16 stage, int channels) {
    for (const SCENEENTRY& placement : node.scenery) {
        if (!placement.add) continue;
        if (SCENEOBJ* shown = findIn(list, placement.section)) {
            showOnChannels(shown->obj, channels);
            continue;
        }
        auto object = std::make_unique<SCENEOBJ>();
        PIX_InitModel(&object->obj.model);
        if (OBJ_define_track(&object->obj, placement.model) != 0) continue;
        object->section = placement.section;
        object->stage = stage;
        object->obj.model.priority = placement.priority;
        games::MAT_from_euler4(object->obj.model.mat.m, placement.angles[0], placement.angles[1], placement.angles[2]);
        object->obj.model.mat.setRow(QRCMAT::Position, placement.position);
        OBJ_set_model(&object->obj, kSendAll);
        showOnChannels(object->obj, channels);
        object->next = std::move(list);
        list = std::move(object);
    }
}

void SCENE_hide(const WORLDNODE& node, SceneList& list, int channels) {
    for (const SCENEENTRY& placement : node.scenery) {
        SCENEOBJ* object = findIn(list, placement.section);
        if (!object || !object->obj.defined) continue;
        GAMEOBJ& obj = object->obj;
        if (channels == 0) MSG_print("\tERROR! Removing from BOTH");
        if (channels == kFirstChannel || channels == kSecondChannel) {
            const int channel = channels == kFirstChannel ? 0 : 1;
            OBJ_hide(&obj, channel);
            if (obj.shown[1 - channel]) continue;
        }
        OBJ_free(&obj);
        drop(list, object);
    }
}

}  // namespace korva
