/*
 * These tests run the button, colour and screen helpers on real widgets in a World. HideButton
 * gets just the button and finds the label among its children, so the fixture builds the label
 * under the button's object.
 */
#include <gtest/gtest.h>

#include "core/util/WidgetUtilities.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

class WidgetUtilitiesTest : public ::testing::Test {
protected:
    // Declared first because the members below are created inside it, in order of declaration.
    World world;
    Object& buttonObject = world.createObject("button");
    Button& button = buttonObject.addComponent<Button>();
    Text& label = world.createObject("label", &buttonObject).addComponent<Text>();
};

TEST_F(WidgetUtilitiesTest, HideButtonGreysTheLabelAndRestoresIt) {
    Extension::HideButton(button, false, 0.5f);
    EXPECT_FALSE(button.interactable);
    EXPECT_FLOAT_EQ(label.alpha(), 0.5f);
    // When the button is enabled again the label returns to full alpha; the 0.5 passed here is not
    // used.
    Extension::HideButton(button, true, 0.5f);
    EXPECT_TRUE(button.interactable);
    EXPECT_FLOAT_EQ(label.alpha(), 1.0f);
}

TEST_F(WidgetUtilitiesTest, HideButtonWithoutALabel) {
    Button& bare = world.createObject("bare").addComponent<Button>();
    Extension::HideButton(bare, false, 0.5f);
    EXPECT_FALSE(bare.interactable);
}

TEST_F(WidgetUtilitiesTest, ButtonPressRunsOnceAndChangeColorIgnoresAbsentWidgets) {
    int presses = 0;
    Extension::AnimateBtn(button, [&] { ++presses; });
    // No step lies between the presses, so the second meets the first's animation and is dropped.
    Extension::AnimateBtn(button, [&] { ++presses; });
    for (int i = 0; i < 6; ++i) world.step(0.02f);
    EXPECT_EQ(presses, 1);
    Extension::ChangeColor(&label, 1, 0, 0, 0.25f);
    EXPECT_EQ(label.color, (Color{1, 0, 0, 0.25f}));
    Extension::ChangeColor(static_cast<Graphic*>(nullptr), 1, 1, 1, 1);
}

TEST_F(WidgetUtilitiesTest, ScreenCornerWithoutACameraRigIsTheDefaultView) {
    Vec2 corner = MyUtils::GetPosScreen(world);
    EXPECT_NEAR(corner.y, 6.75f, 1e-4f);
    // The default view is 6.75 high from centre to edge, and at 16:9 that makes 12 across.
    EXPECT_NEAR(corner.x, 6.75f * 16.0f / 9.0f, 1e-3f);
}

}  // namespace fb
