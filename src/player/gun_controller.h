#pragma once
// GunController: one gun model of the character. Its magazine opens to receive caught ammo and
// closes for firing; the magazine's children are bullet slots, shown one by one as ammo arrives
// and hidden again when shooting stops. It also carries the gun's level-end magnet.

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/math/math.h"

class EndGameMagnetController;

class GunController : public rm::Behaviour {
    RM_COMPONENT(GunController)
public:
    // Editor-set.
    rm::Ref<rm::GameObject> shooter;               // kept for content that carries it
    rm::Ref<rm::GameObject> magazine;              // its children are the bullet slots, in order
    rm::Ref<rm::GameObject> gunMagnet;             // the level-end magnet
    rm::Ref<rm::GameObject> magazineOpenPosition;  // local pose of the open magazine
    rm::Vec3 initialMagazinePosition{0, 0, 0};     // closed local position (closed rotation is 0)

    /// Level start: level-end magnet and every slot hidden, magazine open.
    void SetGunForStart();
    /// Puts the magazine in its open pose at once.
    void OpenMagazine();
    /// Closes the magazine over TIME seconds, with the magazine sound.
    void CloseMagazine(float time);
    /// Hides every slot from BULLET_COUNT on; then closes the magazine during the level end and
    /// opens it otherwise.
    void StopShooting(int bulletCount);
    /// Shows the first hidden slot; nothing when all show.
    void ShowNextBullet();
    /// Shows the level-end magnet, which then pulls by itself.
    void StartGunMagnet();
    /// The level-end magnet's controller (on gunMagnet), or null.
    EndGameMagnetController* GetMagnet() const;

    /// The bullet slots, in order: the magazine's children other than pieces flying into it.
    std::size_t SlotCount() const;
    rm::GameObject* Slot(std::size_t i) const;
};
