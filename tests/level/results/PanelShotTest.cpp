// The level's panels drawn by the CPU renderer (build folder, level-shots/): each one in
// the states a player meets, with the layout check (no text over another, none out of its
// panel).
#include <algorithm>
#include <filesystem>

#include "../hud/HudFixture.h"
#include "core/lang/LanguageManager.h"
#include "core/save/PrefsKeys.h"
#include "level/hud/ControlsFade.h"
#include "level/results/Gameover.h"
#include "data/rewards/RewardSlots.h"
#include "level/results/Win.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/Selectable.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Text.h"
#include "support/LayoutCheck.h"

namespace fb::test {

class PanelShots : public HudFixture {
protected:
    void shot(const std::string& name) {
        Painter& p = renderer.beginFrame(Camera2D{}, {0, 0, 0, 1});
        setUiTextCache(&renderer.text());
        renderScene(*world, p);
        renderer.endFrame(false);
        std::filesystem::path out = std::filesystem::path(FB_BINARY_DIR) / "level-shots";
        std::filesystem::create_directories(out);
        ASSERT_TRUE(window->savePng((out / (name + ".png")).string()));
    }
    // The sliding panel of a popup, once it has slid in.
    Object& slideOf(Ref<Object>& popup) { return *popup->findChild("goLeft"); }
    // Shows the popup, lets it slide in, draws it and checks its layout.
    void check(Ref<Object>& popup, const std::string& name) {
        popup->setActive(true);
        seconds(0.6f);
        shot(name);
        EXPECT_TRUE(textLayoutIsClean(slideOf(popup), {"Title"})) << name;
    }
    // The defeat panel's killer block as it reads when an enemy dealt the last blow.
    void showKiller(Gameover& g) {
        g.killerInfo->setActive(true);
        g.txtNameEnemy->text = "Hooded Archmage";
        g.txtHp->text = "1240";
        g.txtDamage->text = "315";
    }

