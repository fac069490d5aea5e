// The whole gameplay scene on a copy of the content with one file broken: the level never
// starts with a hero made of empty tables or with figures that never finish an animation;
// it shows "cannot be played", names the file, and offers the way back.
#include "LevelFixture.h"
#include "level/scene/LevelEnd.h"

namespace fb::test {

namespace fs = std::filesystem;

struct BrokenFile {
    const char* name;   // of the test case
    const char* file;
    const char* text;   // replaces the file; null: the file is missing
    const char* named;  // in the level's error
};

class BrokenContent : public LevelWorld, public ::testing::WithParamInterface<BrokenFile> {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        const BrokenFile& c = GetParam();
        fs::copy(fs::path(FB_SOURCE_DIR) / "content", content_.path(), fs::copy_options::recursive);
        if (c.text) writeFile(content_.path() / c.file, c.text);
        else fs::remove(content_.path() / c.file);
        Resources::setGlobalRoot(content_.path());
        world.registerScene(kSceneMenu, [](World&) {});
        map = &world.createObject("MapControl").addComponent<MapControl>();
        world.createObject("DataControl").addComponent<DataControl>();
    }

    TempDir content_;
};

TEST_P(BrokenContent, ALevelNeedingItCannotBePlayedAndSaysWhichFile) {
    map->stage = 0;
    map->level = 0;
    buildGamePlayScene(world);
    seconds(4);
    SpawnManager* s = SpawnManager::Ins();
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->levelError.find(GetParam().named), std::string::npos) << s->levelError;
    Object* canvasObject = world.find("CanvasGamePlay");
    auto* canvas = canvasObject ? canvasObject->getComponent<CanvasGamePlay>() : nullptr;
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->error, s->levelError);  // "This level cannot be played" and the reason
    EXPECT_EQ(s->playerControl(), nullptr);
    EXPECT_NE(GameManager::Ins()->gameState, GameState::playing);
    EXPECT_EQ(levelResult(), LevelResult::error);
    Input::global().beginFrame();
    Input::global().pressKey(Key::Escape);
    world.step(kFrame);
    EXPECT_TRUE(world.sceneLoadPending());  // back to the menu
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenContent,
                         ::testing::Values(BrokenFile{"HeroTable", "tables/HeroesData.json", "{\"listHeroes\": [", "tables/HeroesData"},
                                           BrokenFile{"NoCurve", "tables/NextExp.json", nullptr, "tables/NextExp"},
                                           BrokenFile{"EnemySkeleton", "skeletons/enemy1.json", "{\"bones\": 5}", "skeletons/enemy1"},
                                           BrokenFile{"HeroSkeleton", "skeletons/player1.json", "not a skeleton", "skeletons/player1"}),
                         [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

}  // namespace fb::test
