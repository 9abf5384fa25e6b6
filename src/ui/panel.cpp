/*
 * Switches a panel's object on and off and times each show, so that presses just after it can be
 * ignored.
 */
#include "ui/panel.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

void Panel::Hide() { gameObject().SetActive(false); }

void Panel::Show() {
    shownAt_ = rm::Time::unscaledTime();
    gameObject().SetActive(true);
}

bool Panel::JustShown() const {
    const double since = rm::Time::unscaledTime() - shownAt_;
    return since >= 0 && since < static_cast<double>(ignorePressesFor);
}
