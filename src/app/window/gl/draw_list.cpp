/*
 * Finds the mesh kind for a model's name in the shared library.
 */
#include "app/window/gl/draw_list.h"

#include "platform/render/model_library.h"

namespace rm::app {

MeshKind NamedMeshKind(std::string_view name) {
    return ModelMeshKind(ModelLibrary::Shared().Find(name));
}

}  // namespace rm::app
