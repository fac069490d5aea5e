/*
 * Checks number formatting and a range of widgets: toggles, button tints, text sizing, image
 * fills, tweens, paged swipes and layout groups. Number formatting needs no world; the other tests
 * use the shared fixture and either call a widget directly or send pointer input through `frame`.
 * What a widget updates while the world steps has to be read after a frame, and timed effects need
 * enough frames to finish.
 */
#include <clocale>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/WorldText.h"

namespace fb::test {

TEST(NumberFormatTest, FormatsAreTheSameInEveryLocale) {
    // Where the locale isn't installed, `setlocale` changes nothing and the cases still run under
    // the one in force.
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // where available, a locale with "." and ","swapped
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // Halves round away from zero (2.5 gives 3, -2.5 gives -3), and a negative value that rounds
    // to zero loses its sign, as -0.04 does.
    const Case cases[] = {
        {1234567, "n0", "1,234,567"}, {-1234567, "n0", "-1,234,567"}, {999, "n0", "999"},
        {1000, "n0", "1,000"},        {0, "n0", "0"},                 {1234.5, "n0", "1,235"},
        {2.5, "f0", "3"},             {-2.5, "f0", "-3"},             {1234.56, "f1", "1234.6"},
        {0.04, "f1", "0.0"},          {-0.04, "f1", "0.0"},           {12.0, "f1", "12.0"},
        {1234567.891, "n2", "1,234,567.89"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    EXPECT_EQ(formatN0(9223372036854775807LL), "9,223,372,036,854,775,807");
    // The smallest 64-bit value is written as a subtraction because its digits alone don't fit a
    // `long long` literal. It is worth a check of its own: negating it to print the digits would
    // overflow.
    EXPECT_EQ(formatN0(-9223372036854775807LL - 1), "-9,223,372,036,854,775,808");
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, "C");
}

using WidgetsTest = UiFixture;

TEST_F(WidgetsTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    Object& o = panel("sound", {0, 0, 100, 100});
    Toggle& t = o.addComponent<Toggle>();
    Object& mark = createUiObject(world, "mark", &o);
    t.checkmark = mark;
    std::vector<bool> heard;
    t.onValueChanged.add([&](bool on) { heard.push_back(on); });
    // The second argument keeps the change silent while the checkmark still follows, so `heard`
    // ends up with the tap's `false` alone.
    t.setIsOn(true, false);
    EXPECT_TRUE(mark.activeSelf());
    tap({50, 50});
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(mark.activeSelf());
    EXPECT_EQ(heard, (std::vector<bool>{false}));
}

TEST_F(WidgetsTest, PressTintAndDisabledTint) {
    Button& b = button("b", {0, 0, 100, 100}, nullptr);
    auto* img = b.object().getComponent<UiImage>();
    frame([](Input& in) { in.pointerPress({50, 50}); });
    EXPECT_TRUE(b.isPressed());
    EXPECT_EQ(img->stateTint, b.pressedTint);
    frame([](Input& in) { in.pointerRelease(); });
    EXPECT_EQ(img->stateTint, b.normalTint);
    b.interactable = false;
    // `interactable` is a plain field, so a frame is stepped before the tint is read.
    frame();
    EXPECT_EQ(img->stateTint, b.disabledTint);
}

TEST_F(WidgetsTest, TextPreferredSizeAndBestFit) {
    Object& o = createUiObject(world, "label", &canvasObject);
    Text& t = o.addComponent<Text>();
    t.fontSize = 40;
    t.text = "Victory";
    Vec2 one = t.preferredSize();
    t.text = "Victory Victory";
    Vec2 two = t.preferredSize();
    ASSERT_GT(one.x, 0.0f);
    // The doubled text also holds a space, so it should be about twice as wide; 1.8 leaves room
    // for differences in measuring.
    EXPECT_GT(two.x, one.x * 1.8f);
    EXPECT_NEAR(two.y, one.y, 0.5f);
    t.text = "<color=#FF0000FF>Victory</color> Victory";  // tags take no room
    EXPECT_NEAR(t.preferredSize().x, two.x, 1.5f);  // runs are measured apart: kerning may differ

    // Half the width that the text needs at size 40 calls for a font of about 20, hence the bounds
    // of 15 and 22 below. The height of 100 leaves ample room for one line.
    o.getComponent<RectTransform>()->sizeDelta = {two.x * 0.5f, 100};
    t.fit = TextFit::BestFit;
    float size = t.resolvedFontSize();
    EXPECT_LT(size, 22.0f);
    EXPECT_GT(size, 15.0f);

    t.fit = TextFit::SizeToFit;
    // The fitted size is written to the transform while the frame runs, so it can't be checked
    // before this step.
    frame();
    EXPECT_NEAR(o.getComponent<RectTransform>()->size().x, t.preferredSize().x, 1e-3f);
}

TEST_F(WidgetsTest, ImageFillAndNativeSize) {
    Object& o = panel("bar", {0, 0, 200, 40});
    auto* img = o.getComponent<UiImage>();
    img->fill = FillMethod::Horizontal;
    img->fillAmount = 0.25f;
    // A quarter of 200 is 50, kept at the left when filling forward and at the right, from x 150,
    // when not. The vertical case keeps 10 of 40 units at the bottom, so it starts at y 30.
    EXPECT_EQ(img->filledRect({0, 0, 200, 40}), (Rect{0, 0, 50, 40}));
    img->fillForward = false;
    EXPECT_EQ(img->filledRect({0, 0, 200, 40}), (Rect{150, 0, 50, 40}));
    img->fill = FillMethod::Vertical;
    img->fillForward = true;  // from the bottom
    EXPECT_EQ(img->filledRect({0, 0, 200, 40}), (Rect{0, 30, 200, 10}));

    img->sprite = "coin";
    // With no size registered for the sprite the call reports false; the same call succeeds once
    // the size is known.
    EXPECT_FALSE(img->setNativeSize());
    registerSpriteSize("coin", {64, 64});
    EXPECT_TRUE(img->setNativeSize());
    EXPECT_EQ(o.getComponent<RectTransform>()->size(), (Vec2{64, 64}));
}

TEST_F(WidgetsTest, PopupsAndFadesRunInRealTimeWhilePaused) {
    Object& popup = panel("popup", {340, 160, 600, 400});
    CanvasGroup& g = popup.addComponent<CanvasGroup>();
    // A time scale of zero stops game time while the frames go on stepping in real time.
    world.time().setTimeScale(0.0f);
    bool shown = false;
    popIn(popup).onComplete([&] { shown = true; });
    // `popIn` runs in real time by itself, but a fade has to be told to; the `WorldText` fade
    // below isn't, and so it stands still.
    fadeTo(g, 0.0f, 0.2f).setRealTime();
    frame();
    EXPECT_LT(popup.transform().localScale().x, 1.0f);
    // With the frame before, 21 steps make 0.35 s of real time, which covers the 0.2 s fade.
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(shown);
    EXPECT_EQ(popup.transform().localScale(), (Vec2{1, 1}));
    EXPECT_FLOAT_EQ(g.alpha, 0.0f);

    Object& dmg = world.createObject("damage");
    WorldText& wt = dmg.addComponent<WorldText>();
    fadeTo(wt, 0.0f, 0.1f);  // game time: stays while paused
    // Ten frames last about 0.17 s, so a fade of 0.1 s would be over by now if it ran in real
    // time.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FLOAT_EQ(wt.alpha(), 1.0f);
}

TEST_F(WidgetsTest, PagesChangeOnSideSwipesPressedOnTheView) {
    Object& view = panel("map", {0, 0, 1280, 720});
    Object& content = createUiObject(world, "pages", &view);
    for (int i = 0; i < 3; ++i) panel("page" + std::to_string(i), {0, 0, 10, 10}, &content);
    Object& dots = createUiObject(world, "dots", &view);
    // The dots lie over the view, so they are taken out of pointer hits and can't catch a press
    // meant for it.
    for (int i = 0; i < 3; ++i) panel("dot", {float(i) * 30, 0, 20, 20}, &dots).getComponent<UiImage>()->raycastTarget = false;
    PageView& pv = view.addComponent<PageView>();
    pv.content = content.getComponent<RectTransform>();
    pv.dots = dots;
    std::vector<int> heard;
    pv.onPageChanged.add([&](int p) { heard.push_back(p); });
    // The listener is already attached, yet the list checked at the end starts with 1: setting
    // page 0 here reports nothing.
    pv.setPage(0, false);

    // The pointer travels in four equal moves, one per frame, and is released in a frame of its
    // own, so the view sees a drag and not a jump.
    auto swipe = [&](Vec2 from, Vec2 to) {
        frame([&](Input& in) { in.pointerPress(from); });
        for (int i = 1; i <= 4; ++i) frame([&](Input& in) { in.pointerMove(lerp(from, to, i / 4.0f)); });
        frame([](Input& in) { in.pointerRelease(); });
    };
    swipe({800, 400}, {760, 400});  // 40 units: too short
    EXPECT_EQ(pv.page(), 0);
    swipe({800, 400}, {700, 300});  // 45 degrees: neither way
    EXPECT_EQ(pv.page(), 0);
    swipe({800, 400}, {600, 410});  // to the left: next page
    EXPECT_EQ(pv.page(), 1);
    swipe({800, 400}, {300, 400});  // one page per swipe however long
    EXPECT_EQ(pv.page(), 2);
    // Half a second lets the slide finish. `page()` changes with the swipe itself, but the content
    // needs these frames to reach its place two view widths to the left.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_NEAR(pv.content->anchoredPosition.x, -2 * 1280.0f, 1e-2f);
    EXPECT_EQ(dots.child(2)->getComponent<UiImage>()->color, pv.dotOn);
    EXPECT_EQ(dots.child(0)->getComponent<UiImage>()->color, pv.dotOff);

    // A popup over the view takes the press: no paging under it.
    Object& popup = panel("popup", {200, 100, 880, 520});
    popup.setTag("UI");
    // The press at (800, 400) lies within the popup, which spans 200 to 1080 by 100 to 620. The
    // same swipe turns back to page 1 once the popup is inactive, so the popup alone made the
    // difference.
    swipe({800, 400}, {1100, 400});
    EXPECT_EQ(pv.page(), 2);
    popup.setActive(false);
    swipe({800, 400}, {1100, 400});
    EXPECT_EQ(pv.page(), 1);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 1}));
}

}  // namespace fb::test

