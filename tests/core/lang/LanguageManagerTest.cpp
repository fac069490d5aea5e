/*
 * Checks how the language is chosen at start, how texts are looked up and how live labels follow a
 * switch. InitLanguage settles the language from the preferences or the device number and stores
 * the result. SetLanguage changes it later, rewrites the labels bound to a key and stores the
 * choice. The manager is one shared instance, so the fixture swaps in small tables and puts the
 * real ones back afterwards.
 */
#include <gtest/gtest.h>

#include "core/lang/LanguageManager.h"
#include "core/lang/TextLocalizer.h"
#include "core/util/MenuWidgets.h"
#include "platform/scene/World.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"
#include "platform/store/StoreTestSupport.h"
#include "platform/ui/Text.h"

namespace fb {

class LanguageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::resetGlobal();
        Files::setGlobalRoot(dir.path());
        lm.SetData(LanguageType::English, "greet=Hello\nscore=Score {0} of {1}\nonlyEnglish=Only");
        // Vietnamese lacks onlyEnglish on purpose, which gives the fallback test a key to miss.
        lm.SetData(LanguageType::Vietnamese, "greet=Xin chào\nscore=Điểm {0} trên {1}");
        lm.selectedLanguage = LanguageType::English;
    }
    void TearDown() override {
        // Later tests in this process use the same manager, so the small tables must not stay
        // loaded.
        lm.LoadAllLanguages(Resources::global());
        lm.selectedLanguage = LanguageType::English;
        Preferences::resetGlobal();
    }
    test::TempDir dir;
    LanguageManager& lm = LanguageManager::Instance();
};

// One start of the game: what the preferences hold, what the device reports and which language
// must result. -1 is used for absent because 0 is itself a stored value under test.
struct ChoiceCase {
    const char* name;
    int isSelected;       // "IsSelectedLanguage" before the start (-1: absent)
    int stored;           // "SelectedLanguage" before the start (-1: absent)
    int device;           // the device's language number
    LanguageType expected;
};

class LanguageChoice : public LanguageManagerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, PicksStoredThenDeviceThenEnglish) {
    const ChoiceCase& c = GetParam();
    Preferences& prefs = Preferences::global();
    if (c.isSelected >= 0) prefs.setInt("IsSelectedLanguage", c.isSelected);
    if (c.stored >= 0) prefs.setInt("SelectedLanguage", c.stored);
    lm.InitLanguage(c.device);
    EXPECT_EQ(lm.selectedLanguage, c.expected);
    // Both preferences are written whatever the source of the choice. A stored 7, for example, is
    // replaced by the number of English.
    EXPECT_EQ(prefs.getInt("SelectedLanguage"), static_cast<int>(c.expected));
    EXPECT_EQ(prefs.getInt("IsSelectedLanguage"), 1);
}

// The stored number counts only when IsSelectedLanguage is set: with the flag at 1, stored 1 beats
// device 2 and gives Vietnamese, but without the flag the same numbers give English. Once the flag
// is set the device is not asked, so stored 0 with device 1 gives English. The row names become
// test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Start, LanguageChoice,
    ::testing::Values(ChoiceCase{"storedVietnamese", 1, 1, 2, LanguageType::Vietnamese},
                      ChoiceCase{"storedEnglishOverDevice", 1, 2, 1, LanguageType::English},
                      ChoiceCase{"storedZeroFallsBackToEnglish", 1, 0, 1, LanguageType::English},
                      ChoiceCase{"storedUnknownNumber", 1, 7, 1, LanguageType::English},
                      ChoiceCase{"firstStartDeviceVietnamese", -1, -1, 1, LanguageType::Vietnamese},
                      ChoiceCase{"firstStartDeviceEnglish", -1, -1, 2, LanguageType::English},
                      ChoiceCase{"firstStartDeviceUnknown", -1, -1, 0, LanguageType::English},
                      ChoiceCase{"firstStartDeviceUnsupported", -1, -1, 9, LanguageType::English},
                      ChoiceCase{"storedButNotChosenYet", -1, 1, 2, LanguageType::English}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageManagerTest, MissingKeyFallsBackToEnglishThenToTheKey) {
    lm.SetLanguage(LanguageType::Vietnamese);
    EXPECT_EQ(tr("greet"), "Xin chào");
    EXPECT_EQ(tr("onlyEnglish"), "Only");
    EXPECT_EQ(tr("nowhere"), "nowhere");
    EXPECT_EQ(trf("score", {"3", "5"}), "Điểm 3 trên 5");
}

TEST_F(LanguageManagerTest, SwitchingRelabelsLiveTextsAndPersists) {
    lm.InitLanguage(2);  // the first start: English, and the choice is made
    World world;
    Object& root = world.createObject("root");
    Text& plain = uiText(root, "Plain", {50, 20}, {100, 40}, "@greet", 20);
    Text& args = localize(uiText(root, "Args", {50, 60}, {100, 40}, "", 20), "score", {"1", "2"});
    // No "@" and no localize call, so this text is bound to no key and a switch must leave it
    // alone.
    Text& fixed = uiText(root, "Fixed", {50, 100}, {100, 40}, "42", 20);
    Object& gone = world.createObject("gone", &root);
    localize(gone.addComponent<Text>(), "greet");
    EXPECT_EQ(plain.text, "Hello");
    EXPECT_EQ(args.text, "Score 1 of 2");

    // Removes a bound label before the switch, so SetLanguage has to cope with a text that no
    // longer exists.
    world.destroy(gone);
    world.step(1.0f / 60);
    lm.SetLanguage(LanguageType::Vietnamese);
    EXPECT_EQ(plain.text, "Xin chào");
    EXPECT_EQ(args.text, "Điểm 1 trên 2");
    EXPECT_EQ(fixed.text, "42");
    EXPECT_EQ(Preferences::global().getInt("SelectedLanguage"), 1);

    // A restart reads the choice back.
    ASSERT_TRUE(Preferences::global().flush());
    Preferences::resetGlobal();
    // Sets the shared manager back by hand. With the device also reporting English, Vietnamese can
    // then come only from the stored preference.
    lm.selectedLanguage = LanguageType::English;
    lm.InitLanguage(2);
    EXPECT_EQ(lm.selectedLanguage, LanguageType::Vietnamese);
    EXPECT_EQ(plain.text, "Xin chào");
}

TEST_F(LanguageManagerTest, AnUnsupportedLanguageIsShownAsEnglish) {
    lm.SetLanguage(LanguageType::Unknown);
    EXPECT_EQ(lm.selectedLanguage, LanguageType::English);
    EXPECT_EQ(tr("greet"), "Hello");
}

}  // namespace fb
