// The tutorial level's hints: five panels a tap apart (taps inside the 1 s lock are
// ignored), then a 3-2-1 countdown run by the GameManager that hides the overlay; and
// their pictures in English and Vietnamese, no text spilling or overlapping.
#include "HudFixture.h"
#include "core/lang/LanguageManager.h"
#include "level/hud/Intro.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "support/LayoutCheck.h"
#include "support/SceneShot.h"

namespace fb::test {

// Drives the overlay by invoking its button handler and advancing world time, then reads back
// which objects are active.
class IntroHints : public HudFixture {
protected:
    void TearDown() override {
        // The language manager is a singleton that outlives the test, so Vietnamese left selected
        // would carry over into later tests.
        LanguageManager::Instance().selectedLanguage = LanguageType::English;
        HudFixture::TearDown();
    }
    Object& overlay() { return *world->find("CanvasHud")->findChild("Intro"); }
    Intro& intro() { return *overlay().getComponent<Intro>(); }
    // The one hint panel shown, or "" when none.
    std::string shownHint() {
        // Names of active panels are joined, so two shown at once give "IntroMove1IntroMove2",
        // which equals no single name and fails the comparison.
        std::string shown;
        for (const char* n : {"IntroMove1", "IntroMove2", "IntroAtk", "IntroDash", "IntroSkill"})
            if (overlay().findChild(n)->activeSelf()) shown += n;
        return shown;
    }
    // Invokes the handler directly, so pointer routing and hit testing play no part.
    void click() { intro().btnClick->onClick.invoke(); }
};

TEST_F(IntroHints, HintsStepOnTapsThenTheCountdownHidesThem) {
    overlay().setActive(true);
    frames(2);
    EXPECT_EQ(shownHint(), "");
    EXPECT_FALSE(overlay().findChild("Fill")->activeSelf());
    click();  // locked before the first hint
    seconds(5.1f);
    EXPECT_EQ(shownHint(), "IntroMove1");
    EXPECT_TRUE(overlay().findChild("Fill")->activeSelf());
    for (const char* next : {"IntroMove2", "IntroAtk", "IntroDash", "IntroSkill"}) {
        click();
        // No time passes between the two taps. If the second counted, the first round would show
        // IntroAtk instead of IntroMove2.
        click();  // inside the lock: ignored
        EXPECT_EQ(shownHint(), next);
        // Outlasts the 1 s lock, so the next round's first tap counts.
        seconds(1.1f);
    }
    click();
    EXPECT_EQ(shownHint(), "");
    EXPECT_FALSE(overlay().findChild("Fill")->activeSelf());
    Text& count = *overlay().findChild("TxtCount")->getComponent<Text>();
    frames(1);
    EXPECT_TRUE(count.object().activeSelf());
    EXPECT_EQ(count.text, "3");
    seconds(1.0f);
    EXPECT_EQ(count.text, "2");
    seconds(1.0f);
    EXPECT_EQ(count.text, "1");
    // The extra 0.1 s carries the clock past the end of the third second, when the overlay goes.
    seconds(1.1f);
    EXPECT_FALSE(overlay().activeSelf());
}

class IntroHintsIn : public IntroHints, public ::testing::WithParamInterface<LanguageType> {};

TEST_P(IntroHintsIn, EveryHintFits) {
    SceneShot picture{1280, 720};
    const LanguageType language = GetParam();
    LanguageManager::Instance().SetLanguage(language);
    const std::string tag = language == LanguageType::English ? "en_" : "vi_";
    overlay().setActive(true);
    seconds(5.1f);
    for (const char* n : {"IntroMove1", "IntroMove2", "IntroAtk", "IntroDash", "IntroSkill"}) {
        SCOPED_TRACE(tag + n);
        picture.render(*world, Camera2D{}, {0.2f, 0.3f, 0.4f, 1});
        // English IntroDash, for instance, is saved as en_intro_IntroDash.png.
        picture.save(std::filesystem::path("hud-shots") / (tag + "intro_" + n + ".png"));
        Object& bubble = *overlay().findChild(n)->findChild("Bubble");
        EXPECT_TRUE(textLayoutIsClean(bubble));
        Text& t = *bubble.findChild("Text")->getComponent<Text>();
        // Scales the preferred height to the font size actually drawn: 120 high at size 40, drawn
        // at 30, gives 90 and passes. One unit of tolerance is allowed.
        EXPECT_LE(t.preferredSize().y * t.resolvedFontSize() / t.fontSize, 92.0f + 1.0f);
        click();
        seconds(1.1f);
    }
    // The last tap started the countdown 1.1 s ago, so 4.6 s have passed in all, beyond its three
    // seconds.
    seconds(3.5f);
    EXPECT_FALSE(overlay().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Languages, IntroHintsIn, ::testing::Values(LanguageType::English, LanguageType::Vietnamese),
                         [](const auto& info) { return std::string(languageName(info.param)); });

}  // namespace fb::test
