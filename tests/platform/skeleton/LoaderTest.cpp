/*
 * Feeds skeleton JSON to the loader and checks what comes back, both the error text for bad input
 * and the data for good input. A table of broken documents goes through loadSkeletonJson one at a
 * time, with a helper wrapping the animation mistakes in an otherwise complete skeleton. Each
 * result is tested as a bool first, then its error or data is read. The last test loads the shared
 * arm fixture and checks how names and boxes in the JSON become indices and polygons.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/Fixture.h"

namespace fb {

namespace {

// A valid skeleton with one hole for the piece under test.
std::string withAnimation(const std::string& animation) {
    // The argument becomes the whole value of animation "a", so it must be a complete JSON object;
    // the two braces added after it close "animations" and the document. Bone "arm", slot "body"
    // and event "hit" exist, so a case can name a real target and get only its one thing wrong.
    return R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
               "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
               "skins": {"default": {"attachments": {"body": {"body": {"parts": [
                   {"shape": "circle", "radius": 1}]}}}}},
               "events": {"hit": {}},
               "animations": {"a": )" + animation + "}}";
}

}  // namespace

TEST(SkeletonLoader, ReportsBadInputClearly) {
    // Each message is a fragment of the expected error, so a case pins down the part that names
    // the culprit and not the full wording.
    const struct { std::string json, message; } cases[] = {
        {"{ not json", "test.json: not valid JSON"},
        {"[1, 2]", "top level: must be an object"},
        {"{}", "missing \"bones\""},
        {R"({"bones": [{"name": "a", "parent": "ghost"}]})", "bone \"a\": unknown parent bone \"ghost\""},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bone \"a\": defined twice"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "\"x\" must be a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})",
         "slot \"s\": unknown bone \"b\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})",
         "no skin has attachment \"x\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
         "bad colour \"red\""},
        {R"({"bones": [{"name": "a"}], "skins": {"k": {"colors": {"nope": "#ffffff"}}}})",
         "skin \"k\": unknown slot \"nope\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "skins": {"default": {"attachments": {"s": {"x": {"parts": [{"shape": "star"}]}}}}}})",
         "unknown shape \"star\""},
        {withAnimation(R"({"bones": {"leg": {"rotate": [{"time": 0}]}}})"),
         "animation \"a\": unknown bone \"leg\""},
        {withAnimation(R"({"slots": {"cape": {"color": []}}})"), "animation \"a\": unknown slot \"cape\""},
        {withAnimation(R"({"slots": {"body": {"attachment": [{"time": 0, "name": "hat"}]}}})"),
         "unknown attachment \"hat\" for slot \"body\""},
        {withAnimation(R"({"events": [{"time": 0, "name": "boom"}]})"), "unknown event \"boom\""},
        {withAnimation(R"({"bones": {"arm": {"rotate": [{"time": 1}, {"time": 0.5}]}}})"),
         "key times must be >= 0 and in order"},
        {withAnimation(R"({"bones": {"arm": {"rotate": [{"time": 0, "curve": [1, 2]}]}}})"),
         "a bezier curve is [cx1, cy1, cx2, cy2]"},
        {withAnimation(R"({"bones": {"arm": {"spin": []}}})"), "unknown timeline \"spin\""},
        {withAnimation(R"({"drawOrder": [{"time": 0, "order": []}]})"), "draw order must list every slot"},
        {withAnimation(R"({"bones": {"arm": {"rotate": {"time": 0}}}})"), "must be an array"},
    };
    for (const auto& c : cases) {
        SkeletonLoadResult r = loadSkeletonJson(c.json, "test.json");
        EXPECT_FALSE(r) << c.json;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << "got: " << r.error;
        // rfind with position 0 can match only at the very start, so this checks that the error
        // opens with the file name passed in.
        EXPECT_EQ(r.error.rfind("test.json: ", 0), 0u) << r.error;
    }
}

TEST(SkeletonLoader, MissingFileIsAnErrorNotACrash) {
    // The failure has to arrive through the result's error, just as parse errors do, so a caller
    // needs only one check.
    SkeletonLoadResult r = loadSkeletonFile("/nonexistent/skeleton.json");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("cannot open"), std::string::npos);
}

TEST(SkeletonLoader, ReadsTheFixtureFully) {
    auto d = test::armData();
    // The checks below dereference the data, so a failed load must end the test here.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->name, "arm");
    ASSERT_EQ(d->bones.size(), 3u);
    // Parents are stored as bone indices: the hand is bone 2 and its parent, the arm, is bone 1.
    EXPECT_EQ(d->bones[2].parent, 1);
    EXPECT_FLOAT_EQ(d->bones[1].rotation, 90.0f);
    ASSERT_EQ(d->skins.size(), 2u);
    EXPECT_EQ(d->skins[0].name, "default");
    // Attachments are looked up by slot index and name; 2 is the hitbox, the third slot in the
    // fixture.
    const Attachment* hitbox = d->defaultSkin().find(2, "blade");
    ASSERT_NE(hitbox, nullptr);
    EXPECT_EQ(hitbox->type, AttachmentType::BoundingBox);
    // The JSON gives the box as four numbers, and the loader turns it into a polygon with four
    // corners.
    EXPECT_EQ(hitbox->polygon.size(), 4u);
    const Animation* swing = d->findAnimation("swing");
    ASSERT_NE(swing, nullptr);
    EXPECT_EQ(swing->bones.size(), 1u);
    // The second key has no "name" in the JSON and is read as an empty one, which is how a
    // timeline clears its slot.
    EXPECT_EQ(swing->attachments[0].keys[1].name, "");
    EXPECT_FLOAT_EQ(d->animationDuration("pulse"), 0.5f);
}

}  // namespace fb
