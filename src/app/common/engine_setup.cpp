/*
 * Fills an engine with the standard systems, where the sequence of calls is itself the frame
 * order: moving a line changes which system sees the others' results of the same frame.
 */
#include "app/common/engine_setup.h"

#include "app/common/store_keeper.h"
#include "platform/audio/audio_system.h"
#include "platform/camera/camera_brain.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_world.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"

namespace rm::app {

void InstallEngineSystems(Engine& engine, std::unique_ptr<AudioDevice> device) {
    engine.AddSystem<InputSystem>();
    engine.AddSystem<UISystem>();
    engine.AddSystem<PhysicsWorld>();
    TweenSystem::Install(engine);
    engine.AddSystem<CameraBrain>();
    AudioSystem::Install(engine, std::move(device));
    engine.AddSystem<StoreKeeper>();
}

}  // namespace rm::app
