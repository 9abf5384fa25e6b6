#pragma once
// --dev-page: the tester's build. Every scene loaded from now on shows the start panel's
// developer page button, whatever its content says; players never get it (the content ships
// with the button off).

namespace rm::app {

/// From the next scene load on, every start panel shows its developer page button.
void ShowDeveloperPageButton();

}  // namespace rm::app
