/*
 * Maps a gate's buff type to its printed name; a value outside the enumerators gives "Speed".
 */
#include "shootables/gate_buff_type.h"

std::string GateBuffTypeName(GateBuffType type) {
    switch (type) {
        case GateBuffType::Speed: return "Speed";
        case GateBuffType::Capacity: return "Capacity";
        case GateBuffType::Range: return "Range";
        case GateBuffType::FireRate: return "FireRate";
    }
    return "Speed";
}
