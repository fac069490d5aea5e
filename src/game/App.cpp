#include "game/App.h"

#include <SDL.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "core/art/GameArt.h"
#include "core/flow/GameManager.h"
#include "core/lang/LanguageManager.h"
#include "core/layers/GameLayers.h"
#include "core/save/GameFolders.h"
#include "core/sound/AudioService.h"
#include "game/AppStatus.h"
#include "game/DemoScene.h"
#include "game/FPSDisplay.h"
#include "game/SaveNotice.h"
#include "game/GameScenes.h"
#include "level/scene/LevelLaunch.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/device/Device.h"
#include "platform/draw/Painter.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/TextStyle.h"
#include "platform/draw/Window.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Drawable.h"
#include "platform/render/MainCamera.h"
#include "platform/scene/World.h"
#include "platform/store/DataStore.h"
#include "platform/store/Resources.h"
#include "platform/store/SaveFailures.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "services/ads/sdk/AdNetwork.h"
#include "services/moregames/MoregameFetch.h"
#include "services/store/Store.h"

namespace fb {

namespace fs = std::filesystem;

// The wall clock the game reads during a run: the clock at the first frame plus the frames
// stepped since, so that a recorded session and its replay see the same times.
class FrameClock final : public Clock {
public:
    explicit FrameClock(int64_t start) : start_(start) {}
    int64_t now() const override { return start_ + frames_ / 60; }
    void setFrames(long frames) { frames_ = frames; }
    int64_t start() const { return start_; }

private:
    int64_t start_;
    long frames_ = 0;
};

namespace {
constexpr float kFrame = 1.0f / 60.0f;   // every frame steps the world this much
constexpr int kMaxCatchUp = 4;           // a stalled window steps at most this many frames at once
constexpr std::chrono::milliseconds kFastDrawGap{40};  // --fixed-step windows: wall time between drawn frames
constexpr double kNoticeSeconds = 8.0;

// A fresh folder for a replay's data, in the temporary folder.
std::optional<fs::path> freshFolder(std::string& error) {
    std::error_code ec;
    for (int n = 0; n < 1000; ++n) {
        fs::path dir = fs::temp_directory_path(ec) / ("fiveblades-replay-" + std::to_string(getpid()) + "-" + std::to_string(n));
        if (fs::create_directory(dir, ec)) return dir;
    }
    error = "cannot make a folder for the replay's data in " + fs::temp_directory_path(ec).string();
    return std::nullopt;
}
}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() = default;

bool App::prepareReplay() {
    std::string error;
    auto recording = Recording::load(options_.replay, error);
    if (!recording) {
        logLine(options_.replay + ": " + error);
        return false;
    }
    ParseResult recorded = parseAppOptions(recording->header.args);
    if (!recorded.error.empty()) {
        logLine(options_.replay + ": the recording was made with options this game does not take: " + recorded.error);
        return false;
    }
    std::vector<ScriptError> errors;
    InputScript script = InputScript::parse(recording->body, errors);
    if (!errors.empty()) {
        logLine(options_.replay + ": its input does not read: " + errors.front().format() +
                " (counting from the first event)");
        return false;
    }
    fs::path folder;
    if (!options_.dataDir.empty()) {
        folder = options_.dataDir;
    } else {
        auto fresh = freshFolder(error);
        if (!fresh) {
            logLine(error);
            return false;
        }
        folder = *fresh;
        removeReplayFolder_ = true;
    }
    if (!restoreSnapshot(recording->header.data, folder, error)) {
        logLine(options_.replay + ": " + error);
        return false;
    }
    // The recorded game, shown and paced the way this command line says.
    AppOptions merged = recorded.options;
    merged.headless = options_.headless;
    merged.screenshot = options_.screenshot;
    merged.statusFile = options_.statusFile;
    merged.renderer = options_.renderer;
    merged.fixedStep = options_.fixedStep;
    merged.replay = options_.replay;
    merged.frames = recording->frames;
    merged.seed = recording->header.seed;
    merged.clockStart = recording->header.clockStart;
    merged.dataDir = folder.string();
    options_ = std::move(merged);
    replayFolder_ = folder.string();
    script_ = std::make_unique<ScriptPlayer>(std::move(script));
    replay_ = std::move(recording);
    logLine("replay: " + options_.replay + " (" + std::to_string(replay_->frames) + " frames) in " + replayFolder_);
    return true;
}

void App::startFlightRecorder(const std::string& dataDir) {
    std::string error;
    auto snapshot = takeSnapshot(dataDir, error);
    if (!snapshot) {
        logLine("flight recorder: off, " + error);
        return;
    }
    RecordingHeader header;
    header.version = appVersionText();
    header.seed = *options_.seed;
    header.clockStart = clock_->start();
    header.args = options_.simulationArgs;
    header.data = std::move(*snapshot);
    flight_.begin(header, fs::path(dataDir) / "bug-reports");
    previousSink_ = setLogSink([this](std::string_view line) {
        flight_.logged(line);
        if (previousSink_) previousSink_(line);
        else std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    });
    Input::global().setRecorder([this](const ScriptEvent& e) { flight_.record(e); });
    flight_.installCrashHandler();
}

bool App::setUp() {
    Resources::setGlobalRoot(Resources::findContentRoot(kGameContentMarker));
    installGameArt();
    nameGameLayers();
    if (!options_.replay.empty()) {
        setupExitCode_ = 2;  // a recording that cannot be replayed is a bad value on the command line
        if (!prepareReplay()) return false;
        setupExitCode_ = 1;
    }
    std::optional<std::filesystem::path> dir;
    if (!options_.dataDir.empty()) dir = options_.dataDir;
    std::string error;
    fs::path dataDir = resolveDataDir(dir, kGameDataFolder);
    if (!openDataStore(dataDir, &error)) {
        logLine("could not open the data folder: " + error);
        return false;
    }
    clock_ = std::make_shared<FrameClock>(options_.clockStart ? *options_.clockStart : Clock::global().now());
    Clock::setGlobal(clock_);
    if (!options_.seed) options_.seed = static_cast<uint64_t>(clock_->start());
    Random::global().setSeed(*options_.seed);
    startFlightRecorder(dataDir.string());
    if (!options_.record.empty() && !flight_.active()) {
        logLine("--record: cannot record this session (see above)");
        setupExitCode_ = 2;
        return false;
    }

    if (options_.headless) {
        window_ = Window::headless();
    } else {
        WindowConfig config;
        config.renderer = rendererModeFromName(options_.renderer).value_or(RendererMode::automatic);
        window_ = Window::open(config);
        if (!window_) {
            logLine(std::string("could not open a window: ") + SDL_GetError());
            return false;
        }
        Device::global().setWindowed(true);
        // Gamepads are optional: without the subsystem the keys and the pointer still work.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) logLine(std::string("no gamepad support: ") + SDL_GetError());
    }
    if (!window_) {
        logLine("could not create the drawing target");
        return false;
    }
    renderer_ = std::make_unique<Renderer>(*window_);
    setUiTextCache(&renderer_->text());
    if (!options_.inputScript.empty()) {
        std::vector<ScriptError> errors;
        WaitConditions conditions = appWaitConditions([this] { return world_.get(); });
        InputScript script = InputScript::load(options_.inputScript, errors, conditions);
        if (!errors.empty()) {
            for (auto& e : errors) logLine("--input-script " + options_.inputScript + ": " + e.format());
            setupExitCode_ = 2;  // a bad value on the command line
            return false;
        }
        script_ = std::make_unique<ScriptPlayer>(std::move(script), std::move(conditions));
    }
    if (!options_.statusFile.empty()) {
        status_ = std::make_unique<StatusFile>(options_.statusFile);
        std::string why;
        if (!status_->open(&why)) {
            logLine("--status-file " + options_.statusFile + ": " + why);
            setupExitCode_ = 2;  // a bad value on the command line
            return false;
        }
    }
    // A window's clips are made once its first frames are on the screen (see renderFrame).
    AudioService::global().initDefault(options_.headless, false);
    LanguageManager& languages = LanguageManager::Instance();
    languages.LoadAllLanguages(Resources::global());
    languages.InitLanguage(Device::global().language());
    if (auto language = languageFromCode(options_.language)) languages.SetLanguage(*language);
    if (options_.ads) AdNetwork::setOutcome(*options_.ads);
    if (options_.store) Store::setOutcome(*options_.store);
    if (options_.moregames) WebFetch::global().outcome = *options_.moregames;

    world_ = std::make_unique<World>();
    world_->addEndOfFrameHook([] { flushDataStore(); });
    createSaveNotice(*world_);
    if (options_.fps) createFPSDisplay(*world_);
    // Pointer captures and held buttons belong to the scene that saw them.
    world_->onSceneLoaded([](int) {
        UiEvents::global().reset();
        Input::global().reset();
    });
    LevelLaunch& launch = levelLaunch();
    launch.autopilot = options_.autopilot;
    launch.novice = options_.novice;
    launch.survival = options_.survival;
    launch.startLevel = !options_.startLevel.empty();
    launch.heroLevel = options_.heroLevel;
    launch.hero = heroOfNumber(options_.hero);
    if (launch.startLevel) {
        std::string ignored;
        parseStartLevel(options_.startLevel, launch.stage, launch.level, ignored);
    }
    installLevelLaunch(*world_);
    registerGameScenes(*world_);
    world_->registerScene(kSceneDemo, buildDemoScene);
    world_->loadSceneAsync(options_.demo ? kSceneDemo : kSceneSplash);
    return true;
}

void App::pollEvents() {
    Input& input = Input::global();
    if (!options_.headless && window_->sdlWindow()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_->sdlWindow(), &ww, &wh);
        input.setScreen(window_->width(), window_->height(), ww, wh);
    } else {
        input.setScreen(window_->width(), window_->height(), window_->width(), window_->height());
    }
    // A report asked for last frame is written before this frame's input comes in: its exit
    // line then shows what a replay of the frames so far shows.
    if (reportRequested_) {
        reportRequested_ = false;
        writeBugReport("report");
    }
    input.beginFrame();
    if (!options_.headless) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) closed_ = true;
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                if (e.key.keysym.scancode == SDL_SCANCODE_F11) window_->toggleFullscreen();
                if (e.key.keysym.scancode == SDL_SCANCODE_F9) reportRequested_ = true;
            }
            input.handleEvent(e);
        }
    }
    if (script_) script_->feed(input, frames_, world_->time().realTime);
    flight_.endIntake();
    UiEvents::global().process(*world_, input);
}

