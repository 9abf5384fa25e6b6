/*
 * Lets content files fill in the look's two components by binding each field name to a member. The
 * quoted string is what content refers to, so a member can be renamed freely while its string
 * stays the same.
 */
#include "look/look.h"

#include "look/character_outfit.h"
#include "look/stick_figure_animation.h"
#include "platform/content/type_registry.h"

namespace rm::look {

void RegisterLookTypes(TypeRegistry& r) {
    r.Component<StickFigureAnimation>()
        .Field("body", &StickFigureAnimation::body)
        .Field("legLeft", &StickFigureAnimation::legLeft)
        .Field("legRight", &StickFigureAnimation::legRight)
        .Field("armLeft", &StickFigureAnimation::armLeft)
        .Field("armRight", &StickFigureAnimation::armRight)
        .Field("torso", &StickFigureAnimation::torso)
        .Field("head", &StickFigureAnimation::head)
        .Field("holdsGun", &StickFigureAnimation::holdsGun)
        .Field("aimAngle", &StickFigureAnimation::aimAngle)
        .Field("strideAngle", &StickFigureAnimation::strideAngle)
        .Field("armSwingAngle", &StickFigureAnimation::armSwingAngle)
        .Field("leanAngle", &StickFigureAnimation::leanAngle)
        .Field("cyclesPerUnit", &StickFigureAnimation::cyclesPerUnit)
        .Field("walkSpeed", &StickFigureAnimation::walkSpeed);
    // These are the parts set in the editor. hat_ and worn_ are left out because they are run-time
    // state that Wear works out itself; a new part needs a line here as well as in the outfit's
    // copy constructor.
    r.Component<CharacterOutfit>()
        .Field("chest", &CharacterOutfit::chest)
        .Field("armLeft", &CharacterOutfit::armLeft)
        .Field("armRight", &CharacterOutfit::armRight)
        .Field("legLeft", &CharacterOutfit::legLeft)
        .Field("legRight", &CharacterOutfit::legRight)
        .Field("cap", &CharacterOutfit::cap)
        .Field("brim", &CharacterOutfit::brim)
        .Field("head", &CharacterOutfit::head);
}

}  // namespace rm::look
