#pragma once
// The variable assets: one tunable value (or list, or range) each, made from content files and
// edited at run time on the developer page. Components hold them through Ref<T>; the content
// library owns them for the whole run, so such a reference never reads null once resolved.
// `id` (shown as "Id" in content and on the developer page) is only shown and edited there; the
// game never reads it. It cannot be spelled Id in C++, where every object's Id() already lives.

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/asset.h"

/// A type's name as content writes it, carried as a template argument ("FloatVariable").
template <std::size_t N>
struct VariableName {
    constexpr VariableName(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};

/// One tunable value of type T; content calls the type NAME. The game's variables are the
/// aliases below, each with its "Id" and "Value".
template <class T, VariableName Name>
class Variable : public rm::Asset {
public:
    static const char* StaticTypeName() { return Name.text; }
    const char* TypeName() const override { return Name.text; }

    int id = 0;
    T Value{};
};

using BoolVariable = Variable<bool, "BoolVariable">;
using FloatVariable = Variable<float, "FloatVariable">;
using IntVariable = Variable<int, "IntVariable">;
using StringVariable = Variable<std::string, "StringVariable">;
using FloatListVariable = Variable<std::vector<float>, "FloatListVariable">;
using IntListVariable = Variable<std::vector<int>, "IntListVariable">;

/// A range; used as the sideways limits (local x) of the magnet and the player, and as the
/// limits of the shooting point's power. Kept apart from Variable: it holds two named bounds,
/// not one Value, and content and the developer page show them as MaxValue and MinValue.
class ClampVariable : public rm::Asset {
    RM_ASSET(ClampVariable)
public:
    int id = 0;
    float MaxValue = 0.f;
    float MinValue = 0.f;
};

/// A text key with a number; kept for content that carries it, read by no code.
class Materials : public rm::Asset {
    RM_ASSET(Materials)
public:
    std::pair<std::string, int> pair;
};