void App::writeBugReport(const std::string& reason) {
    if (!flight_.active()) {
        notice_ = "No bug report: the flight recorder is off (see the log)";
    } else {
        std::string error;
        auto shot = [this](const fs::path& file) {
            renderFrame();  // the picture the player sees now
            return window_->savePng(file.string());
        };
        auto folder = flight_.writeReport(reason, frames_, report().dump(), shot, error);
        notice_ = folder ? "Bug report saved: " + folder->string() : "Bug report not saved: " + error;
    }
    logLine(notice_);
    noticeUntil_ = world_->time().realTime + kNoticeSeconds;
}

void App::renderFrame() {
    Painter& painter = renderer_->beginFrame(mainCameraView(*world_), {0.05f, 0.06f, 0.1f, 1});
    renderScene(*world_, painter);
    drawCameraCover(*world_, painter);
    drawNotice(painter);
    renderer_->endFrame(!options_.headless);
    // The splash and the menu's first frame are shown: the clips' worker threads may start.
    if (frames_ >= 2) AudioService::global().startSynthesis();
}

void App::drawNotice(Painter& p) {
    if (notice_.empty() || world_->time().realTime >= noticeUntil_) return;
    PainterScope scope(p);
    p.setSpace(Space::Screen);
    p.setLayer("UI");
    p.setOrder(1 << 21);
    TextStyle style = TextStyle::label(20);
    style.align = Align::Center;
    style.valign = VAlign::Middle;
    style.maxWidth = 1180;
    Vec2 size = p.measureText(notice_, style);
    Rect box{640 - size.x / 2 - 18, 128, size.x + 36, size.y + 20};  // under the HUD's top row
    p.fillRoundRect(box, 10, Paint::solid({0.05f, 0.07f, 0.12f, 0.88f}));
    p.text(notice_, {640, box.y + box.h / 2}, style);
}

