// What the game asks of the device itself: screen sleep, web addresses, quitting,
// the language. Headless runs record the requests instead of acting on them.
#pragma once
#include <string>
#include <vector>

namespace fb {

class Device {
public:
    static Device& global();

    // True once a window exists; without one every request is only recorded.
    void setWindowed(bool windowed) { windowed_ = windowed; }
    bool windowed() const { return windowed_; }

    // Keeps the screen from dimming or sleeping while the game runs.
    void setKeepAwake(bool keepAwake);
    bool keepAwake() const { return keepAwake_; }

    // Opens a web or store address in the browser (recorded when headless).
    void openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // Asks the main loop to end after this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void clearQuit() { quitRequested_ = false; }

    // The device language as a small number (0 unknown, 1 Vietnamese, 2 English).
    int language() const;

private:
    bool windowed_ = false;
    bool keepAwake_ = false;
    bool quitRequested_ = false;
    std::vector<std::string> openedUrls_;
};

}  // namespace fb
