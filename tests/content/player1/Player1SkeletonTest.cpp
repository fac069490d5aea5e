// The first hero's skeleton: every name the hero code and its kit read is there, strikes hit
// inside their hitbox windows, combo steps chain without a pop, and the committed runtime
// file is exactly what the authoring tool makes from the source.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace fb {

namespace {

namespace fs = std::filesystem;

// The committed skeletons are read from the source tree and the tool from the build tree, so the
// animgen tool has to be built before the last test here can pass.
const std::string kSkeletons = std::string(FB_SOURCE_DIR) + "/content/skeletons";
const std::string kAnimgen = std::string(FB_BINARY_DIR) + "/tools/animgen/fiveblades-animgen";

// The file is loaded once, on the first call, and the tests share that result. The expectation
// runs on each call, so a failed load is reported in every test that asks for the skeleton and not
// just in the first. It does not stop the caller, who gets whatever pointer the result holds.
std::shared_ptr<const SkeletonData> player1() {
    static SkeletonLoadResult r = loadSkeletonFile(kSkeletons + "/player1.json");
    EXPECT_TRUE(r) << r.error;
    return r.data;
}

// Binary mode keeps the bytes unchanged, so two files can be compared exactly. A file that cannot
// be opened gives an empty string, not an error.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The skeleton posed by one animation at one time (setup pose first, attachments included).
Skeleton posedAt(const std::string& animation, float time) {
    auto d = player1();
    Skeleton s(d);
    const Animation* a = d->findAnimation(animation);
    // An unknown animation name leaves the setup pose instead of failing, so names need their own
    // check elsewhere. World transforms are worked out after the animation is applied, or the
    // positions and boxes read later would not follow it.
    if (a) a->apply(s, time, 1.0f, true);
    s.updateWorldTransform();
    return s;
}

// Names are copied into strings, so the result stays valid when the skeleton passed in is a
// temporary. Being a set, it holds a name once even if two open boxes share it, and count() gives
// 0 or 1.
std::set<std::string> openBoxes(const Skeleton& s) {
    std::set<std::string> out;
    for (const ActiveBoundingBox& b : s.activeBoundingBoxes()) out.insert(std::string(b.name));
    return out;
}

// Times of the named event in an animation, in order.
std::vector<float> eventTimes(const Animation& a, const std::string& name) {
    auto d = player1();
    std::vector<float> out;
    // An event key stores an index into the skeleton's event list, not a name, so the animation
    // passed in must come from the same player1 skeleton.
    for (const EventKey& e : a.events)
        if (d->events[size_t(e.event)].name == name) out.push_back(e.time);
    return out;
}

// Keeps repeats and key order, so comparing the result with a list checks how many events fire as
// well as their sequence.
std::vector<std::string> eventNames(const Animation& a) {
    auto d = player1();
    std::vector<std::string> out;
    for (const EventKey& e : a.events) out.push_back(d->events[size_t(e.event)].name);
    return out;
}

// The order matters: the combo tests take entry i + 1 as the step that follows entry i.
const char* const kCombo[] = {"attack1", "attack2", "attack3", "attack4", "attack5"};
// The boxes that deal hits. The hurtbox, "body", is left out because it stays open in animations
// that do not strike.
const char* const kAttackBoxes[] = {"blade", "sweep"};

// A scratch folder removed at the end of the test.
struct TempDir {
    // The running test's name is part of the path, so tests do not share a folder. There is no
    // current test info outside a running test, so create a TempDir only inside a test body.
    fs::path path = fs::temp_directory_path() /
                    ("fb-player1-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { fs::create_directories(path); }
    // Runs on every way out of the test, including the early return of a failed ASSERT.
    ~TempDir() { fs::remove_all(path); }
};

}  // namespace

TEST(Player1Skeleton, HasEveryAnimationTheHeroPlays) {
    auto d = player1();
    ASSERT_TRUE(d);
    // Both bounds are inclusive, but the event test is tighter for the dash: its move_end must
    // come after 0.28 s and before the end. A dash of exactly 0.28 s would pass here and fail
    // there.
    const struct { const char* name; float minSeconds, maxSeconds; } table[] = {
        {"idle", 1.0f, 3.0f},          {"run", 0.4f, 0.8f},
        {"attack1", 0.3f, 0.45f},      {"attack2", 0.3f, 0.45f},
        {"attack3", 0.3f, 0.45f},      {"attack4", 0.3f, 0.45f},
        {"attack5", 0.3f, 0.6f},       {"jump", 0.15f, 0.4f},
        {"jump_air", 0.3f, 1.0f},      {"jump_attack", 0.2f, 0.6f},
        {"jump_attack_land", 0.25f, 0.5f},
        {"dash", 0.28f, 0.35f},        // never shorter than the 0.28 s dash glide
        {"appear", 0.5f, 1.5f},        {"die", 0.6f, 1.5f},
        {"skill1", 0.3f, 0.8f},        {"skill2", 0.2f, 0.6f},
        {"skill2_end", 0.3f, 0.7f},    {"skill3", 0.4f, 1.0f},
        {"skill4", 0.4f, 1.0f},        {"skill5", 0.5f, 1.2f},
        {"skill5_end", 0.3f, 0.8f},
    };
    for (const auto& row : table) {
        float seconds = d->animationDuration(row.name);
        EXPECT_GE(seconds, row.minSeconds) << row.name;
        EXPECT_LE(seconds, row.maxSeconds) << row.name;
    }
    // This only proves that the skeleton declares the event; which animation fires it, and in what
    // order, is checked by the next test.
    for (const char* e : {"start", "end", "call", "move", "move_end", "shoot"})
        EXPECT_NE(d->findEvent(e), nullptr) << e;
}

TEST(Player1Skeleton, EventsSitWhereTheKitNeedsThem) {
    auto d = player1();
    using Names = std::vector<std::string>;
    // The whole sequence is compared, so an extra, repeated or reordered event fails, and an empty
    // list means the animation must fire nothing.
    const struct { const char* animation; Names events; } table[] = {
        // Steps 1-4 lock facing, lunge, stop, then offer the next step.
        {"attack1", {"move", "start", "move_end", "end", "call"}},
        {"attack2", {"move", "start", "move_end", "end", "call"}},
        {"attack3", {"move", "start", "move_end", "end", "call"}},
        {"attack4", {"move", "start", "move_end", "end", "call"}},
        // The fifth step lunges, slams (dark blast, shake) and goes back to its sorting layer.
        {"attack5", {"move", "move_end", "start", "call", "end"}},
        {"jump_attack_land", {"start"}},
        {"dash", {"move_end"}},
        {"skill1", {"move", "shoot", "move_end"}},
        {"skill2", {}},
        {"skill2_end", {"move", "move_end"}},
        {"skill3", {}},
        {"skill4", {}},
        {"skill5", {"move", "move_end", "start"}},
        {"skill5_end", {}},
    };
    for (const auto& row : table) {
        const Animation* a = d->findAnimation(row.animation);
        ASSERT_NE(a, nullptr) << row.animation;
        EXPECT_EQ(eventNames(*a), row.events) << row.animation;
        // The comparison is strict: a key placed exactly at the animation's end fails.
        for (const EventKey& e : a->events) EXPECT_LT(e.time, a->duration) << row.animation;
    }
    // The dash's stop comes after the glide's tween has finished (it kills the hero's tweens).
    EXPECT_GT(eventTimes(*d->findAnimation("dash"), "move_end").at(0), 0.28f);
}

TEST(Player1Skeleton, EveryStrikeHitsInsideItsWindow) {
    // The last column names the event whose time is sampled. It differs by animation: "start" for
    // the combo steps and the landing, "shoot" for skill1, "move" for skill2_end.
    const struct { const char* animation; std::vector<std::string> boxes; const char* hit; } table[] = {
        {"attack1", {"blade"}, "start"},           {"attack2", {"blade"}, "start"},
        {"attack3", {"blade"}, "start"},           {"attack4", {"blade"}, "start"},
        {"attack5", {"blade", "sweep"}, "start"},  {"jump_attack_land", {"sweep"}, "start"},
        {"skill1", {"blade"}, "shoot"},            {"skill2_end", {"blade", "sweep"}, "move"},
    };
    auto d = player1();
    for (const auto& row : table) {
        const Animation& a = *d->findAnimation(row.animation);
        std::vector<float> hit = eventTimes(a, row.hit);
        // Exactly one such event is required: with none, hit[0] would be out of range, and with
        // two, the moment to sample would be unclear.
        ASSERT_EQ(hit.size(), 1u) << row.animation;
        std::set<std::string> open = openBoxes(posedAt(row.animation, hit[0]));
        // Only the listed boxes must be open; others, such as the hurtbox, may be open at the same
        // time.
        for (const std::string& box : row.boxes) EXPECT_EQ(open.count(box), 1u) << row.animation << " " << box;
        // Every window closes before the animation ends.
        std::set<std::string> atEnd = openBoxes(posedAt(row.animation, a.duration));
        // Both attack boxes are checked even for rows that list one, so a stray box left open at
        // the end is caught too.
        for (const char* box : kAttackBoxes) EXPECT_EQ(atEnd.count(box), 0u) << row.animation << " " << box;
    }
}

TEST(Player1Skeleton, OnlyStrikesOpenAttackBoxes) {
    for (const char* animation : {"idle", "run", "jump", "jump_air", "dash", "appear", "die", "skill2", "skill3",
                                  "skill4", "skill5", "skill5_end"}) {
        float duration = player1()->animationDuration(animation);
        // Takes 21 samples with both ends included: a 1 s animation is looked at every 0.05 s,
        // from 0 to 1.
        for (int i = 0; i <= 20; ++i) {
            std::set<std::string> open = openBoxes(posedAt(animation, duration * float(i) / 20.0f));
            for (const char* box : kAttackBoxes) EXPECT_EQ(open.count(box), 0u) << animation << " " << box << " " << i;
            EXPECT_EQ(open.count("body"), 1u) << animation << " keeps its hurtbox";
        }
    }
    // The air attack cuts for the whole fall.
    float loop = player1()->animationDuration("jump_attack");
    // Twelve samples run from 0 to 11/12 of the duration. The end itself is left out because in a
    // loop it is the same moment as time 0.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(openBoxes(posedAt("jump_attack", loop * float(i) / 12.0f)).count("blade"), 1u) << i;
}

TEST(Player1Skeleton, ComboStepsChainFromTheirCallWithoutAPop) {
    auto d = player1();
    // Stops at step 3, which gives four pairs, the last being attack4 to attack5.
    for (int step = 0; step + 1 < 5; ++step) {
        const Animation& a = *d->findAnimation(kCombo[step]);
        std::vector<float> call = eventTimes(a, "call");
        ASSERT_EQ(call.size(), 1u) << kCombo[step];
        // A chained step never cuts off its own cut: the blade has closed by the call.
        EXPECT_EQ(openBoxes(posedAt(kCombo[step], call[0])).count("blade"), 0u) << kCombo[step];
        // The next step starts unmixed, so nothing smooths the change: the pose at the call has to
        // match the next step's first pose closely by itself.
        Skeleton from = posedAt(kCombo[step], call[0]);
        Skeleton to = posedAt(kCombo[step + 1], 0.0f);
        for (size_t b = 0; b < from.bones().size(); ++b) {
            // Applying the transform to (0, 0) gives the bone's origin in world space. Both
            // skeletons share the same data, so index b is the same bone in each. A shift of 0.6
            // by 0.7 is about 0.92 units and passes; 0.8 by 0.8 is about 1.13 and fails.
            Vec2 p = from.bones()[b].world.apply({0, 0}), q = to.bones()[b].world.apply({0, 0});
            EXPECT_LT(std::hypot(p.x - q.x, p.y - q.y), 1.0f)
                << kCombo[step] << " -> " << kCombo[step + 1] << " bone " << from.bones()[b].data->name;
        }
    }
}

TEST(Player1Skeleton, FiveStepComboPlaysThroughTheRuntime) {
    // Drives the chain the way the kit does: each step's "call" starts the next one with a
    // one-shot, unmixed animation; the fifth step completes on its own.
    auto d = player1();
    AnimationState state(d);
    std::vector<std::string> fired;
    int completed = 0;
    state.addListener(AnimationEventType::Event, [&](const AnimationNotification& n) {
        const std::string& name = n.entry->animationName();
        // Entries look like "attack1:move", so the checks below can count by event alone or match
        // an animation and its event together.
        fired.push_back(name + ":" + std::string(n.event.name));
        // Only "call" moves the chain on. The fifth step fires one too, but the loop below looks
        // no further than attack4, so attack5 is left to play to its end.
        if (n.event.name != "call") return;
        for (int step = 0; step + 1 < 5; ++step)
            if (name == kCombo[step]) {
                // Clearing first drops the running step, so the next one has no previous animation
                // to mix from.
                state.clearTracks();
                state.setAnimation(0, kCombo[step + 1], false);
            }
    });
    state.addListener(AnimationEventType::Complete, [&](const AnimationNotification& n) {
        if (n.entry->animationName() == "attack5") ++completed;
    });
    state.setAnimation(0, "attack1", false);
    // 240 updates of 1/120 s make 2 s of play. The whole chain has to finish within that, or the
    // completed count stays at 0.
    for (int frame = 0; frame < 240; ++frame) state.update(1.0f / 120.0f);
    int starts = 0, calls = 0;
    for (const std::string& f : fired) {
        starts += f.ends_with(":start");
        calls += f.ends_with(":call");
    }
    EXPECT_EQ(starts, 5);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(completed, 1);
    // In attack5 "end" comes after "call", so having it last also shows that the fifth call did
    // not start another step.
    EXPECT_EQ(fired.back(), "attack5:end");
}

TEST(Player1Skeleton, LoopsCloseOnTheirFirstPose) {
    for (const char* animation : {"idle", "run", "jump_air", "jump_attack"}) {
        Skeleton first = posedAt(animation, 0.0f);
        // The pose at the full duration is compared with the pose at 0. The tolerance is 0.01
        // units, far tighter than the 1 unit allowed between combo steps, since a gap here would
        // show on every turn of the loop.
        Skeleton last = posedAt(animation, player1()->animationDuration(animation));
        for (size_t b = 0; b < first.bones().size(); ++b) {
            Vec2 p = first.bones()[b].world.apply({0, 0}), q = last.bones()[b].world.apply({0, 0});
            EXPECT_LT(std::hypot(p.x - q.x, p.y - q.y), 0.01f) << animation << " " << first.bones()[b].data->name;
        }
    }
}

TEST(Player1Skeleton, PointsAreStillBonesUnderTheRoot) {
    auto d = player1();
    const struct { const char* name; float minY, maxY; } points[] = {
        // The camera follows a point well above the head, so the ground fills only the
        // bottom of the screen.
        {"posFollow", 350, 500},         {"posHeal", 180, 260},          {"posCheckGround", -20, -1},
        {"posAtk5", -5, 30},             {"posCallEffectSkill0", 60, 160},
        {"posCallEffectSkill1", 200, 400}, {"posCallEffectSkill2", 200, 400}, {"posCallEffectSkill3", 200, 400},
    };
    for (const auto& p : points) {
        const BoneData* bone = d->findBone(p.name);
        ASSERT_NE(bone, nullptr) << p.name;
        // The parent is stored as a bone index. With the root as parent, the y checked below is
        // the point's offset from the root.
        EXPECT_EQ(bone->parent, d->findBone("root")->index) << p.name;
        EXPECT_GE(bone->y, p.minY) << p.name;
        EXPECT_LE(bone->y, p.maxY) << p.name;
        // No animation may hold a timeline for a point, so it keeps its place relative to the root
        // whatever is playing.
        for (const Animation& a : d->animations)
            for (const BoneTimeline& t : a.bones) EXPECT_NE(t.bone, bone->index) << a.name << " moves " << p.name;
    }
    // Effects spawn in front of the hero, who faces +x.
    EXPECT_GT(d->findBone("posAtk5")->x, 50.0f);
    EXPECT_GT(d->findBone("posCallEffectSkill0")->x, 30.0f);
}

TEST(Player1Skeleton, NineWeaponSkinsEachWithItsOwnBlade) {
    auto d = player1();
    // This is the ninth skin. It must exist but hold no attachments, unlike the eight in the loop
    // below, which each bring their own sword.
    const Skin* base = d->findSkin("skin1");
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->attachments.empty()) << "skin1 is the base look";
    int sword = d->findSlot("sword")->index;
    std::vector<std::vector<Vec2>> blades;
    for (const char* name : {"Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"}) {
        const Skin* skin = d->findSkin(name);
        ASSERT_NE(skin, nullptr) << name;
        const Attachment* a = skin->find(sword, "sword");
        ASSERT_NE(a, nullptr) << name << " reshapes the blade";
        std::vector<Vec2> blade;
        // The blade is taken to be the polygon with the most points. The comparison is strict, so
        // parts of 4, 7 and 7 points give the first of the two sevens.
        for (const ShapePart& part : a->parts)
            if (part.type == ShapeType::Polygon && part.points.size() > blade.size()) blade = part.points;
        // Each blade is compared with all the earlier ones, which covers every pair of the eight
        // skins.
        for (const auto& other : blades) {
            bool same = other.size() == blade.size();
            // Sizes are compared first, so the index stays in range for both lists. Coordinates
            // are compared exactly, so one moved point is enough to make a blade its own.
            for (size_t i = 0; same && i < blade.size(); ++i) same = other[i].x == blade[i].x && other[i].y == blade[i].y;
            EXPECT_FALSE(same) << name << " shares a blade with another skin";
        }
        blades.push_back(blade);
        Skeleton skeleton(d);
        EXPECT_TRUE(skeleton.setSkin(name));
    }
}

TEST(Player1Skeleton, CommittedFileIsWhatTheToolGenerates) {
    TempDir out;
    fs::path generated = out.path / "player1.json";
    // The tool writes into the scratch folder, so the committed file is never touched by the test.
    std::string cmd = kAnimgen + " " + kSkeletons + "/src/player1.rig.json " + generated.string() + " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::string text = readAll(generated);
    // Two unreadable files would both read as empty and compare equal, so an empty result has to
    // fail first.
    ASSERT_FALSE(text.empty());
    // Comparing inside EXPECT_TRUE keeps both complete files out of the failure message, which
    // EXPECT_EQ would print.
    EXPECT_TRUE(text == readAll(kSkeletons + "/player1.json"))
        << "content/skeletons/player1.json is stale: run fiveblades-animgen content/skeletons/src/player1.rig.json "
           "content/skeletons/player1.json";
}

}  // namespace fb
