#pragma once
// The variable assets: one tunable value (or list, or range) each, made from content files and
// edited at run time on the developer page. Components hold them through Ref<T>; the content
// library owns them for the whole run, so such a reference never reads null once resolved.
// `id` (shown as "Id" in content and on the developer page) is only shown and edited there; the
// game never reads it. It cannot be spelled Id in C++, where every object's Id() already lives.

#include <string>
#include <utility>
#include <vector>

#include "platform/content/asset.h"

class BoolVariable : public rm::Asset {
    RM_ASSET(BoolVariable)
public:
    int id = 0;
    bool Value = false;
};

/// A range; used as the sideways limits (local x) of the magnet and the player, and as the
/// limits of the shooting point's power.
class ClampVariable : public rm::Asset {
    RM_ASSET(ClampVariable)
public:
    int id = 0;
    float MaxValue = 0.f;
    float MinValue = 0.f;
};

class FloatListVariable : public rm::Asset {
    RM_ASSET(FloatListVariable)
public:
    int id = 0;
    std::vector<float> Value;
};

class FloatVariable : public rm::Asset {
    RM_ASSET(FloatVariable)
public:
    int id = 0;
    float Value = 0.f;
};

class IntListVariable : public rm::Asset {
    RM_ASSET(IntListVariable)
public:
    int id = 0;
    std::vector<int> Value;
};

class IntVariable : public rm::Asset {
    RM_ASSET(IntVariable)
public:
    int id = 0;
    int Value = 0;
};

class StringVariable : public rm::Asset {
    RM_ASSET(StringVariable)
public:
    int id = 0;
    std::string Value;
};

/// A text key with a number; kept for content that carries it, read by no code.
class Materials : public rm::Asset {
    RM_ASSET(Materials)
public:
    std::pair<std::string, int> pair;
};