    std::unique_ptr<Window> window = Window::headless(1280, 720);
    Renderer renderer{*window};
};

TEST_F(PanelShots, ThePauseAndRevivePanels) {
    check(popups().pause, "pause_campaign");
    popups().pause->setActive(false);
    seconds(0.1f);
    MapControl::Ins()->modeGame = ModeGame::Servival;
    Preferences::global().setInt(PrefsKeys::HightWave, 24);
    check(popups().pause, "pause_survival");
    popups().pause->setActive(false);
    check(popups().goMoreLive, "revive");
}

TEST_F(PanelShots, TheWinPanel) { check(popups().win, "win"); }

// The victory panel, once its stars, drops and buttons are in: three star slots (earned or
// not) centred on the panel, and no tall empty band where the drops would be when nothing
// dropped; the end buttons stay where they are either way.
TEST_F(PanelShots, TheWinPanelsStarSlotsAreCentredAndItClosesUpWhenNothingDropped) {
    Win& win = *popups().win->getComponent<Win>();
    Object& slide = slideOf(popups().win);
    const Vec2 home0 = win.btnHome->object().getComponent<RectTransform>()->screenBounds().centre();
    struct Case {
        int level;  // map 0's level index; 150 has no drop table, so nothing drops
        const char* name;
    } cases[] = {{150, "win_no_drops"}, {0, "win_level1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapControl::Ins()->level = c.level;
        gm->gameState = GameState::win;
        popups().win->setActive(true);
        seconds(8.0f);  // stars, coins, drops, then the end buttons
        shot(c.name);
        EXPECT_TRUE(textLayoutIsClean(slide, {"Title"}));
        ASSERT_TRUE(win.btnHome->object().activeInHierarchy());
        EXPECT_EQ(win.btnHome->object().getComponent<RectTransform>()->screenBounds().centre(), home0);

        // The star slots: all three shown and centred on the panel.
        const Rect panel = slide.getComponent<RectTransform>()->screenBounds();
        float sum = 0;
        for (int i = 0; i < 3; ++i) {
            Object* s = slide.findChild("starSlot" + std::to_string(i));
            ASSERT_NE(s, nullptr);
            EXPECT_TRUE(s->activeInHierarchy());
            sum += s->getComponent<RectTransform>()->screenBounds().centre().x;
        }
        EXPECT_NEAR(sum / 3, panel.x + panel.w / 2, 1.0f);

        // No tall empty band: between the shown pieces (and the panel's edges) at most 90 px.
        std::vector<Rect> shown;
        std::vector<const Object*> stack{&slide};
        while (!stack.empty()) {
            const Object* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy()) continue;
            const bool drawn = (o->getComponent<UiImage>() || o->getComponent<Text>()) && o->name() != "Panel";
            if (drawn) shown.push_back(o->getComponent<RectTransform>()->screenBounds());
            for (size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
        }
        std::sort(shown.begin(), shown.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });
        float reached = panel.y, widest = 0;
        for (const Rect& r : shown) {
            widest = std::max(widest, r.y - reached);
            reached = std::max(reached, r.y + r.h);
        }
        widest = std::max(widest, panel.y + panel.h - reached);
        EXPECT_LT(widest, 90.0f) << "an empty band of " << widest << " px";
        EXPECT_EQ(win.itemRow->activeSelf(), !win.drops().empty());
        if (c.level == 150) {
            EXPECT_TRUE(win.drops().empty());
        }
        // The drops that came sit centred on the panel too.
        if (const size_t n = win.drops().size()) {
            float first = win.listItemCollect[0]->object().getComponent<RectTransform>()->screenBounds().centre().x;
            float last = win.listItemCollect[n - 1]->object().getComponent<RectTransform>()->screenBounds().centre().x;
            EXPECT_NEAR((first + last) / 2, panel.x + panel.w / 2, 1.0f);
        }
        popups().win->setActive(false);
        seconds(0.1f);
    }
}

TEST_F(PanelShots, TheDefeatPanelInBothModesWithItsKiller) {
    Gameover& g = *popups().gameover->getComponent<Gameover>();
    for (ModeGame mode : {ModeGame::Campaign, ModeGame::Servival}) {
        MapControl::Ins()->modeGame = mode;
        Preferences::global().setInt(PrefsKeys::HightWave, 24);
        popups().gameover->setActive(true);
        seconds(0.6f);
        showKiller(g);
        const std::string name = mode == ModeGame::Servival ? "defeat_survival" : "defeat_campaign";
        shot(name);
        EXPECT_TRUE(textLayoutIsClean(slideOf(popups().gameover), {"Title"})) << name;
        popups().gameover->setActive(false);
        seconds(0.1f);
    }
}

// The panels in Vietnamese (level-shots/vi_*.png), whose texts run longer: the pause panel
// with its controls switch on "always", the revive offer, the win and the defeat panels.
class PanelShotsVietnamese : public PanelShots {
protected:
    void SetUp() override {
        PanelShots::SetUp();
        LanguageManager::Instance().SetLanguage(LanguageType::Vietnamese);
    }
    void TearDown() override {
        LanguageManager::Instance().selectedLanguage = LanguageType::English;
        PanelShots::TearDown();
    }
    void checkFit(Ref<Object>& popup, const std::string& name) {
        check(popup, name);
        EXPECT_TRUE(textsFitTheirBoxes(slideOf(popup))) << name;
        popup->setActive(false);
        seconds(0.1f);
    }
};

TEST_F(PanelShotsVietnamese, ThePauseReviveWinAndDefeatPanelsFit) {
    ControlsFade::setAlwaysOn(true);
    checkFit(popups().pause, "vi_pause");
    EXPECT_EQ(popups().pause->findDescendant("btnControls")->findChild("Label")->getComponent<Text>()->text,
              LanguageManager::Instance().text("pause.controlsAlways"));
    checkFit(popups().goMoreLive, "vi_revive");
    checkFit(popups().win, "vi_win");
    Gameover& g = *popups().gameover->getComponent<Gameover>();
    popups().gameover->setActive(true);
    seconds(0.6f);
    showKiller(g);
    g.txtNameEnemy->text = LanguageManager::Instance().text("enemy.enemy2_miniboss.name");  // as a killer's name reads
    shot("vi_defeat");
    EXPECT_TRUE(textLayoutIsClean(slideOf(popups().gameover), {"Title"}));
    EXPECT_TRUE(textsFitTheirBoxes(slideOf(popups().gameover)));
}

}  // namespace fb::test
