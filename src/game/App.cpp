#include "game/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "core/art/GameArt.h"
#include "core/flow/GameManager.h"
#include "core/sound/AudioService.h"
#include "game/AppStatus.h"
#include "game/DemoScene.h"
#include "game/GameScenes.h"
#include "level/scene/LevelLaunch.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/device/Device.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Drawable.h"
#include "platform/render/MainCamera.h"
#include "platform/scene/World.h"
#include "platform/store/DataStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "services/ads/sdk/AdNetwork.h"

namespace fb {

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr float kMaxRealFrame = 0.25f;  // a stalled window never makes one giant step
constexpr std::chrono::milliseconds kFastDrawGap{40};  // --fixed-step windows: wall time between drawn frames
}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() = default;

bool App::setUp() {
    installGameArt();
    std::optional<std::filesystem::path> dir;
    if (!options_.dataDir.empty()) dir = options_.dataDir;
    std::string error;
    if (!openDataStore(resolveDataDir(dir), &error)) {
        logLine("could not open the data folder: " + error);
        return false;
    }
    Random::global().setSeed(options_.seed ? *options_.seed : static_cast<uint64_t>(Clock::global().now()));

    if (options_.headless) {
        window_ = Window::headless();
    } else {
        window_ = Window::open();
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
            for (auto& e : errors) logLine(options_.inputScript + ": " + e.format());
            setupExitCode_ = 2;  // a bad value on the command line
            return false;
        }
        script_ = std::make_unique<ScriptPlayer>(std::move(script), std::move(conditions));
    }
    if (!options_.statusFile.empty()) {
        status_ = std::make_unique<StatusFile>(options_.statusFile);
        if (!status_->open()) {
            logLine("could not write the status file " + options_.statusFile);
            return false;
        }
    }
    AudioService::global().initDefault(options_.headless);
    if (options_.ads) AdNetwork::setOutcome(*options_.ads);

    world_ = std::make_unique<World>();
    world_->addEndOfFrameHook([] { flushDataStore(); });
    // Pointer captures and held buttons belong to the scene that saw them.
    world_->onSceneLoaded([](int) {
        UiEvents::global().reset();
        Input::global().reset();
    });
    LevelLaunch& launch = levelLaunch();
    launch.autopilot = options_.autopilot;
    launch.survival = options_.survival;
    launch.startLevel = !options_.startLevel.empty();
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
    input.beginFrame();
    if (!options_.headless) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) closed_ = true;
            if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat)
                window_->toggleFullscreen();
            input.handleEvent(e);
        }
    }
    if (script_) script_->feed(input, frames_, world_->time().realTime);
    UiEvents::global().process(*world_, input);
}

void App::renderFrame() {
    Painter& painter = renderer_->beginFrame(mainCameraView(*world_), {0.05f, 0.06f, 0.1f, 1});
    renderScene(*world_, painter);
    drawCameraCover(*world_, painter);
    renderer_->endFrame(!options_.headless);
}

int App::run() {
    if (!setUp()) return setupExitCode_;
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    auto lastDrawn = last - std::chrono::hours(1);
    bool drawn = false;  // the newest frame is on the target
    while (!closed_ && !Device::global().quitRequested()) {
        if (options_.frames >= 0 && frames_ >= options_.frames) break;
        if (options_.quitAfterScript && script_ && script_->finished()) break;
        pollEvents();
        float dt = kHeadlessFrame;
        if (!options_.headless && !options_.fixedStep) {
            auto now = clock::now();
            dt = std::min(std::chrono::duration<float>(now - last).count(), kMaxRealFrame);
            last = now;
        }
        world_->step(dt);
        AudioService::global().update(dt);
        ++frames_;
        if (status_) status_->update(*world_, frames_);
        // Headless runs only draw what someone will look at: the last frame. A window
        // stepping fixed frames draws a few a second, however many it steps.
        bool final = options_.frames >= 0 && frames_ >= options_.frames;
        if (options_.headless) drawn = final && !options_.screenshot.empty();
        else drawn = !options_.fixedStep || final || clock::now() - lastDrawn >= kFastDrawGap;
        if (drawn) {
            renderFrame();
            lastDrawn = clock::now();
        }
    }
    if (!drawn && (!options_.headless || !options_.screenshot.empty())) renderFrame();

    if (const ScriptEvent* w = script_ ? script_->waitingAt() : nullptr)
        logLine(options_.inputScript + ": line " + std::to_string(w->line) + " still waiting for " + w->text + " " + w->argument);

    int code = 0;
    if (!options_.screenshot.empty() && !window_->savePng(options_.screenshot)) {
        logLine("could not write the screenshot " + options_.screenshot);
        code = 1;
    }
    auto summary = report();
    tearDown();
    if (options_.headless) std::printf("%s\n", summary.dump().c_str());
    return code;
}

nlohmann::ordered_json App::report() const { return appStatus(world_.get(), frames_); }

void App::tearDown() {
    world_.reset();  // runs every deactivation callback (the exit timestamp among them)
    flushDataStore();
    AudioService::global().shutdown();
    renderer_.reset();
    window_.reset();
}

}  // namespace fb
