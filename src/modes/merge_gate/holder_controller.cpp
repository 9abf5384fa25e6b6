/*
 * Reads a track slot's base texture once at the start; grid slots skip this.
 */
#include "modes/merge_gate/holder_controller.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

void HolderController::Start() {
    if (IsGridSlot()) return;
    if (rm::MeshRenderer* mesh = OwnMesh()) texture = mesh->material().GetTexture(kBaseMap);
}
