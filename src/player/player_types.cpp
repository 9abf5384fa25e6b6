/*
 * Registers the character, its gun parts, the shooting point, the bullet and the bullet pool with
 * the type registry, so that their editable fields can be reached by name. As each name is a
 * separate string, a renamed member needs its string looked at too.
 */
#include "player/player_types.h"

#include "platform/content/type_registry.h"
#include "platform/render/animator.h"
#include "platform/render/text_mesh_3d.h"
#include "player/gun_controller.h"
#include "player/gun_holder_controller.h"
#include "player/player_controller.h"
#include "player/shooter.h"
#include "player/throwable.h"
#include "player/throwable_pool_manager.h"

void RegisterPlayerTypes(rm::TypeRegistry& r) {
    using P = PlayerController;
    // Only editor-set references appear; the bullets held, the permissions and the current gun are
    // run-time state.
    r.Component<PlayerController>()
        .Field("platformLimits", &P::platformLimits)
        .Field("anim", &P::anim)
        .Field("capacityText", &P::capacityText)
        .Field("noAmmoText", &P::noAmmoText)
        .Field("gunHolder", &P::gunHolder);
    using G = GunController;
    r.Component<GunController>()
        .Field("shooter", &G::shooter)
        .Field("magazine", &G::magazine)
        .Field("gunMagnet", &G::gunMagnet)
        .Field("magazineOpenPosition", &G::magazineOpenPosition)
        .Field("initialMagazinePosition", &G::initialMagazinePosition);
    // Registered as a type with no editable fields.
    r.Component<GunHolderController>();
    r.Component<Shooter>().Field("power", &Shooter::power).Field("powerLimits", &Shooter::powerLimits);
    using M = ThrowablePoolManager;
    // The two capacities are registered with the values 10 and 1000.
    r.Component<ThrowablePoolManager>()
        .Field("ThrowablePrefab", &M::ThrowablePrefab)
        .Field("startCapacity", &M::startCapacity, 10)
        .Field("maxCapacity", &M::maxCapacity, 1000);
    r.Component<Throwable>().Field("bulletHolder", &Throwable::bulletHolder);
}
