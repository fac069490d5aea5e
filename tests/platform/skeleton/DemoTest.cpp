// The swordsman demo: its content behaves as the game expects, and its committed runtime
// file is exactly what the authoring tool makes from the source.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/SkeletonShapes.h"

namespace fb {

namespace {

namespace fs = std::filesystem;

// Both paths start from directories fixed at build time and not from the working directory. The
// tests below that run the generator need it to be built first.
const std::string kSkeletons = std::string(FB_SOURCE_DIR) + "/content/skeletons";
const std::string kAnimgen = std::string(FB_BINARY_DIR) + "/tools/animgen/fiveblades-animgen";

std::shared_ptr<const SkeletonData> swordsman() {
    // Loaded on the first call and shared by later ones. The check after it runs on each call, so
    // a failed load is reported in every test that asks for the data.
    static SkeletonLoadResult r = loadSkeletonFile(kSkeletons + "/swordsman.json");
    EXPECT_TRUE(r) << r.error;
    return r.data;
}

// Binary mode keeps the bytes unchanged for comparison. A file that cannot be opened gives an
// empty string, not an error, so a caller must check for that where it matters.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool swordOpen(const Skeleton& s) {
    for (const ActiveBoundingBox& b : s.activeBoundingBoxes())
        if (b.name == "sword") return true;
    return false;
}

// A scratch folder removed at the end of the test.
struct TempDir {
    // The test's name is part of the path, so different tests running side by side do not share a
    // folder. Create this inside a running test: outside one, current_test_info() is null.
    fs::path path = fs::temp_directory_path() /
                    ("fb-animgen-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

}  // namespace

TEST(SwordsmanDemo, HasTheAnimationsAndSkinsTheGameUses) {
    auto d = swordsman();
    ASSERT_TRUE(d);
    for (const char* name : {"idle", "run", "attack1", "attack2", "attack3", "jump", "jump_air", "hit"})
        EXPECT_GT(d->animationDuration(name), 0.0f) << name;
    EXPECT_NE(d->findSkin("default"), nullptr);
    EXPECT_NE(d->findSkin("crimson"), nullptr);
    for (const char* bone : {"pelvis", "torso", "head", "arm_f_up", "arm_f_low", "hand_f", "thigh_f",
                             "shin_f", "foot_f", "sword"})
        EXPECT_NE(d->findBone(bone), nullptr) << bone;
}

TEST(SwordsmanDemo, EveryStrikeHitsInsideItsSwordWindow) {
    auto d = swordsman();
    for (const char* attack : {"attack1", "attack2", "attack3"}) {
        // Each attack gets a new skeleton and state, so no pose or window carries over from the
        // previous one.
        Skeleton skeleton(d);
        AnimationState state(d);
        int hits = 0, hitsInWindow = 0, opens = 0;
        bool wasOpen = false;
        state.addListener(AnimationEventType::Event, [&](const AnimationNotification& n) {
            if (n.event.name != "hit") return;
            ++hits;
            // Handlers run inside update, while the skeleton still shows the last frame.
            hitsInWindow += swordOpen(skeleton);
        });
        state.setAnimation(0, attack, false);
        // Sixty frames cover one second, which must be enough for the whole strike, as the window
        // has to be closed again by the end.
        for (int frame = 0; frame < 60; ++frame) {
            // Update comes before apply, so a hit handler sees the pose of the previous frame. A
            // window that opened in the very frame of the hit would still look closed to it; the
            // content must open it at least a frame earlier.
            state.update(1.0f / 60.0f);
            state.apply(skeleton);
            bool open = swordOpen(skeleton);
            // Counts changes from closed to open, so a window lasting many frames counts once and
            // one that flickers counts more than once.
            opens += open && !wasOpen;
            wasOpen = open;
        }
        EXPECT_EQ(hits, 1) << attack;
        EXPECT_EQ(hitsInWindow, 1) << attack;
        EXPECT_EQ(opens, 1) << attack;
        EXPECT_FALSE(wasOpen) << attack << " closes its window";
    }
}

TEST(SwordsmanDemo, ComboChainsThroughCompleteHandlers) {
    auto d = swordsman();
    AnimationState state(d);
    std::vector<int> steps;
    state.addListener(AnimationEventType::Event, [&](const AnimationNotification& n) {
        // The event's integer tells the strikes apart, so the list shows both that each hit once
        // and in what order.
        if (n.event.name == "hit") steps.push_back(n.event.intValue);
    });
    state.addListener(AnimationEventType::Complete, [&](const AnimationNotification& n) {
        const std::string& name = n.entry->animationName();
        if (name == "attack1") state.setAnimation(0, "attack2", false, 0.05f);
        else if (name == "attack2") state.setAnimation(0, "attack3", false, 0.05f);
        else if (name == "attack3") state.setAnimation(0, "idle", true, 0.2f);
    });
    state.setAnimation(0, "attack1", false);
    // 2.5 s has to hold the three attacks and the switch to idle. Nothing is applied to a
    // skeleton, because notifications come from update() alone.
    for (int frame = 0; frame < 150; ++frame) state.update(1.0f / 60.0f);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(state.current(0)->animationName(), "idle");
}

TEST(SwordsmanDemo, CrimsonSkinRecoloursTheArmour) {
    auto d = swordsman();
    Skeleton skeleton(d);
    skeleton.updateWorldTransform();
    // Collects the shapes afresh on each call and holds the skeleton by reference, so the same
    // lambda sees the colours before and after the skin change.
    auto torsoFill = [&] {
        std::vector<DrawShape> shapes;
        collectShapes(skeleton, shapes);
        for (const DrawShape& s : shapes)
            if (s.slot == "torso" && s.type == ShapeType::Polygon) return s.fill;
        return Color{};
    };
    Color blue = torsoFill();
    ASSERT_TRUE(skeleton.setSkin("crimson"));
    skeleton.updateWorldTransform();
    Color red = torsoFill();
    // Comparing channels instead of exact colours leaves room to adjust the shades.
    EXPECT_GT(blue.b, blue.r);
    EXPECT_GT(red.r, red.b);
}

TEST(SwordsmanDemo, CommittedFileIsWhatTheToolGenerates) {
    TempDir out;
    std::string cmd = kAnimgen + " " + kSkeletons + "/src " + out.path.string() + " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::string generated = readAll(out.path / "swordsman.json");
    // Without this check, an unreadable output and an unreadable committed file would both be
    // empty and compare equal.
    ASSERT_FALSE(generated.empty());
    // Compares inside EXPECT_TRUE so that a mismatch prints the advice below and not the contents
    // of two whole files.
    EXPECT_TRUE(generated == readAll(kSkeletons + "/swordsman.json"))
        << "content/skeletons/swordsman.json is stale: run fiveblades-animgen content/skeletons/src content/skeletons";
    // A second run gives the same bytes.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(readAll(out.path / "swordsman.json") == generated);
}

TEST(Animgen, ReportsAuthoringMistakes) {
    // The text stops right after the key of animation "a". Each case supplies that animation's
    // value, and the closing "}}" ends the animations and the rig. The rest is shared, so a case
    // differs from the others just in its animation.
    const std::string rig = R"({"name": "t", "bones": [["root"], ["arm", "root", 0, 0, 0, 10]],
        "slots": [{"name": "arm", "bone": "arm", "parts": [{"shape": "circle", "radius": 2, "fill": "#ffffff"}]}],
        "hitboxes": {"fist": {"bone": "arm", "box": [0, 0, 4, 4]}},
        "events": {"hit": {}},
        "poses": {"up": {"arm": 90}, "loopy": {"from": "loopy"}},
        "animations": {"a": )";
    // Each animation breaks one rule and is paired with a part of the expected message. For
    // example, the "fist" window from 0.5 to 2 runs past the last key at 1, while "kick" fails
    // because the rig defines no such hitbox.
    const struct { std::string animation, message; } cases[] = {
        {R"({"keys": [["down", 0]]})", "unknown pose \"down\""},
        {R"({"keys": [[{"leg": 5}, 0]]})", "unknown bone \"leg\""},
        {R"({"keys": [["loopy", 0]]})", "is based on itself"},
        {R"({"keys": [["up", 0], ["up", 0]]})", "key times must increase"},
        {R"({"keys": [["up", 0], ["up", 1]], "hitboxes": [["kick", 0, 1]]})", "unknown hitbox \"kick\""},
        {R"({"keys": [["up", 0], ["up", 1]], "hitboxes": [["fist", 0.5, 2]]})", "must have from < to <= duration"},
        {R"({"keys": [["up", 0], ["up", 1]], "events": [["boom", 0.5]]})", "unknown event \"boom\""},
        {R"({"keys": [["up", 0, "wobbly"], ["up", 1]]})", "unknown curve \"wobbly\""},
    };
    TempDir dir;
    for (const auto& c : cases) {
        fs::path src = dir.path / "t.rig.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the tool reads it.
        std::ofstream(src) << rig << c.animation << "}}";
        fs::path err = dir.path / "err.txt";
        // Error output goes to a file that each case overwrites, so the message read back belongs
        // to this run.
        std::string cmd = kAnimgen + " " + src.string() + " " + (dir.path / "t.json").string() + " 2> " + err.string();
        EXPECT_NE(std::system(cmd.c_str()), 0) << c.animation;
        std::string message = readAll(err);
        EXPECT_NE(message.find(c.message), std::string::npos) << "got: " << message;
        // rfind with position 0 can match at the very start alone, so this demands that the
        // message begin with the path of the source.
        EXPECT_EQ(message.rfind(src.string() + ": ", 0), 0u) << message;
    }
}

}  // namespace fb
