/*
 * Poses small skeletons and checks the resulting numbers, without drawing anything. Most tests
 * follow one path: build a Skeleton from shared data, change it by hand or through an
 * AnimationState (set, update, apply), then read bones, slots, hitboxes or collected shapes.
 * Curves are sampled on their own first, because the timelines depend on them. Table tests build a
 * new skeleton for each case or reset it to the setup pose, so that no case inherits the pose of
 * the one before.
 */
#include <gtest/gtest.h>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Curve.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonEffects.h"
#include "platform/skeleton/SkeletonShapes.h"
#include "platform/skeleton/Fixture.h"

namespace fb {

namespace {

// Each axis is compared on its own with a tolerance of 0.001, which absorbs the rounding of
// chained float transforms.
void expectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

}  // namespace

// ------------------------------------------------------------------ world transforms

TEST(SkeletonPose, WorldTransformsFollowTheHierarchyAndFlipMirrorsChildren) {
    struct Case {
        bool flip;
        float handRotation;
        Vec2 arm, hand, handTip;  // origins, and the hand's local (5, 0) in world space
    };
    // With the skeleton at (100, 50) the arm starts 10 to the right, the hand 10 further up the
    // arm, and the tip 5 beyond that: (110, 50), (110, 60), (110, 65). Flipping mirrors x about
    // the skeleton's position, so 110 becomes 90. A hand rotation of -90 cancels the arm's 90,
    // which leaves the tip pointing along x.
    const Case cases[] = {
        {false, 0, {110, 50}, {110, 60}, {110, 65}},
        {true, 0, {90, 50}, {90, 60}, {90, 65}},
        {false, -90, {110, 50}, {110, 60}, {115, 60}},  // hand turned to point +x
        {true, -90, {90, 50}, {90, 60}, {85, 60}},      // mirrored: points -x
    };
    for (const Case& c : cases) {
        Skeleton s(test::armData());
        s.position = {100, 50};
        s.flipX = c.flip;
        s.findBone("hand")->rotation = c.handRotation;
        // Setting the position, flip or rotation changes only the inputs; the world transforms
        // read below are worked out from them here.
        s.updateWorldTransform();
        expectNear(s.findBone("arm")->world.origin(), c.arm, "arm");
        expectNear(s.findBone("hand")->world.origin(), c.hand, "hand");
        expectNear(s.findBone("hand")->world.apply({5, 0}), c.handTip, "hand tip");
    }
}

TEST(SkeletonPose, SkeletonScaleAndBoneScaleCompose) {
    Skeleton s(test::armData());
    s.scaleX = s.scaleY = 2.0f;
    s.findBone("arm")->scaleX = 0.5f;  // shortens the arm along its own axis
    s.updateWorldTransform();
    // A bone's own scale does not move its origin, so only the skeleton's 2 applies here: 10 · 2 =
    // 20. The hand sits along the arm's scaled axis, so its offset is 10 · 0.5 · 2 = 10.
    expectNear(s.findBone("arm")->world.origin(), {20, 0}, "arm");
    expectNear(s.findBone("hand")->world.origin(), {20, 10}, "hand");
}

// ----------------------------------------------------------------------------- curves

TEST(Curve, SamplesLinearSteppedAndBezier) {
    struct Case {
        Curve curve;
        float t, expected;
    };
    const Curve easeInOut = Curve::bezier(0.42f, 0, 0.58f, 1);
    // Control points at one and two thirds of the diagonal make x and y equal all along the curve,
    // so this bezier must give the same values as a straight line.
    const Curve linearBezier = Curve::bezier(1.0f / 3, 1.0f / 3, 2.0f / 3, 2.0f / 3);
    // The last row checks clamping: -1 samples as 0 and 2 as 1. A stepped curve stays at 0 right
    // up to t = 1 and only then jumps.
    const Case cases[] = {
        {Curve::linear(), 0, 0},        {Curve::linear(), 0.3f, 0.3f},
        {Curve::linear(), 1, 1},        {Curve::stepped(), 0, 0},
        {Curve::stepped(), 0.99f, 0},   {Curve::stepped(), 1, 1},
        {easeInOut, 0, 0},              {easeInOut, 1, 1},
        {easeInOut, 0.5f, 0.5f},        {easeInOut, 0.25f, 0.129f},
        {linearBezier, 0.7f, 0.7f},     {Curve::bezier(0, 1, 0, 1), 0.5f, 0.99122f},  // x = s³, y = 1 - (1 - s)³
        {Curve::linear(), -1, 0},       {Curve::linear(), 2, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(sampleCurve(c.curve, c.t), c.expected, 2e-3f)
            << "type " << int(c.curve.type) << " t=" << c.t;
}

TEST(Curve, BezierIsMonotonicForAnEase) {
    Curve ease = Curve::bezier(0.25f, 0.1f, 0.25f, 1.0f);
    float last = 0.0f;
    for (int i = 1; i <= 100; ++i) {
        float v = sampleCurve(ease, i / 100.0f);
        // The slack of 1e-5 lets rounding cause a tiny dip without hiding a real step backwards.
        EXPECT_GE(v, last - 1e-5f);
        last = v;
    }
}

TEST(Curve, SteppedKeyHoldsUntilTheNextKey) {
    // A key's curve governs the span from that key to the next. The stepped key therefore holds 10
    // until time 1, and the bezier shapes the way from 50 to 90; it is symmetric, so halfway in
    // time is halfway in value, 70. After the last key the value stays at 90.
    SkeletonLoadResult r = loadSkeletonJson(R"({"bones": [{"name": "root"}],
        "animations": {"a": {"bones": {"root": {"rotate": [
          {"time": 0, "angle": 10, "curve": "stepped"}, {"time": 1, "angle": 50,
           "curve": [0.5, 0, 0.5, 1]}, {"time": 2, "angle": 90}]}}}}})");
    ASSERT_TRUE(r) << r.error;
    const struct { float time, angle; } cases[] = {{0, 10}, {0.99f, 10}, {1, 50}, {1.5f, 70}, {2, 90}, {3, 90}};
    Skeleton s(r.data);
    for (auto c : cases) {
        // One skeleton serves all the cases, so the rotation left by the previous time must be
        // cleared first.
        s.setToSetupPose();
        r.data->animations[0].apply(s, c.time, 1.0f, true);
        EXPECT_NEAR(s.bones()[0].rotation, c.angle, 1e-3f) << "t=" << c.time;
    }
}

// ------------------------------------------------------------------------------ skins

TEST(SkeletonSkins, SwitchAttachmentsAndColoursAndResetThePose) {
    Skeleton s(test::armData());
    // The reference is kept across the skin changes below, so the later checks read the same slot
    // object and show that it was updated in place.
    Slot& body = *s.findSlot("body");
    EXPECT_FLOAT_EQ(body.attachment->parts[0].radius, 5.0f);
    EXPECT_EQ(body.color, (Color{1, 1, 1, 1}));

    // A rotation that differs from the setup value of 90 shows that changing skin also resets the
    // bones.
    s.findBone("arm")->rotation = 33.0f;
    ASSERT_TRUE(s.setSkin("red"));
    EXPECT_FLOAT_EQ(s.findBone("arm")->rotation, 90.0f);
    EXPECT_FLOAT_EQ(body.attachment->parts[0].radius, 8.0f);
    EXPECT_EQ(body.color, (Color{1, 0, 0, 1}));
    // Attachments the skin does not override come from the default skin.
    EXPECT_NE(s.findSlot("glove")->attachment, nullptr);
    // The blade exists only in the default skin, so this succeeds under "red" only if the lookup
    // falls back.
    EXPECT_TRUE(s.setAttachment(s.findSlot("hitbox")->data->index, "blade"));

    // An unknown name is refused and the skin in use stays as it was.
    EXPECT_FALSE(s.setSkin("nope"));
    EXPECT_EQ(s.skin().name, "red");
    ASSERT_TRUE(s.setSkin("default"));
    EXPECT_FLOAT_EQ(body.attachment->parts[0].radius, 5.0f);
    EXPECT_EQ(body.color, (Color{1, 1, 1, 1}));
}

// ---------------------------------------------------------------------------- hitboxes

TEST(SkeletonHitboxes, WindowsFollowTheAnimation) {
    // The window includes its opening key and excludes its closing one: open at 0.25, closed at
    // 0.5. The times are exact binary fractions, so the cases on a key don't depend on rounding.
    const struct { float time; bool open; } cases[] = {
        {0.0f, false}, {0.125f, false}, {0.25f, true}, {0.375f, true}, {0.5f, false}, {0.875f, false}};
    for (auto c : cases) {
        Skeleton s(test::armData());
        AnimationState state(test::armData());
        state.setAnimation(0, "swing", false);
        state.update(c.time);
        state.apply(s);
        auto boxes = s.activeBoundingBoxes();
        // This must be an ASSERT, as the code below reads boxes[0].
        ASSERT_EQ(boxes.size(), c.open ? 1u : 0u) << "t=" << c.time;
        if (!c.open) continue;
        EXPECT_EQ(boxes[0].name, "blade");
        EXPECT_EQ(boxes[0].slot, "hitbox");
        // The box lies along the hand, which the swing has turned by 90·t from straight up.
        const Affine& hand = s.findBone("hand")->world;
        ASSERT_EQ(boxes[0].polygon.size(), 4u);
        // The fixture's box [5, 0, 10, 2] is a centre and a size, so in the hand's space it runs
        // from (0, -1) to (10, 1). Corners 0 and 2 are opposite each other and fix the whole
        // rectangle.
        expectNear(boxes[0].polygon[0], hand.apply({0, -1}), "corner");
        expectNear(boxes[0].polygon[2], hand.apply({10, 1}), "corner");
    }
}

// ----------------------------------------------------------------------------- shapes

TEST(SkeletonShapes, ColoursMultiplySkeletonSlotAndPartInDrawOrder) {
    Skeleton s(test::armData());
    s.color = {0.5f, 1, 1, 0.5f};
    s.position = {3, 4};
    s.updateWorldTransform();
    std::vector<DrawShape> shapes;
    collectShapes(s, shapes);
    ASSERT_EQ(shapes.size(), 2u);  // the bounding box is not drawn
    EXPECT_EQ(shapes[0].slot, "body");
    EXPECT_EQ(shapes[0].type, ShapeType::Circle);
    // Each channel is skeleton times slot times part. For the body, red is 0.5 · 1 · 1 and green 1
    // · 1 · 128/255. The glove's slot brings 128/255 to its red, and its part brings 128/255 to
    // its alpha.
    EXPECT_NEAR(shapes[0].fill.r, 0.5f, 1e-4f);
    EXPECT_NEAR(shapes[0].fill.g, 128 / 255.0f, 1e-4f);
    EXPECT_NEAR(shapes[0].fill.a, 0.5f, 1e-4f);
    EXPECT_EQ(shapes[1].slot, "glove");
    EXPECT_NEAR(shapes[1].fill.r, 0.5f * 128 / 255.0f, 1e-4f);
    EXPECT_NEAR(shapes[1].fill.a, 0.5f * 128 / 255.0f, 1e-4f);
    // The hand is at (10, 10) in the fixture, and the skeleton's position adds (3, 4).
    expectNear(shapes[1].transform.origin(), {13, 14}, "glove at the hand");

    // The draw order is a list of slot indices, and the shapes come out in that order, so swapping
    // two entries puts the glove first.
    std::swap(s.drawOrder()[0], s.drawOrder()[1]);
    shapes.clear();
    collectShapes(s, shapes);
    EXPECT_EQ(shapes[0].slot, "glove");

    s.visible = false;
    shapes.clear();
    collectShapes(s, shapes);
    EXPECT_TRUE(shapes.empty());
}

TEST(SkeletonShapes, SlotColourTimelineTintsParts) {
    Skeleton s(test::armData());
    AnimationState state(test::armData());
    state.setAnimation(0, "fade", false);
    state.update(0.25f);
    state.apply(s);
    std::vector<DrawShape> shapes;
    collectShapes(s, shapes);
    // A quarter of the way from white to black leaves the slot at 0.75, and the part's own red is
    // 1, so the product is 0.75. Both colour keys are opaque, so alpha stays at 1.
    EXPECT_NEAR(shapes[0].fill.r, 0.75f, 1e-4f);  // orange part, slot white -> black
    EXPECT_NEAR(shapes[0].fill.a, 1.0f, 1e-4f);
}

// ---------------------------------------------------------------------------- effects

TEST(SkeletonEffects, HurtFlashBlinksAndEndsByItself) {
    Skeleton s(test::armData());
    SkeletonEffects fx;
    // With a period of 0.2 s the flash is on for the first 0.1 s and off for the next. The updates
    // below reach 0.05 s (on), 0.15 s (off) and 0.35 s, which is past the 0.3 s length.
    fx.flashPeriod = 0.2f;
    fx.flash({1, 0, 0, 1}, 0.3f);
    fx.update(0.05f, s);
    EXPECT_NEAR(fx.currentTint().flashAmount, fx.flashStrength, 1e-5f);
    std::vector<DrawShape> shapes;
    fx.collect(s, shapes);
    EXPECT_GT(shapes[0].fill.r, 0.9f);
    // The body is orange with green at about 0.5, so the drop in green is what proves the tint;
    // its red was full already.
    EXPECT_LT(shapes[0].fill.g, 0.2f);  // mostly red
    fx.update(0.1f, s);                  // second half of the blink: off
    EXPECT_EQ(fx.currentTint().flashAmount, 0.0f);
    fx.update(0.2f, s);
    EXPECT_FALSE(fx.hurtFlash);
}

TEST(SkeletonEffects, GhostTrailKeepsFadingPoses) {
    Skeleton s(test::armData());
    SkeletonEffects fx;
    fx.setGhostTrail(true, 3, 0.125f, 0.5f);
    for (int i = 0; i < 10; ++i) {
        s.position.x = float(i);
        s.updateWorldTransform();
        fx.update(0.125f, s);
    }
    // Ten poses were offered but only three are kept, so the older ones must have been dropped.
    ASSERT_EQ(fx.ghosts().size(), 3u);
    // The figure moves right on each update, so a smaller x means an older ghost.
    EXPECT_LT(fx.ghosts()[0].shapes[0].transform.tx, fx.ghosts()[2].shapes[0].transform.tx);
    std::vector<DrawShape> shapes;
    fx.collect(s, shapes);
    // Three ghosts of two shapes each fill indices 0 to 5, and the live figure's two shapes follow
    // at 6 and 7. Indices 0, 4 and 6 are therefore the body in the oldest ghost, the newest ghost
    // and the live figure.
    ASSERT_EQ(shapes.size(), 2u * 3u + 2u);
    // Oldest first and faintest; the live figure last at full alpha.
    EXPECT_LT(shapes[0].fill.a, shapes[4].fill.a);
    EXPECT_FLOAT_EQ(shapes[6].fill.a, 1.0f);
    fx.setGhostTrail(false);
    EXPECT_TRUE(fx.ghosts().empty());
}

}  // namespace fb

namespace fb {

TEST(SkeletonPose, DrawOrderKeysReorderSlotsAndRestoreSetup) {
    SkeletonLoadResult r = loadSkeletonJson(R"({"bones": [{"name": "root"}],
        "slots": [{"name": "back", "bone": "root"}, {"name": "mid", "bone": "root"},
                  {"name": "front", "bone": "root"}],
        "animations": {"swap": {"duration": 1, "drawOrder": [
          {"time": 0.25, "order": ["front", "back", "mid"]}, {"time": 0.75}]}}})");
    ASSERT_TRUE(r) << r.error;
    // Names in a key become slot indices: front, back, mid is {2, 0, 1}. The order holds between
    // keys, and the key at 0.75, which lists no order, brings back the setup order.
    const struct { float time; std::vector<int> order; } cases[] = {
        {0.0f, {0, 1, 2}}, {0.25f, {2, 0, 1}}, {0.5f, {2, 0, 1}}, {0.75f, {0, 1, 2}}};
    for (const auto& c : cases) {
        Skeleton s(r.data);
        AnimationState state(r.data);
        state.setAnimation(0, "swap", false);
        state.update(c.time);
        state.apply(s);
        EXPECT_EQ(s.drawOrder(), c.order) << "t=" << c.time;
    }
}

}  // namespace fb
