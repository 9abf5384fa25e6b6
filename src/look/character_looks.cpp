/*
 * Holds the fixed table of looks and picks one from a count of unlocked looks.
 */
#include "look/character_looks.h"

#include <algorithm>

namespace rm::look {

const std::vector<CharacterLook>& CharacterLooks() {
    // Order matters: a stored count is used as an index here, so inserting a look midway changes
    // what existing players wear. Built on the first call and kept, so returned references stay
    // valid.
    static const std::vector<CharacterLook> looks = {
        {"BLUE CAP", Color::Hex(0xff7043), Color::Hex(0x2d3a4a), Hat::Cap, Color::Hex(0x1565c0), Color::Hex(0x1565c0)},
        {"RED CAP", Color::Hex(0xfdd835), Color::Hex(0x1e3a8a), Hat::Cap, Color::Hex(0xe53935), Color::Hex(0xe53935)},
        {"TOP HAT", Color::Hex(0x37474f), Color::Hex(0x212121), Hat::TopHat, Color::Hex(0x1b1b1b), Color::Hex(0xc62828)},
        {"BEANIE", Color::Hex(0x43a047), Color::Hex(0x5d4037), Hat::Beanie, Color::Hex(0x00897b), Color::Hex(0xf5f5f5)},
        {"PARTY HAT", Color::Hex(0x8e24aa), Color::Hex(0x311b92), Hat::PartyHat, Color::Hex(0xff4081), Color::Hex(0xffeb3b)},
        {"CROWN", Color::Hex(0xeceff1), Color::Hex(0x6a1b9a), Hat::Crown, Color::Hex(0xffc107), Color::Hex(0xd81b60)},
    };
    return looks;
}

const CharacterLook& LookFor(int unlocked) {
    const std::vector<CharacterLook>& looks = CharacterLooks();
    // With six looks, 9 becomes 5 (CROWN) and -1 becomes 0 (BLUE CAP). The table must never be
    // empty.
    return looks[static_cast<std::size_t>(std::clamp(unlocked, 0, static_cast<int>(looks.size()) - 1))];
}

}  // namespace rm::look
