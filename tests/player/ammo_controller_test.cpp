/*
 * Sends ammo pieces to a magnet's sticks and checks both where they end up and what is counted. A
 * field counts and links its pieces in the first Frame, so the tests build everything before it.
 * Taking a piece changes its parent and the counts at once, while the flight plays out over the
 * following time. Jumps, catches and thefts can interrupt one another, and the latest one has to
 * decide where the piece ends.
 */
#include <gtest/gtest.h>

#include "magnet_test_scene.h"
#include "platform/physics/collider.h"
#include "player/ammo_field_controller.h"
#include "player/negative_magnet_controller.h"

namespace {

using magnet_test::MagnetScene;

class AmmoTest : public MagnetScene {
protected:
    /// A field with PIECES direct pieces in a row at z = 10, and its two texts.
    AmmoFieldController& MakeField(int pieces, int power = 2) {
        rm::GameObject* o = rm::GameObject::Create("Field");
        o->transform().SetPosition({0, 0, 10});
        AmmoFieldController& field = o->AddComponent<AmmoFieldController>();
        field.fieldPower = power;
        field.levelText = &rm::GameObject::Create("Power", &o->transform())->AddComponent<rm::TextMesh3D>();
        field.amountText = &rm::GameObject::Create("Amount", &o->transform())->AddComponent<rm::TextMesh3D>();
        for (int i = 0; i < pieces; ++i) MakePiece({static_cast<float>(i), 0, 10}, o);
        return field;
    }
    // The index counts direct children that are pieces, skipping the two texts. A caught piece
    // moves under its stick and the later ones shift down, so fetch the references before the
    // first catch.
    AmmoController& PieceOf(AmmoFieldController& field, int i) {
        int seen = 0;
        for (const auto& child : field.gameObject().children())
            if (auto* piece = child->GetComponent<AmmoController>(); piece && seen++ == i) return *piece;
        throw std::out_of_range("no such piece");
    }
    rm::GameObject& Stick(int i) { return *sticks->GetChild(static_cast<std::size_t>(i)); }
};

TEST_F(AmmoTest, AFieldCountsAndLinksOnlyItsDirectChildrenTaggedAmmo) {
    Build();
    AmmoFieldController& field = MakeField(3, 4);
    rm::GameObject* row = rm::GameObject::Create("Row", &field.transform());
    AmmoController& nested = MakePiece({5, 0, 10}, row);
    AmmoController& untagged = MakePiece({6, 0, 10}, &field.gameObject());
    // The tag is changed before the Frame in which the field counts; afterwards it would be too
    // late for this check.
    untagged.gameObject().SetTag("Untagged");
    Frame();
    EXPECT_EQ(field.ammoCount, 3);
    EXPECT_EQ(field.currentAmmoCount, 3);
    EXPECT_EQ(field.levelText->text(), "Power 4");
    EXPECT_EQ(field.amountText->text(), "3/3");
    EXPECT_EQ(PieceOf(field, 0).fieldController.get(), &field);
    // Pieces that are not counted are not linked either, so taking one cannot lower the field's
    // number.
    EXPECT_FALSE(nested.fieldController);
    EXPECT_FALSE(untagged.fieldController);
}

TEST_F(AmmoTest, APieceTouchedTwiceIsTakenAndCountedOnce) {
    Build();
    AmmoFieldController& field = MakeField(3);
    Frame();
    AmmoController& piece = PieceOf(field, 1);
    // Read before the catch, because the flight shrinks the piece to three quarters of this size.
    const rm::Vec3 scale = piece.transform().localScale();
    piece.MoveToMagnet(Stick(0));
    // The second touch names another stick, so a repeat that got through would show in the parent
    // as well as in the counts.
    piece.MoveToMagnet(Stick(2));
    EXPECT_EQ(Caught(), 1);
    EXPECT_EQ(field.amountText->text(), "2/3");
    EXPECT_EQ(capacityText->text(), "1/8") << "caught while still flying";
    EXPECT_FALSE(piece.GetComponent<rm::Collider>()->enabled());
    EXPECT_EQ(piece.transform().parent(), &Stick(0).transform());
    Run(0.8);
    EXPECT_NEAR(glm::length(piece.transform().position() - Stick(0).transform().position()), 0, 1e-4);
    EXPECT_NEAR(piece.transform().localScale().x, scale.x * 0.75f, 1e-4);
}

TEST_F(AmmoTest, APieceWithNoFieldCanBeTaken) {
    Build();
    AmmoFieldController& field = MakeField(2);
    AmmoController& loose = MakePiece({0, 0, 30});
    Frame();
    loose.MoveToMagnet(Stick(1));
    EXPECT_TRUE(loose.isMagnified);
    EXPECT_EQ(Caught(), 1);
    // The field stands in the scene but does not own the loose piece, so its count stays full.
    EXPECT_EQ(field.amountText->text(), "2/2");
}

TEST_F(AmmoTest, APieceJumpsOnceAndIsCaughtNormallyWhenTouchedAgain) {
    Build();
    AmmoFieldController& field = MakeField(2);
    Frame();
    // Both pieces are fetched now: once the first is caught, index 1 would no longer find the
    // second.
    AmmoController& piece = PieceOf(field, 0);
    AmmoController& other = PieceOf(field, 1);
    const rm::Vec3 start = piece.transform().position();
    piece.Jump();
    Run(0.75);
    EXPECT_GT(piece.transform().position().y, start.y + 2.5f) << "in the air half way";
    // Together with the 0.75 seconds above this is just past the end of the jump, which lands 5
    // units further along z.
    Run(0.8);
    EXPECT_NEAR(glm::length(piece.transform().position() - (start + rm::Vec3(0, 0, 5))), 0, 1e-3);
    piece.Jump();  // never twice
    // A third of a jump's time, enough for a second jump to show as movement along z.
    Run(0.5);
    EXPECT_NEAR(piece.transform().position().z, start.z + 5, 1e-3);
    EXPECT_FALSE(piece.isMagnified);

    piece.MoveToMagnet(Stick(0));
    EXPECT_EQ(Caught(), 1);
    EXPECT_EQ(field.amountText->text(), "1/2");

    // Caught in the middle of its jump: it leaves the jump and lands on the magnet.
    other.Jump();
    Run(0.5);
    other.MoveToMagnet(Stick(1));
    // Longer than what was left of the jump, so a jump still running would have carried the piece
    // off the stick by now.
    Run(1.5);
    EXPECT_NEAR(glm::length(other.transform().position() - Stick(1).transform().position()), 0, 1e-3);
    EXPECT_EQ(field.amountText->text(), "0/2");
}

TEST_F(AmmoTest, ANegativeMagnetStealsAPieceInTheMiddleOfItsFlight) {
    Build();
    rm::GameObject* negativeObject = rm::GameObject::Create("Negative");
    negativeObject->transform().SetPosition({-3, 0, 20});
    auto& negative = negativeObject->AddComponent<NegativeMagnetController>();
    negative.pullPositions = rm::GameObject::Create("Spots", &negativeObject->transform());
    rm::GameObject* spot = rm::GameObject::Create("Spot", &negative.pullPositions->transform());
    spot->transform().SetLocalPosition({0.5f, 3, 0});
    AmmoController& piece = MakePiece({0, 0, 12});
    Frame();
    piece.MoveToMagnet(Stick(0));
    // Short enough to leave the piece in flight: the theft has to replace a running movement, not
    // follow a finished one.
    Run(0.2);
    game->MoveBulletToNegativeMagnet(negative);
    EXPECT_EQ(Caught(), 0);
    // The piece goes under the negative magnet itself, not under the spot, and the spot's local
    // position is where it comes to rest.
    EXPECT_EQ(piece.transform().parent(), &negativeObject->transform());
    Run(0.35);
    EXPECT_NEAR(glm::length(piece.transform().localPosition() - rm::Vec3(0.5f, 3, 0)), 0, 1e-4);
    // By now 1.55 seconds have passed since the catch, well beyond the 0.8 in which a flight onto
    // a stick is over, so a leftover of the first flight would have shown.
    Run(1);
    EXPECT_NEAR(glm::length(piece.transform().localPosition() - rm::Vec3(0.5f, 3, 0)), 0, 1e-4)
        << "the flight onto the magnet must not pull it on";
}

}  // namespace
