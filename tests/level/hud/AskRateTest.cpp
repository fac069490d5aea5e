// The rating prompt behind the win panel's hook: declining the first question changes no
// key; agreeing twice sets "Rate" (so the win panel asks no more) and opens the store page;
// declining the second resets "CountRate".
#include "HudFixture.h"
#include "core/save/PrefsKeys.h"
#include "level/results/AskRateUI.h"
#include "level/results/Win.h"
#include "platform/device/Device.h"
#include "platform/ui/Selectable.h"

namespace fb::test {

// Reaches both question panels by name under the HUD canvas of HudFixture. They are looked up anew
// on each call and are found while hidden too, so a test can still ask for activeSelf after a
// panel has closed.
class AskRate : public HudFixture {
protected:
    Object& ask() { return *world->find("CanvasHud")->findChild("AskRate"); }
    Object& rate() { return *world->find("CanvasHud")->findChild("Rate"); }
    // Fires the button's onClick directly, so neither pointer input nor layout plays a part, then
    // steps one frame for the panels to settle.
    void press(Object& panel, const char* button) {
        panel.findDescendant(button)->getComponent<Button>()->onClick.invoke();
        frames(1);
    }
};

TEST_F(AskRate, NoOnTheFirstQuestionChangesNothing) {
    // A count other than 0 is needed here: from 0, an unwanted reset would go unnoticed.
    Preferences::global().setInt(PrefsKeys::CountRate, 4);
    ASSERT_TRUE(Win::showRatePrompt);
    Win::showRatePrompt();
    frames(1);
    ASSERT_TRUE(ask().activeSelf());
    press(ask(), "BtnNo");
    EXPECT_FALSE(ask().activeSelf());
    EXPECT_FALSE(rate().activeSelf());
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::Rate), 0);
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::CountRate), 4);
}

TEST_F(AskRate, YesTwiceRatesAndOpensTheStorePage) {
    // The list of opened pages belongs to the global device and may hold entries from earlier
    // tests, so only its growth counts: none after the first yes, one after the second.
    const size_t opened = Device::global().openedUrls().size();
    Win::showRatePrompt();
    frames(1);
    press(ask(), "BtnYes");
    EXPECT_FALSE(ask().activeSelf());
    ASSERT_TRUE(rate().activeSelf());
    EXPECT_EQ(Device::global().openedUrls().size(), opened);
    press(rate(), "BtnYes");
    EXPECT_FALSE(rate().activeSelf());
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::Rate), 1);
    ASSERT_EQ(Device::global().openedUrls().size(), opened + 1);
    EXPECT_NE(Device::global().openedUrls().back().find("/store/apps/details"), std::string::npos);
}

// Starting from 4 makes the reset to 0 visible, while "Rate" staying 0 shows that this answer does
// not count as having rated.
TEST_F(AskRate, NoOnTheSecondResetsTheCount) {
    Preferences::global().setInt(PrefsKeys::CountRate, 4);
    Win::showRatePrompt();
    frames(1);
    press(ask(), "BtnYes");
    press(rate(), "BtnNo");
    EXPECT_FALSE(rate().activeSelf());
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::CountRate), 0);
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::Rate), 0);
}

}  // namespace fb::test
