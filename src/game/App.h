// The program: window or headless target, the world and its scenes, the frame loop.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/AppOptions.h"
#include "game/FlightRecorder.h"
#include "game/Recording.h"
#include "level/scene/LevelEnd.h"

namespace fb {

class World;
class Window;
class Renderer;
class ScriptPlayer;
class StatusFile;
class FrameClock;

class App {
public:
    static constexpr int kExitSaveFailed = 4;  // a headless run that could not save progress

    explicit App(AppOptions options);
    ~App();

    // Runs until the frame limit, a quit request or the window closing. Returns the
    // process exit code.
    int run();

    // The headless report printed at exit: one JSON object on one line (see appStatus).
    // A run straight into a level adds how it ended: "result" ("none", "win", "lose",
    // "error" with the "error" text), "endFrame" (the frame the result first showed)
    // and "kills" by enemy kind ({"enemy1": 6, "boss1": 1}).
    nlohmann::ordered_json report() const;

private:
    bool setUp();
    bool prepareReplay();
    void startFlightRecorder(const std::string& dataDir);
    void pollEvents();
    void writeBugReport(const std::string& reason);
    void renderFrame();
    void drawNotice(class Painter& painter);
    // The exit code after the run: a replay's verdict, a recording that could not be written.
    int finish(const std::string& exitLine, int code);
    void tearDown();
    // Gives back what the run set process-wide: the crash handler, the input recorder, the
    // log sink, the clock, and a replay's own data folder.
    void releaseProcessState();
    // Notes the first frame the level's result shows; true when the run ends there.
    bool levelEnded();

    AppOptions options_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<StatusFile> status_;  // --status-file
    FlightRecorder flight_;
    std::shared_ptr<FrameClock> clock_;   // the wall clock the game reads: start + frames / 60
    std::optional<Recording> replay_;     // --replay: what the recorded session did
    std::string replayFolder_;            // --replay: the fresh data folder it restored
    bool removeReplayFolder_ = false;     // made by us: removed at exit
    std::string notice_;                  // a line shown over the game (a bug report's folder)
    double noticeUntil_ = 0.0;            // real seconds
    bool reportRequested_ = false;        // F9 this frame
    std::function<void(std::string_view)> previousSink_;  // the log's sink before ours
    long frames_ = 0;
    LevelResult result_ = LevelResult::none;  // the first result the level showed
    long endFrame_ = -1;                      // the frame it showed (-1: not yet)
    std::vector<std::pair<std::string, int>> endKills_;  // the kills by kind at that frame
    std::string errorText_;                   // why the level could not be played
    bool closed_ = false;
    int setupExitCode_ = 1;  // what run() returns when setting up fails
};

}  // namespace fb
