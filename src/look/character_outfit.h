#pragma once
// CharacterOutfit: dresses the runner in one of its looks (character_looks.h): the shirt and
// trouser colours on its limbs, and a hat on its head built from the look's shapes, in place of
// the cap it is modelled with. It puts on the look the stored "CurrentCharacter" names when the
// level starts; the level-completed panel dresses it again the moment a new look unlocks.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace rm {
class GameObject;
}  // namespace rm

namespace rm::look {

class CharacterOutfit : public Behaviour {
    RM_COMPONENT(CharacterOutfit)
public:
    CharacterOutfit() = default;
    /// A copy has the same parts and wears nothing of its own yet (its hat is its object's copy).
    CharacterOutfit(const CharacterOutfit& other);

    // Editor-set: the parts a look colours. Any of them may be missing; the rest still change.
    Ref<GameObject> chest, armLeft, armRight;  // the shirt
    Ref<GameObject> legLeft, legRight;         // the trousers
    Ref<GameObject> cap, brim;                 // the modelled cap, worn by the cap looks
    Ref<GameObject> head;                      // where another hat sits (the neck's pivot)

    /// The index of the look worn (CharacterLooks()), -1 before the first.
    int worn() const { return worn_; }
    /// Puts on look INDEX (clamped to the list).
    void Wear(int index);

    void Start() override;

private:
    Ref<GameObject> hat_;  // the hat this outfit built, if the look has one of its own
    int worn_ = -1;
};

}  // namespace rm::look
