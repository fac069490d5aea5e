// The more-games manager in a world: the list through the fetch layer (the shipped local
// host, or a host of the test's own), the draw pool prepared once, tiles and their icons,
// a failed download retried, and tile clicks through the link filter.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/util/MenuWidgets.h"
#include "platform/base/Random.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"
#include "platform/store/StoreTestSupport.h"
#include "platform/ui/UiImage.h"
#include "services/ads/API.h"
#include "services/moregames/MoregameFetch.h"
#include "services/moregames/MoregameItemUi.h"
#include "services/moregames/MoregameManager.h"

namespace fb {

namespace {

// The shipped local host, counting what it was asked; `csv` replaces the list when set.
class CountingHost : public WebHost {
public:
    std::string csv;
    int listRequests = 0, iconRequests = 0;
    FetchResult get(const std::string& url) override {
        const bool list = url.find("/spreadsheet/ccc") != std::string::npos;
        (list ? listRequests : iconRequests)++;
        if (list && !csv.empty()) return {true, csv, {}};
        return local.get(url);
    }
    LocalWebHost local{std::filesystem::path(FB_SOURCE_DIR) / "content" / "moregames"};
};

// Four games in the list, this game's own among them.
constexpr const char* kFourGames =
    "Name,Link,Icon,Feature\n"
    "Hammer Heroes,com.fiveblades.hammerheroes,https://cdn.example.com/hammer_heroes,true\n"
    "Five Blades,com.fiveblades.game,https://cdn.example.com/five_blades,false\n"
    "Arrow Storm,com.fiveblades.arrowstorm,https://cdn.example.com/arrow_storm,false\n"
    "Gem Miner,com.fiveblades.gemminer,https://cdn.example.com/gem_miner,false\n";

class MoregameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::resetGlobal();
        Files::setGlobalRoot(dir.path());
        Resources::setGlobalRoot(std::filesystem::path(FB_SOURCE_DIR) / "content");
        API::OnFetchCompleted().clear();
        WebFetch::global().outcome = MoregamesOutcome::ok;
        WebFetch::global().setHost(host);
        Random::global().setSeed(11);
    }
    void TearDown() override {
        API::OnFetchCompleted().clear();
        WebFetch::global().outcome = MoregamesOutcome::ok;
        WebFetch::global().setHost(nullptr);
        Preferences::resetGlobal();
    }

    // The facade (remote settings ready, as shipped) and the manager.
    MoregameManager& start() {
        world.createObject("API").addComponent<API>();
        createMoregameManager(world);
        return *MoregameManager::Instance();
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.step(1.0f / 60.0f);
    }
    // A tile as the panel builds one: a click area, the icon, the placeholder.
    MoregameItemUi& tile(bool feature = false) {
        Object& root = world.createObject("Screen");
        Object& o = uiNode(root, "Tile", {100, 100}, {160, 200});
        MoregameItemUi& t = o.addComponent<MoregameItemUi>();
        t.IsFeature = feature;
        Object& icon = uiNode(o, "Icon", {80, 80}, {128, 128});
        t.IconView = &icon.addComponent<RawImage>();
        t.placeholder = &uiNode(o, "Placeholder", {80, 80}, {128, 128});
        return t;
    }

    test::TempDir dir;
    std::shared_ptr<CountingHost> host = std::make_shared<CountingHost>();
    World world;
};

}  // namespace

TEST_F(MoregameManagerTest, TheListComesOnceThoughTheReadyMomentComesTwiceAndOwnGameIsGone) {
    MoregameManager& m = start();
    EXPECT_EQ(m.state(), MoregameListState::waiting);
    run(1.0f);
    ASSERT_EQ(m.state(), MoregameListState::ready);
    EXPECT_EQ(host->listRequests, 1);  // the facade called twice; one download
    EXPECT_EQ(m.pool().available(), 5u);
    for (const MoregameInfor& g : m.moregameInfors.Moregames) EXPECT_NE(g.GameLink, "com.fiveblades.game");
    EXPECT_EQ(m.moregameInfors.Feature.GameName, "Hammer Heroes");

    // Another ready report after tiles drew games keeps the pool as it is.
    MoregameItemUi& t = tile();
    run(0.1f);
    EXPECT_EQ(m.pool().available(), 4u);
    const std::string drawn = t.Infor.GameLink;
    m.PrepareList();
    API::OnFetchCompleted().invoke();
    run(1.0f);
    EXPECT_EQ(host->listRequests, 1);
    EXPECT_EQ(m.pool().available(), 4u);
    EXPECT_EQ(t.Infor.GameLink, drawn);

    // A second manager (the menu scene built again) removes itself.
    createMoregameManager(world);
    run(0.1f);
    EXPECT_EQ(MoregameManager::Instance(), &m);
}

