// The global pens and the materials.
#include <bitset>

#include "link/fifo.h"
#include "scene/scene.h"

using namespace pix;

namespace {

PIXCOL palette[PIX_MAX_GLOBAL_PENS];
std::bitset<PIX_MAX_GLOBAL_PENS> paletteUpdate;
PIXMATERIAL material[PIX_MAX_MATERIALS];

}  // namespace

INT32 PIX_SetGlobalPen(UINT32 penIndex, const PIXCOL* col) {
    if (penIndex >= PIX_MAX_GLOBAL_PENS) return PIX_ERR_ARGUMENT;
    palette[penIndex] = *col;
    paletteUpdate.set(penIndex);
    return PIX_OK;
}

VOID PIXI_InitPalette() { paletteUpdate.reset(); }

// Each run of changed pens is one command.
VOID PIXI_UpdatePalette() {
    for (UINT32 pen = 0; paletteUpdate.any(); ++pen) {
        const UINT32 first = pen;
        while (pen < PIX_MAX_GLOBAL_PENS && paletteUpdate[pen]) paletteUpdate.reset(pen++);
        if (pen > first) send(Opcode::Pens).words(first, pen - first).pens({palette + first, palette + pen});
    }
}

INT32 PIX_SetMaterial(UINT32 materialIndex, PIXMATERIAL* data) {
    if (materialIndex >= PIX_MAX_MATERIALS) return PIX_ERR_ARGUMENT;
    PIXMATERIAL& slot = material[materialIndex];
    const UINT32 update = std::exchange(data->update, 0);
    if (update & PIX_MATERIAL_TYPE) slot.type = data->type;
    if (update & PIX_MATERIAL_TRANSPARENCY) slot.transparency = data->transparency;
    if (update & PIX_MATERIAL_COLOUR) slot.color = data->color;
    if (update & PIX_MATERIAL_TEXTURE) slot.texture = data->texture;
    slot.update |= update;
    return PIX_OK;
}

VOID PIXI_InitMaterials() { forgetChanges(material); }

VOID PIXI_UpdateMaterials() {
    sendChanged(material, [](UINT32 index, const PIXMATERIAL& m, UINT32) {
        send(Opcode::Material).words(index).longs(m.type).words(m.transparency).longs(rgbWithFlags(m.color), m.texture);
    });
}
