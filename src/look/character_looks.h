#pragma once
// The character's looks: the outfit it starts in and the ones the level-completed panel's unlock
// ring gives, one for every three levels, in unlock order. The stored "CurrentCharacter" counts
// the unlocked ones, so it is also the index of the look worn: the latest unlocked.

#include <string>
#include <vector>

#include "platform/math/math.h"

namespace rm::look {

/// What the character wears on its head.
enum class Hat { Cap, TopHat, Beanie, Crown, PartyHat };

struct CharacterLook {
    std::string name;  // as the panel shows it: "TOP HAT"
    Color shirt;       // chest and arms
    Color trousers;    // legs
    Hat hat;
    Color hatColor;
    Color hatTrim;  // a band, a pompom, jewels
};

/// Every look, the starting one first.
const std::vector<CharacterLook>& CharacterLooks();
/// The look worn with UNLOCKED looks unlocked (the latest of them), clamped to the list.
const CharacterLook& LookFor(int unlocked);

}  // namespace rm::look