#include "platform/ui/LayoutGroup.h"

namespace fb::test {

// The first row starts at 100 + 10 = 110; the inactive one takes neither height nor spacing, so
// the third stands at 110 + 50 + 5 = 165. The fitted height is 10 + 50 + 5 + 50 + 10 = 125 and
// replaces the 10 given at the start.
TEST_F(WidgetsTest, LayoutGroupsPlaceActiveChildren) {
    Object& list = panel("rows", {100, 100, 400, 10});
    LayoutGroup& g = list.addComponent<LayoutGroup>();
    g.padding = {10, 10};
    g.spacing = 5;
    g.fitContent = true;
    for (int i = 0; i < 3; ++i) panel("row" + std::to_string(i), {0, 0, 380, 50}, &list);
    list.child(1)->setActive(false);  // a pooled row put away
    g.layout();
    EXPECT_EQ(list.child(2)->getComponent<RectTransform>()->rect(), (Rect{110, 165, 380, 50}));
    EXPECT_EQ(list.getComponent<RectTransform>()->size().y, 125.0f);

    g.axis = LayoutAxis::Grid;
    g.cellSize = {100, 40};
    g.columns = 2;
    // With all three active, the third child is the first cell of the second grid row, at y 110 +
    // 40 + 5 = 155. Were the second still inactive, the third would take its place in the first
    // row.
    list.child(1)->setActive(true);
    g.layout();
    EXPECT_EQ(list.child(2)->getComponent<RectTransform>()->rect(), (Rect{110, 155, 100, 40}));
}

}  // namespace fb::test
