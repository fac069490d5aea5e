/*
 * Draws small UI scenes into a headless window and checks single pixels read back from it. A test
 * builds widgets in the fixture's world, calls render() and then samples colours with at(). The
 * two share the cached image frame_, so a change to the scene shows in at() only after another
 * render().
 */
#include <SDL2/SDL.h>

#include "UiFixture.h"
#include "core/art/GameArt.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/render/Drawable.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"

namespace fb::test {

class DrawTest : public UiFixture {
protected:
    // The game's pictures, so a named sprite draws.
    void SetUp() override {
        UiFixture::SetUp();
        installGameArt();
    }
    // Renders the world and returns the colour at a canvas point (the target is 1280×720).
    void render() {
        // The opaque black given here is what the tests expect wherever nothing was drawn.
        Painter& p = renderer.beginFrame(Camera2D{}, {0, 0, 0, 1});
        renderScene(world, p);
        renderer.endFrame(false);
        // Drops the image of the previous frame; without this at() would go on sampling old
        // pixels.
        frame_.reset();
    }
    Color at(int x, int y) {
        // The first sample after a render reads the whole window back; later ones reuse that
        // image.
        if (!frame_) frame_.reset(window->readPixels());
        // The pitch is the length of a row in bytes and may include padding, so the row step is
        // pitch / 4 pixels, not the width.
        Uint32 px = static_cast<Uint32*>(frame_->pixels)[y * (frame_->pitch / 4) + x];
        return Color::rgb255((px >> 16) & 0xff, (px >> 8) & 0xff, px & 0xff);
    }
    // Lets unique_ptr release the surface with SDL's own function, as plain delete would be wrong
    // for it.
    struct FreeSurface {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, FreeSurface> frame_;  // the last frame read back
    // Has to stay above renderer: members are initialised in declaration order and the renderer is
    // built from *window. They are destroyed in reverse, so the renderer goes first.
    std::unique_ptr<Window> window = Window::headless(1280, 720);
    Renderer renderer{*window};
};

TEST_F(DrawTest, ImagesDrawInHierarchyOrderWithGroupsAndMasks) {
    panel("red", {100, 100, 200, 100}).getComponent<UiImage>()->color = {1, 0, 0, 1};
    panel("green", {200, 100, 200, 100}).getComponent<UiImage>()->color = {0, 1, 0, 1};
    Object& view = panel("view", {600, 100, 100, 100});
    view.getComponent<UiImage>()->color = {0, 0, 0.5f, 1};
    view.addComponent<RectMask>();
    // The position is relative to the parent, so this spans x 650 to 850 on the canvas, while the
    // mask ends at 700. That leaves 680 visible and cuts off 750.
    panel("inside", {50, 0, 200, 100}, &view).getComponent<UiImage>()->color = {1, 1, 1, 1};
    Object& hidden = panel("hidden", {900, 100, 100, 100});
    hidden.getComponent<UiImage>()->color = {1, 1, 1, 1};
    hidden.addComponent<CanvasGroup>().alpha = 0.0f;
    render();
    EXPECT_EQ(at(150, 150), (Color{1, 0, 0, 1}));
    // Red covers x 100 to 300 and green 200 to 400, so this point lies in the overlap.
    EXPECT_EQ(at(250, 150), (Color{0, 1, 0, 1}));  // drawn later: on top
    EXPECT_EQ(at(680, 150), (Color{1, 1, 1, 1}));
    EXPECT_EQ(at(750, 150), (Color{0, 0, 0, 1}));  // clipped by the mask
    EXPECT_EQ(at(950, 150), (Color{0, 0, 0, 1}));  // a group at alpha 0
}

TEST_F(DrawTest, FillsSpritesTextsCaretAndWorldTextsDraw) {
    auto* bar = panel("bar", {100, 300, 200, 40}).getComponent<UiImage>();
    bar->color = {1, 1, 0, 1};
    bar->fill = FillMethod::Horizontal;
    // Half of the 200 wide bar fills x 100 to 200, which puts the sample at 150 inside and the one
    // at 250 outside.
    bar->fillAmount = 0.5f;
    auto* cooldown = panel("cooldown", {400, 300, 100, 100}).getComponent<UiImage>();
    cooldown->color = {0, 0, 1, 1};
    cooldown->fill = FillMethod::Radial;
    cooldown->fillAmount = 0.25f;  // the top-right quarter, clockwise from the top
    panel("coin", {600, 300, 100, 100}).getComponent<UiImage>()->sprite = "coin";
    Object& label = createUiObject(world, "label", &canvasObject);
    place(label, {100, 500, 400, 60});
    label.addComponent<Text>().text = "<color=#FF0000FF>1,234</color> coins";
    Object& field = panel("field", {700, 500, 300, 60});
    InputField& f = field.addComponent<InputField>();
    Object& fieldText = createUiObject(world, "t", &field);
    fieldText.getComponent<RectTransform>()->stretch();
    f.textComponent = &fieldText.addComponent<Text>();
    f.setText("abc");
    events.focus(&f);
    world.createObject("dmg").addComponent<WorldText>().text = "123";
    frame();
    render();
    EXPECT_EQ(at(150, 320), (Color{1, 1, 0, 1}));
    EXPECT_EQ(at(250, 320), (Color{0, 0, 0, 1}));  // beyond the fill
    // The centre is (450, 350), so this point is in the filled top-right quarter and the next one
    // in the empty bottom-left.
    EXPECT_EQ(at(475, 325), (Color{0, 0, 1, 1}));
    EXPECT_EQ(at(425, 375), (Color{0, 0, 0, 1}));
    EXPECT_GT(renderer.lastFrame().commands, 8);
    // The rich run shows red somewhere in the label's rect.
    bool red = false;
    // Where the glyphs land depends on the font, so the rect is scanned at every second pixel
    // until a red one turns up.
    for (int y = 500; y < 560 && !red; y += 2)
        for (int x = 100; x < 500 && !red; x += 2) {
            Color c = at(x, y);
            // The margins accept glyph pixels whose edges are slightly blended with the
            // background.
            red = c.r > 0.8f && c.g < 0.3f && c.b < 0.3f;
        }
    EXPECT_TRUE(red);
}

}  // namespace fb::test