int App::run() {
    if (!setUp()) {
        releaseProcessState();
        return setupExitCode_;
    }
    using clock = std::chrono::steady_clock;
    // A window steps fixed frames in real time (what it records is what a replay steps);
    // --fixed-step and headless runs step them as fast as the machine allows.
    const bool paced = !options_.headless && !options_.fixedStep;
    auto last = clock::now();
    auto lastDrawn = last - std::chrono::hours(1);
    double owed = kFrame;  // paced: real seconds not yet stepped (the first frame is owed at once)
    int steps = 0;       // paced: frames stepped since the last drawing
    bool drawn = false;  // the newest frame is on the target
    while (!closed_ && !Device::global().quitRequested()) {
        if (options_.frames >= 0 && frames_ >= options_.frames) break;
        if (options_.quitAfterScript && script_ && script_->finished()) break;
        if (paced) {
            auto now = clock::now();
            owed += std::chrono::duration<double>(now - last).count();
            last = now;
            if (owed < kFrame) {
                if (steps > 0 && !drawn) {
                    renderFrame();
                    drawn = true;
                    steps = 0;
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                continue;
            }
            owed = std::min(owed - kFrame, double(kFrame) * kMaxCatchUp);
        }
        flight_.setFrame(frames_);  // the frame being made, as a crash report names it
        if (options_.crashAtFrame >= 0 && frames_ == options_.crashAtFrame) {
            logLine("test crash at frame " + std::to_string(frames_));
            std::abort();
        }
        pollEvents();
        world_->step(kFrame);
        AudioService::global().update(kFrame);
        ++frames_;
        clock_->setFrames(frames_);
        if (status_) status_->update(*world_, frames_);
        const bool ended = levelEnded();
        bool final = ended || (options_.frames >= 0 && frames_ >= options_.frames);
        if (paced) {
            // Drawn once the frames owed are stepped (above), or at the very end.
            drawn = false;
            ++steps;
            if (final) {
                renderFrame();
                drawn = true;
            }
        } else {
            // Headless runs only draw what someone will look at: the last frame. A window
            // stepping fixed frames draws a few a second, however many it steps.
            if (options_.headless) drawn = final && !options_.screenshot.empty();
            else drawn = final || clock::now() - lastDrawn >= kFastDrawGap;
            if (drawn) {
                renderFrame();
                lastDrawn = clock::now();
            }
        }
        if (ended) break;
    }
    if (!options_.screenshot.empty() && !notice_.empty()) {
        notice_.clear();  // the picture is of the game alone
        drawn = false;
    }
    if (!drawn && (!options_.headless || !options_.screenshot.empty())) renderFrame();

    if (const ScriptEvent* w = script_ ? script_->waitingAt() : nullptr)
        logLine(options_.inputScript + ": line " + std::to_string(w->line) + " still waiting for " + w->text + " " + w->argument);

    int code = 0;
    if (result_ == LevelResult::error && options_.headless) code = 1;  // the level asked for could not be played
    if (!options_.screenshot.empty() && !window_->savePng(options_.screenshot)) {
        logLine("could not write the screenshot " + options_.screenshot);
        code = 1;
    }
    std::string exitLine = report().dump();
    code = finish(exitLine, code);
    tearDown();
    // The last saves run at quit. A headless run is judged by its exit code alone, so
    // progress it could not save fails it.
    const int saveErrors = SaveFailures::global().count();
    if (auto line = nlohmann::ordered_json::parse(exitLine, nullptr, false);
        line.is_object() && line.value("saveErrors", 0) != saveErrors) {
        line["saveErrors"] = saveErrors;
        exitLine = line.dump();
    }
    if (options_.headless && saveErrors > 0 && code == 0) code = kExitSaveFailed;
    if (options_.headless || !options_.record.empty() || replay_) std::printf("%s\n", exitLine.c_str());
    return code;
}

int App::finish(const std::string& exitLine, int code) {
    if (!options_.record.empty()) {
        std::string error;
        if (!FlightRecorder::writeFile(options_.record, flight_.text(frames_, exitLine), error)) {
            logLine("--record: " + error);
            return 1;
        }
        logLine("recorded " + std::to_string(frames_) + " frames to " + options_.record);
    }
    if (!replay_) return code;
    if (exitLine == replay_->exitLine) {
        logLine("replay: ends as the recording did");
        return code;
    }
    auto recorded = nlohmann::json::parse(replay_->exitLine, nullptr, false);
    if (recorded.is_object() && recorded.contains("crash")) {
        logLine("replay: the recording ended in a crash (" + recorded["crash"].get<std::string>() + ") at frame " +
                std::to_string(replay_->frames) + "; this replay did not crash");
        return 3;
    }
    auto replayed = nlohmann::json::parse(exitLine, nullptr, false);
    std::string diff;
    if (recorded.is_object() && replayed.is_object()) {
        for (auto& [key, value] : recorded.items()) {
            auto mine = replayed.find(key);
            if (mine == replayed.end() || *mine != value)
                diff += " " + key + ": recorded " + value.dump() + ", replayed " + (mine == replayed.end() ? "nothing" : mine->dump()) + ";";
        }
    }
    logLine("replay: differs from the recording at its end:" + (diff.empty() ? std::string(" the exit lines differ") : diff));
    return 3;
}

// A headless autopilot run into a level without a frame limit ends with the level's
// result; every run into a level notes it.
bool App::levelEnded() {
    const LevelLaunch& launch = levelLaunch();
    if (!launch.straightToPlay()) return false;
    if (result_ == LevelResult::none) {
        result_ = levelResult();
        if (result_ == LevelResult::none) return false;
        endFrame_ = frames_;
        endKills_ = levelKills();
        errorText_ = levelErrorText();
    }
    return options_.headless && options_.autopilot && options_.frames < 0;
}

nlohmann::ordered_json App::report() const {
    nlohmann::ordered_json j = appStatus(world_.get(), frames_);
    if (!levelLaunch().straightToPlay()) return j;
    j["result"] = levelResultName(result_);
    if (endFrame_ >= 0) j["endFrame"] = endFrame_;
    if (result_ == LevelResult::error) j["error"] = errorText_;
    nlohmann::ordered_json kills = nlohmann::ordered_json::object();
    for (auto& [kind, n] : endFrame_ >= 0 ? endKills_ : levelKills()) kills[kind] = n;
    j["kills"] = std::move(kills);
    return j;
}

void App::releaseProcessState() {
    flight_.removeCrashHandler();
    Input::global().setRecorder({});
    if (flight_.active()) setLogSink(std::move(previousSink_));
    if (clock_) Clock::setGlobal(std::make_shared<SystemClock>());
    if (removeReplayFolder_) {
        std::error_code ec;
        fs::remove_all(replayFolder_, ec);
        removeReplayFolder_ = false;
    }
}

void App::tearDown() {
    world_.reset();  // runs every deactivation callback (the exit timestamp among them)
    endLevelLaunch();
    flushDataStore();
    releaseProcessState();
    AudioService::global().shutdown();
    renderer_.reset();
    window_.reset();
}

}  // namespace fb
