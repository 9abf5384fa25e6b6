// ComponentCast remembers its answers per type: they must stay dynamic_cast's answers, for many
// types at once (more than its table has slots), for bases, exact types and unrelated ones.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/component_cast.h"
#include "platform/core/game_object.h"

namespace rm {
namespace {

// Sits directly under Component, so casts to Behaviour or Ticker must miss on it.
class Part : public Component {
    RM_COMPONENT(Part)
};

class Ticker : public Behaviour {
    RM_COMPONENT(Ticker)
};

// Each N makes a separate dynamic type, which is how the tests get dozens of types under one base.
template <int N>
class Numbered : public Ticker {
    RM_COMPONENT(Numbered)
};

// An interface beside the component tree: reached by a cross-cast.
struct Clickable {
    virtual ~Clickable() = default;
};
// The only type here that a cast to Clickable may find. Its Clickable base is a separate subobject
// from its Component base, so a remembered answer has to carry the pointer adjustment and not just
// a yes.
class ClickableTicker : public Ticker, public Clickable {
    RM_COMPONENT(ClickableTicker)
};

// The comma fold adds in rising order, so Numbered<0> comes first and the highest number ends up
// last in components().
template <int... N>
void AddNumbered(GameObject& o, std::integer_sequence<int, N...>) {
    (o.AddComponent<Numbered<N>>(), ...);
}

// Compares the pointers themselves, so a hit with a wrong offset fails just as a wrong miss does.
template <class T>
void ExpectSameAsDynamicCast(const GameObject& o, const char* target) {
    for (int round = 0; round < 3; ++round)  // first answers, then remembered ones
        for (const auto& c : o.components())
            EXPECT_EQ(ComponentCast<T>(c.get()), dynamic_cast<T*>(c.get()))
                << c->TypeName() << " as " << target << ", round " << round;
}

TEST(ComponentCastTest, AnswersAsDynamicCastDoesForManyTypes) {
    auto o = GameObject::CreateTemplate("many");
    o->AddComponent<Part>();
    o->AddComponent<Ticker>();
    o->AddComponent<ClickableTicker>();
    AddNumbered(*o, std::make_integer_sequence<int, 48>{});

    ExpectSameAsDynamicCast<Component>(*o, "Component");
    ExpectSameAsDynamicCast<Behaviour>(*o, "Behaviour");
    ExpectSameAsDynamicCast<Ticker>(*o, "Ticker");
    ExpectSameAsDynamicCast<Numbered<7>>(*o, "Numbered<7>");
    ExpectSameAsDynamicCast<Part>(*o, "Part");
    ExpectSameAsDynamicCast<Transform>(*o, "Transform");
    ExpectSameAsDynamicCast<Clickable>(*o, "Clickable");
    ExpectSameAsDynamicCast<const Ticker>(*o, "const Ticker");
    // A null pointer must come back as null, with no object to ask for its type.
    EXPECT_EQ(ComponentCast<Ticker>(static_cast<Component*>(nullptr)), nullptr);
}

TEST(ComponentCastTest, GetComponentFindsTheFirstMatchAmongMany) {
    auto o = GameObject::CreateTemplate("many");
    o->AddComponent<Part>();
    AddNumbered(*o, std::make_integer_sequence<int, 40>{});
    EXPECT_EQ(o->GetComponent<Numbered<39>>(), o->components().back().get());
    // Index 0 is taken by the component the object is created with and index 1 by Part, so the
    // first Ticker is Numbered<0> at index 2.
    EXPECT_EQ(o->GetComponent<Ticker>(), o->components()[2].get());
    EXPECT_EQ(o->GetComponents<Ticker>().size(), 40u);
    EXPECT_EQ(o->GetComponents<Behaviour>().size(), 40u);
    // Its base Ticker matches 40 times here, but a base object must not pass for the derived type.
    EXPECT_EQ(o->GetComponent<ClickableTicker>(), nullptr);
}

}  // namespace
}  // namespace rm
