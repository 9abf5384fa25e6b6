#pragma once
// Application: what the game asks of the program around it.

#include <string>

namespace rm {

class Application {
public:
    /// Asks the program to quit at the end of the frame.
    static void Quit();
    static bool isQuitRequested();
    /// Opens URL through the link opener (the window's back end; headless logs it).
    static void OpenURL(const std::string& url);
    /// Frames per second the front end aims for; -1 means its default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isFocused();
    /// Clears the quit request and settings (a new engine starts clean).
    static void Reset();

private:
    friend class Engine;
    static void SetFocused(bool focused);
};

}  // namespace rm
