#include "platform/core/application.h"

#include "platform/services/link_opener.h"

namespace rm {

namespace {
struct AppState {
    bool quit = false;
    int targetFrameRate = -1;
    bool focused = true;
};
AppState& State() {
    static AppState state;
    return state;
}
}  // namespace

void Application::Quit() { State().quit = true; }
bool Application::isQuitRequested() { return State().quit; }
void Application::OpenURL(const std::string& url) {
    LinkOpener::Open(url);
}
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
bool Application::isFocused() { return State().focused; }
void Application::SetFocused(bool focused) { State().focused = focused; }
void Application::Reset() { State() = AppState{}; }

}  // namespace rm
