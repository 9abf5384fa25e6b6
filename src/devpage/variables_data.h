#pragma once
// VariablesData: the assets the developer page lists, in the order it shows them.

#include <vector>

#include "platform/content/asset.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class VariablesData : public rm::Behaviour {
    RM_COMPONENT(VariablesData)
public:
    std::vector<rm::Ref<rm::Asset>> Variables;  // editor-set
};
