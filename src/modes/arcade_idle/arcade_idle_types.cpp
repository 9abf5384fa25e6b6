/*
 * Binds the mode's resource asset and its components to the type registry, pairing each field's
 * text key with a member pointer. Some fields also pass a default value. For the resource asset,
 * the game controller and the two zones, that default equals the member's initialiser in the
 * header, so a new default has to be written in both places. Run-time members such as
 * createdResources and neededResources are not listed, because the zones fill them themselves.
 */
#include "modes/arcade_idle/arcade_idle_types.h"

#include "foundation/audio_event.h"

#include "modes/arcade_idle/arcade_idle_game_controller.h"
#include "modes/arcade_idle/arcade_idle_resources.h"
#include "modes/arcade_idle/collect_zone_controller.h"
#include "modes/arcade_idle/generate_zone_controller.h"
#include "modes/arcade_idle/idle_camera_controller.h"
#include "modes/arcade_idle/idle_hint_controller.h"
#include "modes/arcade_idle/idle_player_controller.h"
#include "modes/arcade_idle/max_text_controller.h"
#include "platform/content/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh_3d.h"

void RegisterArcadeIdleTypes(rm::TypeRegistry& r) {
    using A = ArcadeIdleResources;
    r.Asset<A>()
        .Field("resourcePrefab", &A::resourcePrefab)
        .Field("resourceString", &A::resourceString)
        .Field("resourceHeight", &A::resourceHeight, 0.3f)
        .Field("resourceScale", &A::resourceScale, rm::Vec3{1, 1, 1});

    using G = ArcadeIdleGameController;
    // The class reaches GameController through the Singleton template, and Base names
    // GameController directly.
    r.Component<G>()
        .Base<GameController>()
        .Field("buildingTargets", &G::buildingTargets)
        .Field("resourceCollectTime", &G::resourceCollectTime, 0.25f)
        .Field("resourceCreationTime", &G::resourceCreationTime, 2.f)
        .Field("zoneFillSpeed", &G::zoneFillSpeed, 360.f)
        .Field("collectAudio", &G::collectAudio)
        .Field("dropAudio", &G::dropAudio)
        .Field("mapMin", &G::mapMin, rm::Vec2{-8, -6})
        .Field("mapMax", &G::mapMax, rm::Vec2{8, 10})
        .Field("levelCompleteDelay", &G::levelCompleteDelay, 1.f);

    using P = IdlePlayerController;
    r.Component<P>()
        .Field("playerSpeed", &P::playerSpeed)
        .Field("collectedResourceTarget", &P::collectedResourceTarget)
        .Field("maxResourceCapacity", &P::maxResourceCapacity, 3.f)
        .Field("maxText", &P::maxText)
        .Field("speedUpgrade", &P::speedUpgrade)
        .Field("capacityUpgrade", &P::capacityUpgrade);
    // Registered by type alone, with no fields listed.
    r.Component<MaxTextController>();

    using K = IdleCameraController;
    // The margins are fractions of the screen. With these defaults the kept points lie between
    // 0.08 and 0.8 of its height and between 0.03 and 0.97 of its width.
    r.Component<K>()
        .Field("pitch", &K::pitch, 52.f)
        .Field("topMargin", &K::topMargin, 0.2f)
        .Field("bottomMargin", &K::bottomMargin, 0.08f)
        .Field("sideMargin", &K::sideMargin, 0.03f);

    using H = IdleHintController;
    r.Component<H>()
        .Field("hint", &H::hint)
        .Field("hand", &H::hand)
        .Field("player", &H::player)
        .Field("hintLevels", &H::hintLevels, 1);

    using C = CollectZoneController;
    // The zone sprite is inherited from ZoneController. No base is named here, so the field is
    // listed again for each zone type. The key createdResorucesParent follows the member's
    // spelling, and content has to use the same one.
    r.Component<C>()
        .Field("zoneSpriteRenderer", &C::zoneSpriteRenderer)
        .Field("createdResorucesParent", &C::createdResorucesParent)
        .Field("maxText", &C::maxText)
        .Field("resourceData", &C::resourceData)
        .Field("initialPosition", &C::initialPosition)
        .Field("totalCapacity", &C::totalCapacity, 5)
        .Field("resourceTextField", &C::resourceTextField);

    using Z = GenerateZoneController;
    // The needs go in as two parallel lists, paired by index in Awake: a kind and its count must
    // stand at the same place in both.
    r.Component<Z>()
        .Field("zoneSpriteRenderer", &Z::zoneSpriteRenderer)
        .Field("creationZoneTarget", &Z::creationZoneTarget)
        .Field("creationZoneTextField", &Z::creationZoneTextField)
        .Field("initialPosition", &Z::initialPosition)
        .Field("neededResourceKinds", &Z::neededResourceKinds)
        .Field("neededResourceCounts", &Z::neededResourceCounts)
        .Field("buildingStages", &Z::buildingStages)
        .Field("finishedSign", &Z::finishedSign)
        .Field("finishReward", &Z::finishReward, 0.f);
}
