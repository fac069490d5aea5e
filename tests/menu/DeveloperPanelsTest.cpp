// The developer panels (the cheat panel, the ads test panel) are in the menu of a
// developer build only (FB_DEVELOPER): a default build's menu has neither, and no key
// brings one.
#include "core/save/PrefsKeys.h"
#include "MenuFixture.h"

namespace fb::test {

namespace {

constexpr const char* kDeveloperObjects[] = {"HackControl", "BtnHack", "PopupHack", "TestAPI"};

#if FB_DEVELOPER
constexpr bool kDeveloperBuild = true;
#else
constexpr bool kDeveloperBuild = false;
#endif

}  // namespace

class DeveloperPanels : public MenuFixture {
protected:
    // The names of the developer objects in the scene, shown or hidden.
    std::vector<std::string> present() {
        std::vector<std::string> found;
        for (const char* name : kDeveloperObjects)
            for (Object* r : world->roots())
                if (r->name() == name || r->findDescendant(name)) {
                    found.emplace_back(name);
                    break;
                }
        return found;
    }
};

TEST_F(DeveloperPanels, OnlyADeveloperBuildsMenuHasThemAndNoKeyOpensThemOtherwise) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    openMenu();
    seconds(2.5f);
    if (kDeveloperBuild) {
        EXPECT_EQ(present().size(), std::size(kDeveloperObjects));
        return;
    }
    EXPECT_TRUE(present().empty());
    tap(button("BtnPlay"));
    seconds(1.0f);
    declineStarterPack();
    for (int k = 1; k < kKeyCount; ++k) {
        pressKey(static_cast<Key>(k));
        EXPECT_TRUE(present().empty()) << keyName(static_cast<Key>(k));
    }
}

}  // namespace fb::test
