/*
 * Keeps the quit request, frame rate target and focus flag in one process-wide state that the
 * static methods read and write; quitting only sets a flag for others to poll.
 */
#include "platform/core/application.h"

#include "platform/services/link_opener.h"

namespace rm {

namespace {
struct AppState {
    bool quit = false;
    int targetFrameRate = -1;
    bool focused = true;
};
AppState& App() {
    static AppState state;
    return state;
}
}  // namespace

void Application::Quit() { App().quit = true; }
bool Application::isQuitRequested() { return App().quit; }
void Application::OpenURL(const std::string& url) {
    LinkOpener::Open(url);
}
int Application::targetFrameRate() { return App().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { App().targetFrameRate = fps; }
bool Application::isFocused() { return App().focused; }
void Application::SetFocused(bool focused) { App().focused = focused; }
// Replacing the whole state also returns focus to true.
void Application::Reset() { App() = AppState{}; }

}  // namespace rm
