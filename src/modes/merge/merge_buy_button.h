#pragma once
// MergeBuyButton: the buy button of a merge grid. A purchase puts a new level-1 piece on the
// first free grid slot; the button is enabled only when the money covers the price and a grid
// slot is free, and a press that finds no free slot takes no money. It says what it buys (a
// level-1 piece) and its price, "FREE" for nothing; the count of purchases stays its own. Each
// merge mode's button derives from it and says which area it fills and with what.

#include "ui/upgrade_button_controller.h"

class MergeArea;

class MergeBuyButton : public UpgradeButtonController {
public:
    static constexpr const char* kBuysText = "BUYS LEVEL 1";
    static constexpr const char* kFreeText = "FREE";

    /// The upgrade button's check, then disabled while the area has no free grid slot.
    void CheckAvailability() override;
    /// Reads the price again, then creates the piece, and pays (the upgrade button's purchase)
    /// only when it found a slot. A press the price no longer allows takes nothing.
    void Upgrade() override;
    void EnableButton() override;
    void DisableButton() override;

protected:
    /// The look of a buy button outside an upgrade panel: white, grey while disabled.
    static constexpr rm::Color kEnabledColor{1, 1, 1, 1};
    static constexpr rm::Color kDisabledColor{83.f / 255.f, 83.f / 255.f, 83.f / 255.f, 1};

    /// The area the button fills, or null when the scene has none.
    virtual const MergeArea* Area() const = 0;
    /// Creates one level-1 piece on the area's first free grid slot; null when none was made.
    virtual rm::GameObject* CreatePiece() = 0;

private:
    void ShowWhatItBuys();
};
