// The host's mirror of the kernels' scene tables. Each slot gathers update bits until it is sent.
#pragma once

#include <span>
#include <utility>

#include "bits.h"
#include "pix.h"

// Forget what is waiting to be sent. Most values stay.
VOID PIXI_InitWindows();
VOID PIXI_InitViews();
VOID PIXI_InitLights();
VOID PIXI_InitModels();
VOID PIXI_InitTextures();
VOID PIXI_InitPalette();
VOID PIXI_InitMaterials();

// Send what has changed.
VOID PIXI_UpdateWindows();
VOID PIXI_UpdateViews();
VOID PIXI_UpdateLights();
VOID PIXI_UpdateModels();
VOID PIXI_UpdateTextures();
VOID PIXI_UpdatePalette();
VOID PIXI_UpdateMaterials();

VOID PIXI_WindowPrint(INT32 windowIndex);
VOID PIXI_WindowSwitchPrint();

namespace pix {

// For an object that has moved in board memory: marks the slots that name it.
void resendModelsUsing(INT32 handle);
void resendTexturesUsing(INT32 handle);

// Calls `send` with the index, the slot and the update bits of each changed slot, and clears them.
void sendChanged(auto& table, auto send) {
    for (UINT32 index = 0; auto& slot : table) {
        if (const UINT32 update = std::exchange(slot.update, 0)) send(index, slot, update);
        ++index;
    }
}

// A command, and the update bits of the fields that it carries.
struct UpdateCommand {
    UINT32 groups;
    reg::kernel::Opcode opcode;
};

// Calls `send` with each command in turn whose fields have all changed and are still unsent.
void coverUpdate(UINT32 update, std::span<const UpdateCommand> commands, auto send) {
    for (const UpdateCommand command : commands) {
        if (!hasAll(update, command.groups)) continue;
        send(command);
        update &= ~command.groups;
    }
}

void forgetChanges(auto& table) {
    for (auto& slot : table) slot.update = 0;
}

inline void copyRotation(QRCMAT& to, const QRCMAT& from) {
    for (const auto row : {QRCMAT::Right, QRCMAT::Forward, QRCMAT::Up}) to.setRow(row, from.row(row));
}

inline void copyPosition(QRCMAT& to, const QRCMAT& from) { to.setRow(QRCMAT::Position, from.row(QRCMAT::Position)); }

}  // namespace pix
