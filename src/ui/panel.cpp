/*
 * Shows and hides a panel by switching its object's active state.
 */
#include "ui/panel.h"

#include "platform/core/game_object.h"

void Panel::Hide() { gameObject().SetActive(false); }
void Panel::Show() { gameObject().SetActive(true); }
