#include "look/look.h"

namespace rm::look {

void RegisterLook() {
    static bool registered = false;  // once: a second time would only drop the kept meshes
    if (registered) return;
    registered = true;
    RegisterModels();
    RegisterSounds();
    RegisterMusic();
}

}  // namespace rm::look
