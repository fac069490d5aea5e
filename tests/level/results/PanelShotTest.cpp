// The level's panels drawn by the CPU renderer (build folder, level-shots/): each one in
// the states a player meets, with the layout check (no text over another, none out of its
// panel).
#include <filesystem>

#include "../hud/HudFixture.h"
#include "core/save/PrefsKeys.h"
#include "level/results/Gameover.h"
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

}  // namespace fb::test
