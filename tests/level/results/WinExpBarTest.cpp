// The win panel's experience bar when the win's experience passes the next level's
// threshold: the bar fills to its end and the percentage never reads past 100.
#include <string>

#include "../hud/HudFixture.h"
#include "level/results/Win.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb::test {

TEST_F(HudFixture, WinExpBarStopsAtOneHundredPercentOnALevelUp) {
    Object& panel = *popups().win;
    panel.setActive(true);
    frame();
    Win& win = *panel.getComponent<Win>();
    ASSERT_TRUE(win.txtPercent && win.sliderExp);
    win.UpdateExp(286, 100);  // 2.86 levels' worth, as a first win can pay
    float most = 0;
    for (int i = 0; i < 90; ++i) {
        frame();
        const std::string& text = win.txtPercent->text;
        ASSERT_FALSE(text.empty());
        most = std::max(most, std::stof(text));
        EXPECT_LE(win.sliderExp->fillAmount, 1.0f);
    }
    EXPECT_FLOAT_EQ(most, 100.0f);
}

}  // namespace fb::test
