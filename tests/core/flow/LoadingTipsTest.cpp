/*
 * Checks how the loading overlays choose a tip line, show it and remember its index in the
 * preferences. The fixture writes its own tip files and data store, and activating an overlay is
 * what triggers the choice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/flow/LoadingUI.h"
#include "core/save/GameFolders.h"
#include "core/save/PrefsKeys.h"
#include "platform/base/Random.h"
#include "platform/scene/World.h"
#include "platform/store/DataStore.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"

namespace fb {

class LoadingTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = std::filesystem::temp_directory_path() / ("fb-tips-" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "content");
        // Three lines with an empty middle one, so valid indexes are 0 to 2.
        std::ofstream(root / "content" / "TextLoading.txt") << "first\n\nthird";
        std::ofstream(root / "content" / "TextTip.txt") << "only tip";
        Resources::setGlobalRoot(root / "content");
        openDataStore(root / "data");
        Random::global().setSeed(5);
    }
    void TearDown() override {
        // The resource root is global, so it goes back to the real content before the temporary
        // folder is deleted.
        Resources::setGlobalRoot(Resources::findContentRoot(kGameContentMarker));
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    World world;
};

TEST_F(LoadingTipsTest, LinesKeepEmptyOnes) {
    EXPECT_EQ(splitTipLines("a\n\nc"), (std::vector<std::string>{"a", "", "c"}));
    // A line end at the very end yields one more empty line, and the "\r" of a "\r\n" is not part
    // of the tip.
    EXPECT_EQ(splitTipLines("a\r\nb\n"), (std::vector<std::string>{"a", "b", ""}));
}

TEST_F(LoadingTipsTest, EachShowingPicksAndStoresATip) {
    auto& ui = world.createObject("Loading").addComponent<LoadingUI>();  // activation reads
    // The default of -1 tells a missing index from a stored 0.
    int index = Preferences::global().getInt(PrefsKeys::indexTextTip, -1);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    const char* lines[] = {"first", "", "third"};
    EXPECT_EQ(ui.tip(), std::string("TIP: ") + lines[index]);
}

TEST_F(LoadingTipsTest, SecondOverlayShowsThePreviousTipOnceWithoutWriting) {
    Preferences::global().setInt(PrefsKeys::indexTextTip, 2);
    Object& o = world.createObject("Loading");
    // The object is inactive while the component is added, because activation reads isLoading2 and
    // the flag must be set before that.
    o.setActive(false);
    auto& ui = o.addComponent<LoadingUI>();
    ui.isLoading2 = true;
    o.setActive(true);
    EXPECT_EQ(ui.tip(), "TIP: third");
    EXPECT_FALSE(ui.isLoading2);
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::indexTextTip), 2);
}

TEST_F(LoadingTipsTest, TipFileOverlayAndStaleIndex) {
    Preferences::global().setInt(PrefsKeys::indexTextTip, 2);
    Object& o = world.createObject("Loading");
    o.setActive(false);
    auto& ui = o.addComponent<LoadingUI1>();
    ui.isLoading2 = true;  // index 2 does not exist in a one-line file
    o.setActive(true);
    EXPECT_EQ(ui.tip(), "TIP: only tip");
}

}  // namespace fb