TEST_F(MoregameManagerTest, TheManagerAndItsPoolSurviveSceneLoads) {
    // Each load of the scene makes the process-wide objects again, as the menu's builder does.
    world.registerScene(1, [](World& w) {
        w.createObject("API").addComponent<API>();
        createMoregameManager(w);
    });
    world.loadSceneAsync(1);
    run(1.0f);
    MoregameManager* first = MoregameManager::Instance();
    ASSERT_TRUE(first && first->state() == MoregameListState::ready);
    tile();
    run(0.1f);
    const size_t left = first->pool().available();
    for (int load = 0; load < 2; ++load) {
        world.loadSceneAsync(1);
        run(1.0f);
        EXPECT_EQ(MoregameManager::Instance(), first);
        EXPECT_EQ(first->pool().available(), left);
    }
    EXPECT_EQ(host->listRequests, 1);
}

TEST_F(MoregameManagerTest, ThreeTilesGetThreeDifferentGamesAndAFourthRequestTheOldest) {
    host->csv = kFourGames;  // three games once this one's own entry is gone
    MoregameManager& m = start();
    MoregameItemUi* tiles[] = {&tile(), &tile(), &tile()};  // waiting before the list is ready
    run(1.0f);
    std::set<std::string> links;
    for (MoregameItemUi* t : tiles) {
        EXPECT_FALSE(t->Infor.GameLink.empty());
        EXPECT_NE(t->Infor.GameLink, "com.fiveblades.game");
        links.insert(t->Infor.GameLink);
    }
    EXPECT_EQ(links.size(), 3u);
    EXPECT_EQ(m.pool().available(), 0u);

    // The first tile was served first: the fourth request gives its game again.
    const std::string oldest = tiles[0]->Infor.GameLink;
    tiles[0]->object().setActive(false);
    MoregameItemUi& fourth = tile();
    run(0.1f);
    EXPECT_EQ(fourth.Infor.GameLink, oldest);

    MoregameItemUi& feature = tile(true);
    run(0.1f);
    EXPECT_EQ(feature.Infor.GameName, "Hammer Heroes");
}

TEST_F(MoregameManagerTest, IconsArePaintedDownloadedDecodedAndKeptByPackage) {
    MoregameManager& m = start();
    run(1.0f);
    MoregameItemUi& t = tile(true);
    EXPECT_TRUE(t.placeholder->activeSelf());
    run(1.0f);
    ASSERT_TRUE(t.hasIcon());
    EXPECT_FALSE(t.IsLoading);
    EXPECT_FALSE(t.placeholder->activeSelf());
    EXPECT_EQ(t.IconView->image->width(), 128);
    EXPECT_EQ(m.MoregameLoaded.count("com.fiveblades.hammerheroes"), 1u);

    // The same game on another tile takes the kept icon without a download.
    const int before = host->iconRequests;
    MoregameItemUi& again = tile(true);
    run(0.1f);
    EXPECT_TRUE(again.hasIcon());
    EXPECT_EQ(host->iconRequests, before);
}

TEST_F(MoregameManagerTest, IconsThatFailLeaveThePlaceholderWithTheName) {
    WebFetch::global().outcome = MoregamesOutcome::noicons;
    start();
    MoregameItemUi& t = tile();
    run(1.5f);
    EXPECT_FALSE(t.Infor.GameName.empty());
    EXPECT_FALSE(t.hasIcon());
    EXPECT_FALSE(t.IsLoading);
    EXPECT_TRUE(t.placeholder->activeSelf());
}

TEST_F(MoregameManagerTest, AFailedListWaitsForTheNextOpening) {
    WebFetch::global().outcome = MoregamesOutcome::fail;
    MoregameManager& m = start();
    MoregameItemUi& t = tile();
    run(1.0f);
    EXPECT_EQ(m.state(), MoregameListState::failed);
    EXPECT_TRUE(t.Infor.GameLink.empty());
    m.Retry();  // still no connection
    run(1.0f);
    EXPECT_EQ(m.state(), MoregameListState::failed);

    WebFetch::global().outcome = MoregamesOutcome::ok;
    m.Retry();
    EXPECT_EQ(m.state(), MoregameListState::loading);
    run(1.0f);
    EXPECT_EQ(m.state(), MoregameListState::ready);
    EXPECT_FALSE(t.Infor.GameLink.empty());  // the waiting tile got its game
}

TEST_F(MoregameManagerTest, ATileOpensOnlyFilteredLinksFromTheList) {
    host->csv =
        "Name,Link,Icon,Feature\n"
        "Good,com.fiveblades.good,https://cdn.example.com/good,true\n"
        "Evil,com.evil\"; rm -rf ~,https://cdn.example.com/evil,false\n";
    start();
    MoregameItemUi& good = tile(true);
    MoregameItemUi& evil = tile();
    run(1.0f);
    ASSERT_EQ(evil.Infor.GameName, "Evil");
    const size_t before = Device::global().openedUrls().size();
    EXPECT_TRUE(good.OnClick());
    ASSERT_EQ(Device::global().openedUrls().size(), before + 1);
    EXPECT_EQ(Device::global().openedUrls().back(), "https://play.google.com/store/apps/details?id=com.fiveblades.good");
    EXPECT_FALSE(evil.OnClick());
    EXPECT_EQ(Device::global().openedUrls().size(), before + 1);
}

}  // namespace fb
