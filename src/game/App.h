// The program: window or headless target, the world and its scenes, the frame loop.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/AppOptions.h"

namespace fb {

class World;
class Window;
class Renderer;
class ScriptPlayer;
class StatusFile;

class App {
public:
    explicit App(AppOptions options);
    ~App();

    // Runs until the frame limit, a quit request or the window closing. Returns the
    // process exit code.
    int run();

    // The headless report printed at exit: one JSON object on one line (see appStatus).
    nlohmann::ordered_json report() const;

private:
    bool setUp();
    void pollEvents();
    void renderFrame();
    void tearDown();

    AppOptions options_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<StatusFile> status_;  // --status-file
    long frames_ = 0;
    bool closed_ = false;
    int setupExitCode_ = 1;  // what run() returns when setting up fails
};

}  // namespace fb
