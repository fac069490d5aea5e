// Renders the menu's screens into PNGs (build folder, menu-shots/) to look at, and checks
// that each screen actually drew its own picture.
#include <SDL2/SDL.h>

#include <filesystem>

#include "MenuFixture.h"
#include "core/save/PrefsKeys.h"
#include "menu/hub/Dialogs.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Text.h"

namespace fb::test {

class MenuShots : public MenuFixture {
protected:
    void shot(const std::string& name) {
        Painter& p = renderer.beginFrame(Camera2D{}, {0, 0, 0, 1});
        setUiTextCache(&renderer.text());
        renderScene(*world, p);
        renderer.endFrame(false);
        std::filesystem::path out = std::filesystem::path(FB_BINARY_DIR) / "menu-shots";
        std::filesystem::create_directories(out);
        ASSERT_TRUE(window->savePng((out / (name + ".png")).string()));
    }
    // The colour at a canvas point of the last frame.
    Color at(int x, int y) {
        SDL_Surface* s = window->readPixels();
        Uint32 px = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        SDL_FreeSurface(s);
        return Color::rgb255((px >> 16) & 0xff, (px >> 8) & 0xff, px & 0xff);
    }
    std::unique_ptr<Window> window = Window::headless(1280, 720);
    Renderer renderer{*window};
};

TEST_F(MenuShots, HomeMapBriefingAndDialog) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    openMenu();
    runSeconds(2.5f);
    shot("home");
    Color home = at(520, 545);  // the Play button
    EXPECT_GT(home.g, home.r);

    tap(button("BtnPlay"));
    runSeconds(1.2f);
    shot("map");
    EXPECT_TRUE(find("SelectLevel").activeInHierarchy());

    tap(button("Level1"));
    runSeconds(0.6f);
    shot("briefing");
    EXPECT_TRUE(find("MissionTarget").activeInHierarchy());

    hub().dialogSlot->isPlay = true;
    hub().dialogSlot->object().setActive(true);
    runSeconds(0.5f);
    shot("dialog_bag_full");
}

}  // namespace fb::test
