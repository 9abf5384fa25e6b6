/*
 * Registers the magnet, effect, ammo, ammo field and negative magnet components, tying each editor
 * field name to the member it fills.
 */
#include "player/magnet_types.h"

#include "platform/content/type_registry.h"
#include "platform/render/text_mesh_3d.h"
#include "player/ammo_controller.h"
#include "player/ammo_field_controller.h"
#include "player/magnet_controller.h"
#include "player/magnet_effect_controller.h"
#include "player/negative_magnet_controller.h"

void RegisterMagnetTypes(rm::TypeRegistry& r) {
    using M = Core::MagnetController;
    // Only the editor-set members are listed; run-time state such as canMove and isForceActive
    // gets its values from Start instead.
    r.Component<M>()
        .Field("platformLimits", &M::platformLimits)
        .Field("capacityText", &M::capacityText)
        .Field("magnetStickPositions", &M::magnetStickPositions)
        .Field("raycastPoint", &M::raycastPoint)
        .Field("pullExplosionEffect", &M::pullExplosionEffect)
        .Field("magnetEffectLeft", &M::magnetEffectLeft)
        .Field("magnetEffectRight", &M::magnetEffectRight)
        .Field("capacityFullText", &M::capacityFullText);
    r.Component<Core::MagnetEffectController>().Field("particleObject", &Core::MagnetEffectController::particleObject);
    // The flags isMagnified, isMovedToGun and isJumped are not registered, so they begin at their
    // in-class false.
    r.Component<AmmoController>().Field("ammoLevel", &AmmoController::ammoLevel, 0);
    // The two piece counts are left out as well, being run-time values.
    r.Component<AmmoFieldController>()
        .Field("levelText", &AmmoFieldController::levelText)
        .Field("amountText", &AmmoFieldController::amountText)
        .Field("fieldPower", &AmmoFieldController::fieldPower, 0);
    r.Component<NegativeMagnetController>().Field("pullPositions", &NegativeMagnetController::pullPositions);
}
