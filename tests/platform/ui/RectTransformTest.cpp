/*
 * Checks how anchors, pivot, position and size combine into a rectangle, and how scale, canvas
 * size and safe area act on it. The tests place a child in a parent of known size, change its
 * fields or call the helpers, and read the rectangle back at once, without stepping a frame.
 * Expected values are in canvas units with y growing downwards.
 */
#include "UiFixture.h"

namespace fb::test {

using RectTransformTest = UiFixture;

// The label names the case in the failure message, as many checks share these four comparisons.
void expectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.w, want.w, 1e-3f) << what;
    EXPECT_NEAR(got.h, want.h, 1e-3f) << what;
}

// Anchors are fractions of the parent, `sizeDelta` is added to the span between them, and the
// pivot is the point of the rect that the position places. In the last case the anchors span x 200
// to 400, so the width is 200 + 0; both y anchors lie at 150, and a pivot at the bottom of a 60
// high rect puts its top at 90.
TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRect) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    // Parent: a 400×200 panel at (100, 50).
    const Case cases[] = {
        {"centre, centred pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 140, 40, 20}},
        {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {110, 55, 40, 20}},
        {"bottom-right, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {40, 20}, {450, 225, 40, 20}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 380, 190}},
        {"stretched width, fixed height at the top", {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 30}, {100, 58, 400, 30}},
        {"anchors split, pivot off centre", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 1}, {0, 0}, {0, 60}, {200, 90, 200, 60}},
    };
    Object& parent = panel("parent", {100, 50, 400, 200});
    Object& child = createUiObject(world, "child", &parent);
    auto* rt = child.getComponent<RectTransform>();
    for (const Case& c : cases) {
        // One child serves all cases, so every field is written again; a value left over from the
        // case before would change the result.
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        expectRect(rt->rect(), c.expected, c.what);
    }
}

TEST_F(RectTransformTest, OffsetsAndSizeHelpersMatchTheFields) {
    Object& parent = panel("parent", {0, 0, 400, 200});
    Object& child = createUiObject(world, "child", &parent);
    auto* rt = child.getComponent<RectTransform>();
    rt->pivot = {0.3f, 0.7f};
    rt->setAnchors({0, 0}, {1, 1});
    // The offsets count from the anchored corners: the right edge is 400 - 30 = 370 and the bottom
    // 200 - 40 = 160, which gives 360 by 140. The uneven pivot must not show in the result.
    rt->setOffsets({10, 20}, {-30, -40});
    expectRect(rt->rect(), {10, 20, 360, 140}, "offsets");
    rt->setAnchors({0.5f, 0}, {0.5f, 1});
    // The height is anchored to the full 200 of the parent, so a final height of 60 takes a
    // `sizeDelta` of -140; the helper accepts the wanted size and not the difference.
    rt->setSize({50, 60});
    EXPECT_NEAR(rt->size().x, 50, 1e-3f);
    EXPECT_NEAR(rt->size().y, 60, 1e-3f);
}

TEST_F(RectTransformTest, ScaleActsAboutThePivotAndChildrenFollow) {
    Object& popup = panel("popup", {440, 260, 400, 200});
    auto* rt = popup.getComponent<RectTransform>();
    rt->pivot = {0.5f, 0.5f};
    // Moving the pivot alone would shift the rect, so the position moves by half the size as well:
    // 440 + 200 and 260 + 100.
    rt->anchoredPosition = {640, 360};  // same rect, pivot at its centre
    Object& inner = panel("inner", {0, 0, 40, 40}, &popup);
    popup.transform().setLocalScale({0.5f, 0.5f});
    // The popup shrinks around its centre (640, 360); its child's corner comes along.
    expectRect(rt->screenBounds(), {540, 310, 200, 100}, "popup");
    expectRect(inner.getComponent<RectTransform>()->screenBounds(), {540, 310, 20, 20}, "inner");
    // The scaled child covers 540 to 560 by 310 to 330. The second point would lie inside if the
    // hit test used the unscaled size of 40.
    EXPECT_TRUE(inner.getComponent<RectTransform>()->containsScreenPoint({555, 325}));
    EXPECT_FALSE(inner.getComponent<RectTransform>()->containsScreenPoint({565, 335}));
}

TEST_F(RectTransformTest, CanvasScalesToItsScreenAndSafeAreaInsets) {
    struct Case {
        Vec2 screen;
        float match;
        Vec2 size;
    };
    const Case cases[] = {
        {{1280, 720}, 0.5f, {1280, 720}},  {{1920, 1080}, 0.0f, {1280, 720}},  // letterboxed 16:9
        {{1440, 720}, 1.0f, {1440, 720}},  // wider screen, match height
        {{1440, 720}, 0.0f, {1280, 640}},  // wider screen, match width
    };
    Canvas& c = *canvasObject.getComponent<Canvas>();
    // A match of 0 keeps the reference width and 1 keeps the height. For 1440 by 720 at match 0
    // the scale is 1440 / 1280 = 1.125, and 720 / 1.125 gives the height of 640.
    for (const Case& k : cases) {
        c.screenSize = k.screen;
        c.matchWidthOrHeight = k.match;
        EXPECT_NEAR(c.size().x, k.size.x, 1e-2f);
        EXPECT_NEAR(c.size().y, k.size.y, 1e-2f);
    }
    c.screenSize = {1280, 720};
    c.safeArea = {40, 10, 20, 0};
    Object& safe = createUiObject(world, "safe", &canvasObject);
    safe.addComponent<SafeArea>();
    // The insets are left, top, right and bottom: 1280 - 40 - 20 = 1220 wide and 720 - 10 = 710
    // high. At this screen size the canvas scale is 1, so they apply unchanged.
    EXPECT_EQ(safe.getComponent<RectTransform>()->rect(), (Rect{40, 10, 1220, 710}));
}

}  // namespace fb::test
