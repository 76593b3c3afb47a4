#include "games/KORVA/play/track_display.h"

#include "games/KORVA/core/options.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

constexpr UINT32 kPlaced = PIX_MODEL_MATRIX | PIX_MODEL_OTHER;  // the rotation, the position and the priority

bool isShownOn(const GAMEOBJ& object, int channel) { return object.shown[channel] != 0; }

// Shows the object on each channel of the flags where it is not yet shown; true when it was shown anywhere.
bool showOn(GAMEOBJ& object, int channels) {
    bool shown = false;
    for (int channel = 0; channel < 2; ++channel) {
        if ((channels & (1 << channel)) == 0 || isShownOn(object, channel)) continue;
        OBJ_show(&object, channel);
        shown = true;
    }
    return shown;
}

// Off the channels of the flags; freed once no channel shows it.
void hideOn(GAMEOBJ& object, int channels) {
    if (channels == kBothChannels) return OBJ_free(&object);
    const int channel = channels == kFirstChannel ? 0 : 1;
    OBJ_hide(&object, channel);
    if (!isShownOn(object, 1 - channel)) OBJ_free(&object);
}

// A section that gets no model slot stays off the boards, placed for the next try.
bool showSection(WORLDNODE& p, INT8 stage, int channels) {
    bool shown = false;
    if (p.obj.defined) {
        shown = showOn(p.obj, channels);
    } else if (OBJ_define_track(&p.obj, p.obj.model.id) == 0) {
        p.obj.model.mat.setRow(QRCMAT::Position, p.position);
        p.obj.model.priority = p.priority;
        OBJ_set_model(&p.obj, kPlaced);
        showOn(p.obj, channels);
        shown = true;
    }
    p.obj.model.mat.setRow(QRCMAT::Position, p.position);
    p.obj.model.priority = p.priority;
    if (shown && !p.scenery.empty()) SCENE_show(p, currentSceneList(), stage, channels);
    return shown;
}

void hideSection(WORLDNODE& p, int channels) {
    if (!p.obj.defined) return;
    hideOn(p.obj, channels);
    if (!p.scenery.empty()) SCENE_hide(p, currentSceneList(), channels);
}

using Links = std::array<WORLDNODE*, kAimPaths>;

WORLDNODE* showWalk(WORLDNODE* p, INT16 n, INT8 stage, int channels, Links WORLDNODE::*links) {
    while (p && n > 0) {
        for (const int side : {1, 2})
            if ((p->*links)[side]) showWalk((p->*links)[side], n, stage, channels, links);
        if (p->hasModel()) {
            showSection(*p, stage, channels);
            n -= 1;
        } else if (!p->isPlainOrGroup()) {
            MSG_print("ptrack->obj.index == -1 (ptrack->section==%d)", p->section);
        }
        p = (p->*links)[0];
    }
    return p;
}

}  // namespace

SceneList& currentSceneList() { return scene_lists[camera_build ? 0 : current_game]; }

WORLDNODE* TRACK_show_ahead(WORLDNODE* section, INT16 count, INT8 stage, int channels) {
    return showWalk(section, count, stage, channels, &WORLDNODE::next);
}

WORLDNODE* TRACK_show_behind(WORLDNODE* section, INT16 count, INT8 stage, int channels) {
    return showWalk(section, count, stage, channels, &WORLDNODE::previous);
}

WORLDNODE* TRACK_hide_behind(WORLDNODE* p, INT16 n, int channels) {
    while (p && n > 0) {
        if (p->hasModel()) n -= 1;
        for (const int side : {1, 2})
            if (p->previous[side]) TRACK_hide_behind(p->previous[side], n, channels);
        p = p->previous[0];
    }
    if (n > 0 || !p || !p->obj.defined) return p;
    hideSection(*p, channels);
    if (camera_build && !p->enemies.empty() && ride_outside.createBaddies)
        ride_outside.createBaddies(p, current_game, 0, 0, channels, 2, 0);
    return p;
}

WORLDNODE* TRACK_hide_ahead(WORLDNODE* p, INT16 n, int channels) {
    while (p && n > 0) {
        for (const int side : {1, 2})
            if (p->next[side]) TRACK_hide_ahead(p->next[side], n, channels);
        if (p->hasModel()) {
            hideSection(*p, channels);
            n -= 1;
        }
        p = p->next[0];
    }
    return p;
}

}  // namespace korva
