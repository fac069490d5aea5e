// The process-wide state a headless game world leans on, set up for one test and put back
// after it: fresh preferences past the tutorial, save files in a temporary folder, the
// shipped content, the game's layer table, released input and a seeded random source.
#pragma once
#include <cstdint>
#include <filesystem>

#include "core/art/GameArt.h"
#include "core/layers/GameLayers.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Layers.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"
#include "platform/store/StoreTestSupport.h"

namespace fb::test {

class GameGlobals {
public:
    // Call from the fixture's SetUp, before the world builds anything.
    void begin(uint64_t seed) {
        installGameArt();
        Preferences::resetGlobal();
        Files::setGlobalRoot(saves_.path());
        Resources::setGlobalRoot(std::filesystem::path(FB_SOURCE_DIR) / "content");
        Preferences::global().setInt("IntroStart", 1);  // past the tutorial
        Layers::reset();
        configureGameLayers();
        Input::global().reset();
        Random::global().setSeed(seed);
    }
    // Call from the fixture's TearDown.
    void end() {
        Input::global().reset();
        Preferences::resetGlobal();
        Layers::reset();
    }
    const std::filesystem::path& saves() const { return saves_.path(); }

private:
    TempDir saves_;
};

}  // namespace fb::test
