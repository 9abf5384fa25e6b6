// The checks behind Ref: a debug build stops at a Ref dereferenced after its target died (or
// before it was set), naming the reference; an exchange of two objects of different types is
// refused in every build, so no Ref reads an object as a type it is not.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/check.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace rm {
namespace {

struct Crate : Object {
    int weight = 3;
};
struct Barrel : Object {};

std::string lastCheck;

void ThrowCheck(const std::string& what) { throw std::logic_error(what); }
void NoteCheck(const std::string& what) { lastCheck = what; }

class RefCheckTest : public ::testing::Test {
protected:
    void SetUp() override { lastCheck.clear(); }
    void TearDown() override { SetCheckHandler(previous_); }
    CheckHandler previous_ = SetCheckHandler(&ThrowCheck);
};

TEST_F(RefCheckTest, DereferencingADeadOrUnsetRefIsStoppedWithTheReferenceNamed) {
#ifdef NDEBUG
    GTEST_SKIP() << "the checks are compiled into debug builds only";
#endif
    Ref<Crate> unset;
    Ref<Crate> dead;
    {
        Crate crate;
        dead = &crate;
        EXPECT_EQ((*dead).weight, 3);  // a live target passes
    }
    const struct { const char* name; const Ref<Crate>* ref; const char* says; } cases[] = {
        {"never set", &unset, "but was never set"},
        {"destroyed", &dead, "was destroyed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool arrow : {false, true}) {
            try {
                arrow ? (void)c.ref->operator->() : (void)**c.ref;
                ADD_FAILURE() << "the dereference was not stopped";
            } catch (const std::logic_error& e) {
                const std::string what = e.what();
                EXPECT_NE(what.find("Crate> was dereferenced"), std::string::npos) << what;
                EXPECT_NE(what.find(c.says), std::string::npos) << what;
                EXPECT_NE(what.find("checked at "), std::string::npos) << what;
            }
        }
        EXPECT_EQ(c.ref->get(), nullptr);  // get() stays the way to ask
    }
}

TEST_F(RefCheckTest, ExchangingObjectsOfDifferentTypesLeavesBothWhereTheyAre) {
    SetCheckHandler(&NoteCheck);
    Crate crate;
    Barrel barrel;
    crate.set_name("crate");
    barrel.set_name("barrel");
    const Ref<Crate> toCrate = &crate;
    ObjectRegistry::Exchange(crate, barrel);
    EXPECT_EQ(toCrate.get(), &crate);
#ifndef NDEBUG
    EXPECT_NE(lastCheck.find("same type, not \"crate\""), std::string::npos) << lastCheck;
#endif
}

}  // namespace
}  // namespace rm
