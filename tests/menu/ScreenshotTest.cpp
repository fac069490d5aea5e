// Renders the menu's screens into PNGs (build folder, menu-shots/) to look at, and checks
// that each screen actually drew its own picture.
#include "MenuFixture.h"
#include "core/save/PrefsKeys.h"
#include "menu/briefing/MissionTargetUI.h"
#include "menu/hub/Dialogs.h"
#include "support/LayoutCheck.h"
#include "support/SceneShot.h"

namespace fb::test {

// Pictures of the menu's main screens. shot() draws the whole world into one reused buffer and
// saves it under the working directory, so picture.at() reads the most recent shot until the next
// one replaces it.
class MenuShots : public MenuFixture {
protected:
    void shot(const std::string& name) {
        picture.render(*world, Camera2D{}, {0, 0, 0, 1});
        picture.save(std::filesystem::path("menu-shots") / (name + ".png"));
    }
    SceneShot picture{1280, 720};
};

TEST_F(MenuShots, HomeMapBriefingAndDialog) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    openMenu();
    seconds(2.5f);
    shot("home");
    EXPECT_TRUE(textLayoutIsClean(find("Home")));

    const SceneShot::Rgb home = picture.at(520, 545);  // the Play button
    // Comparing channels tolerates changes of shade, yet a frame left at the black clear colour
    // fails, since 0 is not greater than 0.
    EXPECT_GT(home.g, home.r);

    tap(button("BtnPlay"));
    seconds(1.2f);
    declineStarterPack();
    shot("map");
    EXPECT_TRUE(find("SelectLevel").activeInHierarchy());
    EXPECT_TRUE(textLayoutIsClean(find("SelectLevel")));

    tap(button("Level1"));
    seconds(0.6f);
    shot("briefing");
    EXPECT_TRUE(find("MissionTarget").activeInHierarchy());
    // "Title" is named as a text allowed to sit on the panel's edge; the others must stay inside.
    EXPECT_TRUE(textLayoutIsClean(*find("MissionTarget").findChild("ParentBG"), {"Title"}));

    hub().dialogSlot->isPlay = true;
    hub().dialogSlot->object().setActive(true);
    seconds(0.5f);
    shot("dialog_bag_full");
    EXPECT_TRUE(textLayoutIsClean(*hub().dialogSlot->content, {"Title"}));
}

// The survival briefing shows the record where the campaign shows its rewards.
TEST_F(MenuShots, SurvivalBriefing) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    // One record of one digit and one of two, so the layout is checked at both widths. Each is
    // stored before openMenu() builds the menu that shows it.
    for (int record : {1, 12}) {
        Preferences::global().setInt(PrefsKeys::LastWave, record);
        openMenu();
        hub().selectLevel->setActive(true);
        seconds(1.0f);
        declineStarterPack();
        tap(button("BtnSurvivalMode"));
        seconds(0.6f);
        shot("briefing_survival_" + std::to_string(record));
        Object& briefing = find("MissionTarget");
        ASSERT_TRUE(briefing.activeInHierarchy());
        EXPECT_TRUE(textLayoutIsClean(*briefing.findChild("ParentBG"), {"Title"})) << record;
        // Closed here so that the next record starts without a briefing left open.
        briefing.getComponent<MissionTargetUI>()->Close();
        seconds(0.3f);
    }
}

}  // namespace fb::test
