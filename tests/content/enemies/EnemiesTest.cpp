// The enemy skeletons (enemy1 to enemy12, bosses 1 to 5 and their projectiles): every name the enemy
// controllers read exists, strikes hit inside their hitbox windows, shot origins sit where
// the art releases the shot, and each committed runtime file is what the tool makes.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

// The committed runtime skeletons live here, and their rig sources sit in the src folder below it.
// The last test reads both, so the two folders must keep this relation.
const std::string kSkeletons = std::string(FB_SOURCE_DIR) + "/content/skeletons";
// The generator as built in the build tree. The last test runs it as a separate process, so it has
// to be built before these tests run.
const std::string kAnimgen = std::string(FB_BINARY_DIR) + "/tools/animgen/fiveblades-animgen";
// One step at 60 fps. The frame limits below are counted in it: 240 frames are 4 seconds and 120
// frames are 2 seconds.
constexpr float kFrame = 1.0f / 60.0f;

// Parses a skeleton on the first request and answers later requests from the cache. A load error
// is recorded as a non-fatal failure and the function still returns, so a test that needs the data
// must assert on the pointer itself.
std::shared_ptr<const SkeletonData> load(const std::string& name) {
    // Shared by the tests of this process. Sharing is possible because the data is handed out as
    // const: poses and skins are set on a Skeleton built from it, so one test's pose does not
    // reach the next.
    static std::map<std::string, SkeletonLoadResult> cache;
    auto it = cache.find(name);
    // A failed load is stored too, so asking again for the same name reports the same error
    // without reading the file a second time.
    if (it == cache.end()) it = cache.emplace(name, loadSkeletonFile(kSkeletons + "/" + name + ".json")).first;
    EXPECT_TRUE(it->second) << it->second.error;
    return it->second.data;
}

// Reads in binary mode so that line endings take part in the comparison of generated and committed
// files. A file that can't be opened yields an empty string, not an error.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Answers for the pose the skeleton holds at this moment. The caller has to apply an animation or
// update the world transform first, or the answer belongs to an earlier pose.
bool boxOpen(const Skeleton& s, std::string_view box) {
    for (const ActiveBoundingBox& b : s.activeBoundingBoxes())
        if (b.name == box) return true;
    return false;
}

// What the controllers and projectile code look up by name in one skeleton.
struct Required {
    // Used to build two paths: <name>.json for loading and src/<name>.rig.json for regenerating. A
    // row therefore needs both files under the same name.
    std::string skeleton;
    // An empty list asks nothing of the skeleton. Events are checked here by existence alone;
    // which animation fires them, and in what order, is the matter of the order test. The
    // alwaysBoxes must be open with no animation applied.
    std::vector<std::string> animations, events, points, skins, alwaysBoxes;
};

// Drives three tests: the name check, the check that points stay still, and the regeneration of
// the committed files. A new skeleton gets these checks by gaining a row here, but its strikes,
// shots and event order need entries in the tables of those tests.
const std::vector<Required> kRequired = {
    {"enemy1",
     {"idle", "run", "attack", "hurt", "fall", "up", "die", "start"},
     {"atk", "atk_end", "move", "move_end", "die"},
     {"posShowLostHp", "posBlood", "parentHeal", "effectStun"},
     {"default", "miniboss", "thrall", "deepling"},
     {"body"}},
    {"enemy2",
     {"idle", "run", "attack", "hurt", "fall", "up", "die", "start"},
     {"atk", "move_end", "die"},
     {"posShowLostHp", "posBlood", "parentHeal", "effectStun", "posGun"},
     {"default", "miniboss"},
     {"body"}},
    {"enemy2_bolt", {"fly"}, {}, {}, {"default"}, {"bolt"}},
    {"enemy3",
     {"idle", "run", "attack", "attack_hold_up", "attack_down", "attack_hold_down", "attack_to_stand", "hurt", "fall",
      "up", "die", "start"},
     {"atk", "atk_end", "move", "move_end", "die"},
     {"posShowLostHp", "posBlood", "parentHeal", "effectStun"},
     {"default", "miniboss"},
     {"body"}},
    {"enemy4",
     {"idle", "run", "attack", "skill1", "skill2", "skill3", "skill4", "hurt", "fall", "up", "die", "start"},
     {"atk", "atk_end", "move", "move_end", "die"},
     {"posShowLostHp", "posBlood", "parentHeal", "effectStun"},
     {"default", "miniboss"},
     {"body"}},
    {"enemy5",
     {"idle", "run", "attack", "attack2", "attack3", "skill", "hurt", "fall", "up", "die", "start"},
     {"atk", "atk_end", "move", "move_end", "die"},
     {"posShowLostHp", "posBlood", "parentHeal", "effectStun", "posEff"},
     {"default", "miniboss"},
     {"body"}},
    {"enemy5_block", {"flash"}, {}, {}, {"default"}, {}},
    {"enemy6",
     {"idle", "run", "attack", "hurt", "fall", "up", "die", "start"},
     {"atk", "move", "move_end", "die"},
     {"posShowLostHp", "posBlood", "parentHeal", "effectStun", "posCallSkill"},
     {"default", "miniboss"},
     {"body"}},
    {"enemy6_cloud", {"appear", "idle", "strike"}, {}, {}, {"default"}, {}},
    {"enemy6_bolt", {"strike"}, {"atk"}, {}, {"default"}, {}},
    {"enemy7",
     {"idle", "run", "attack", "skill", "jump", "hurt", "fall", "up", "die", "start"},
     {"atk", "atk_end", "move", "move_end", "die"},
     {"posShowLostHp", "posBlood", "parentHeal", "effectStun", "posCallBullet0"},
     {"default", "miniboss"},
     {"body"}},
    {"enemy7_shot", {"fly"}, {}, {}, {"default"}, {"shot"}},
    {"enemy8",
     {"idle", "run", "attack", "skill1", "skill2", "hurt", "fall", "up", "die", "start"},
     {"atk", "atk_end", "move", "move_end", "die"},
     {"posShowLostHp", "posBlood", "parentHeal", "effectStun"},
     {"default", "miniboss"},
     {"body"}},
    {"enemy8_spike", {"idle"}, {}, {}, {"default"}, {}},
    {"enemy9",
     {"idle", "run", "attack", "attack21", "attack22", "skill1", "skill2", "skill3", "skill4", "hurt", "fall", "up",
      "die", "start"},
     {"atk", "atk_end", "move", "move_end", "die", "lunge", "bash", "bash_end"},
     {"posShowLostHp", "posBlood", "parentHeal", "effectStun"},
     {"default", "miniboss"},
     {"body"}},
    {"enemy10",
     {"idle", "run", "attack", "skill", "hurt", "fall", "up", "die", "start"},
     {"atk", "move", "move_end", "die"},
     {"posShowLostHp", "posBlood", "parentHeal", "effectStun", "posCallSkill", "posCallSkill1"},
     {"default", "miniboss"},
     {"body"}},
    {"enemy10_wave", {"fly"}, {}, {}, {"default"}, {"wave"}},
    {"enemy11",
     {"idle", "run", "attack", "skill", "hurt", "fall", "up", "die", "start"},
     {"atk", "move", "move_end"},
     {"posShowLostHp", "posBlood", "parentHeal", "effectStun", "posAtk", "posSkill"},
     {"default", "miniboss"},
     {"body"}},
    {"enemy11_fireball", {"fly"}, {}, {}, {"default"}, {"fireball"}},
    {"enemy12",
     {"idle", "run", "attack", "attack2", "skill1", "skill2", "skill3", "hurt", "fall", "up", "die", "start"},
     {"atk", "move", "move_end", "die"},
     {"posShowLostHp", "posBlood", "parentHeal", "effectStun", "posAtk"},
     {"default", "miniboss"},
     {"body"}},
    {"enemy12_spike", {"up", "loop", "down"}, {}, {}, {"default"}, {}},
    {"effect_dark", {"burst"}, {}, {}, {"default"}, {}},
    {"boss1",
     {"idle", "run", "attack", "attack2", "skill1_start", "skill1_loop", "skill1_end", "skill2_dive",
      "skill2_rise", "die", "start"},
     {"atk"},
     {"posShowLostHp", "posBlood", "parentHeal", "posAtk1", "posAtk2", "posSkill1_0", "posSkill1_1",
      "posSkill1_2", "posSkill1_3", "posSkill1_4", "posSkill1_5"},
     {"default", "split", "miniboss"},
     {"body"}},
    {"boss1_shot", {"fly"}, {}, {}, {"default"}, {"shot"}},
    {"boss1_blast", {"on", "off"}, {"atk"}, {}, {"default"}, {}},
    {"boss1_rock", {"fall"}, {"atk"}, {}, {"default"}, {}},
    {"boss1_eruption", {"warn", "erupt", "fade"}, {"atk"}, {}, {"default"}, {}},
    {"boss2",
     {"idle", "run", "attack", "attack2_jump", "attack2_land", "skill1", "skill2", "die", "start"},
     {"atk", "atk_end", "move_end"},
     {"posShowLostHp", "posBlood", "parentHeal", "posAtk1", "posSkill_0", "posSkill_1", "posSkill_2"},
     {"default", "miniboss"},
     {"body"}},
    {"boss2_orb", {"fly", "cling"}, {}, {}, {"default"}, {"orb"}},
    {"boss2_thorns", {"erupt"}, {"atk"}, {}, {"default"}, {}},
    {"boss3",
     {"idle", "run", "attack2", "skill1_far", "skill1_near", "skill2", "skill3", "die", "start"},
     {"atk", "move_end"},
     {"posShowLostHp", "posBlood", "parentHeal", "posGun"},
     {"default", "miniboss"},
     {"body"}},
    {"boss3_bolt", {"fly"}, {}, {}, {"default"}, {"bolt"}},
    {"boss4",
     {"idle", "run", "attack", "attack2", "skill1", "skill3", "die", "start"},
     {"atk", "move_end"},
     {"posShowLostHp", "posBlood", "parentHeal", "posEffectAtk1", "posSkill_0", "posSkill_1", "posSkill_2",
      "posSkill_3", "posSkill_4", "posSkill_5"},
     {"default", "miniboss", "copy"},
     {"body"}},
    {"boss4_fx", {"slash", "spike", "shield", "rift"}, {"atk"}, {}, {"default"}, {}},
    {"boss5",
     {"idle", "run", "attack", "attack2", "skill1", "skill2", "skill3", "die", "start"},
     {"atk", "call", "move", "move_end"},
     {"posShowLostHp", "posBlood", "parentHeal", "posAtk2", "posSkill2_0", "posSkill2_1"},
     {"default", "miniboss"},
     {"body"}},
    {"boss5_fx",
     {"silk_start", "silk_midle", "silk_end", "poison_start", "poison_midle", "poison_end", "web_start", "web_midle",
      "web_end"},
     {}, {}, {"default"}, {}},
    {"boss5_egg", {"start", "idle", "hatch", "die"}, {}, {"posShowLostHp", "posBlood", "parentHeal"}, {"default"}, {"body"}},
    {"boss5_spider",
     {"idle", "run", "attack", "hurt", "fall", "up", "die", "start"},
     {"atk", "atk_end", "move", "move_end", "die"},
     {"posShowLostHp", "posBlood", "parentHeal", "effectStun"},
     {"default", "miniboss"},
     {"body"}},
};

// The events one animation fires, in order, with their times.
std::vector<std::pair<std::string, float>> firedEvents(const SkeletonData& d, const std::string& animation) {
    // Reads the keys straight from the animation data, without playing it, so the result does not
    // depend on the frame rate.
    std::vector<std::pair<std::string, float>> out;
    const Animation* a = d.findAnimation(animation);
    // An unknown animation gives the same empty list as one without events. The order test can't
    // tell the two apart where it expects no events; the name check is what proves that those
    // animations exist.
    if (!a) return out;
    // An event key holds an index into the skeleton's event table, not a name, hence the lookup.
    for (const EventKey& e : a->events) out.emplace_back(d.events[size_t(e.event)].name, e.time);
    return out;
}

// Plays `animation` once at 60 fps and returns the world position of `bone` (plus `offset`
// along it) at the frame on which `event` fires.
Vec2 boneAtEvent(const std::shared_ptr<const SkeletonData>& d, const std::string& animation,
                 const std::string& event, const std::string& bone, Vec2 offset, bool* fired) {
    // The state advances time and the skeleton holds the resulting pose. They are separate
    // objects, and the listener below reads the skeleton while the state is being updated.
    Skeleton skeleton(d);
    AnimationState state(d);
    // Stays at its default when the event does not fire within the limit, so the caller must look
    // at the fired flag before using the returned position.
    Vec2 at;
    *fired = false;
    // The callback runs inside state.update, before the apply of the same frame. The position it
    // reads is thus from the pose of the previous apply, at most one frame (1/60 s) older than the
    // event.
    state.addListener(AnimationEventType::Event, [&](const AnimationNotification& n) {
        // Keeps the first firing. The loop stops only after the current frame is finished, so a
        // second matching event within that frame would otherwise overwrite the position.
        if (n.event.name != event || *fired) return;
        *fired = true;
        // The offset is in the bone's own space and goes through its world transform, so it turns
        // with the bone: {141, 0} on the staff stays at the same spot of the staff however it is
        // swung.
        at = skeleton.findBone(bone)->world.apply(offset);
    });
    state.setAnimation(0, animation, false);
    // Poses the skeleton at time zero before the first update, so an event on the very first frame
    // reads the animation's opening pose and not the setup pose.
    state.apply(skeleton);
    // Gives up after 4 seconds of animation, so a wrong event name ends in a clear failure instead
    // of an endless loop.
    for (int frame = 0; frame < 240 && !*fired; ++frame) {
        state.update(kFrame);
        state.apply(skeleton);
    }
    return at;
}

// Measures a point in the setup pose, with no animation applied. That stands for the point during
// an animation because the test of the points below demands that no animation has a timeline on
// such a bone. The result is in skeleton units; multiply by the data's scale for game units. The
// bone must exist, as the lookup is dereferenced.
Vec2 pointOf(const std::shared_ptr<const SkeletonData>& d, const std::string& bone) {
    Skeleton skeleton(d);
    // World transforms are computed on demand, so this has to come before the origin is read.
    skeleton.updateWorldTransform();
    return skeleton.findBone(bone)->world.origin();
}

}  // namespace

// Controllers find these things by string, so a rename in a rig would not break the build. Here it
// fails by name. The checks inside the loops are non-fatal, so one run lists the wrong names of a
// skeleton together.
TEST(EnemySkeletons, HaveEveryNameTheControllersUse) {
    for (const Required& r : kRequired) {
        auto d = load(r.skeleton);
        // Fatal, because the lines below dereference the data.
        ASSERT_TRUE(d) << r.skeleton;
        // Asks for a positive length, so an animation that is present but has no duration fails as
        // well.
        for (const std::string& a : r.animations) EXPECT_GT(d->animationDuration(a), 0.0f) << r.skeleton << " " << a;
        for (const std::string& e : r.events) EXPECT_NE(d->findEvent(e), nullptr) << r.skeleton << " " << e;
        for (const std::string& p : r.points) EXPECT_NE(d->findBone(p), nullptr) << r.skeleton << " " << p;
        for (const std::string& s : r.skins) EXPECT_NE(d->findSkin(s), nullptr) << r.skeleton << " " << s;
        // A fresh skeleton with no animation and no skin chosen: the body or projectile box has to
        // be open in the setup pose itself.
        Skeleton skeleton(d);
        skeleton.updateWorldTransform();
        for (const std::string& b : r.alwaysBoxes) EXPECT_TRUE(boxOpen(skeleton, b)) << r.skeleton << " " << b;
    }
}

// Health bars, blood and shot origins are placed at these points. If an animation keyed one, it
// would wander with the pose, and pointOf, which reads the setup pose, would no longer give its
// place during play.
TEST(EnemySkeletons, PointsFollowTheBodyNotThePose) {
    for (const Required& r : kRequired) {
        auto d = load(r.skeleton);
        for (const std::string& p : r.points) {
            const BoneData* bone = d->findBone(p);
            ASSERT_NE(bone, nullptr) << p;
            // Bone 0 is the root. Hanging from another bone would let the point inherit that
            // bone's motion even without a timeline of its own.
            EXPECT_EQ(bone->parent, 0) << r.skeleton << " " << p << " hangs from the root";
            // Goes through the animations found in the data, not the names in the table, so an
            // animation that no row lists is held to the rule too.
            for (const Animation& a : d->animations)
                for (const BoneTimeline& t : a.bones)
                    EXPECT_NE(t.bone, bone->index) << r.skeleton << " " << a.name << " moves " << p;
        }
    }
}

// Events the controllers react to, in the order they must come.
TEST(EnemySkeletons, EventsComeInTheOrderTheControllersExpect) {
    // Each case gives the complete sequence of one animation, so an extra event fails just as a
    // lost one does. An empty list states that the animation must fire nothing.
    const struct {
        std::string skeleton, animation;
        std::vector<std::string> events;
    } cases[] = {
        // Lunge, strike, close the club; the death slide is stopped by the fade's start.
        {"enemy1", "attack", {"move", "move_end", "atk", "atk_end"}},
        {"enemy1", "die", {"move", "die"}},
        {"enemy2", "attack", {"move_end", "atk"}},
        {"enemy2", "die", {"die"}},
        {"boss1", "attack", {"atk"}},
        {"boss1", "attack2", {"atk"}},
        {"boss1", "skill1_end", {"atk"}},
        // The whole boss's death must not start the fade: its end starts the split.
        {"boss1", "die", {}},
        // The take-off starts the leap; the landing strikes.
        {"boss2", "attack", {"atk"}},
        {"boss2", "attack2_jump", {"atk_end"}},
        {"boss2", "attack2_land", {"atk"}},
        {"boss2", "skill1", {"atk"}},
        {"boss2", "skill2", {"atk"}},
        {"boss2", "die", {}},
        {"boss3", "attack2", {"atk"}},
        {"boss3", "skill2", {"atk"}},
        {"boss3", "skill3", {"atk"}},
        {"boss3", "die", {}},
        {"boss4", "attack", {"atk"}},
        {"boss4", "attack2", {"atk"}},
        {"boss4", "skill1", {"atk"}},
        {"boss4", "skill3", {"atk"}},
        {"boss4", "die", {}},
        // The dash runs from move to move_end; the eggs are laid at call.
        {"boss5", "attack", {"atk"}},
        {"boss5", "attack2", {"atk"}},
        {"boss5", "skill1", {"move", "move_end"}},
        {"boss5", "skill2", {"call"}},
        {"boss5", "skill3", {"atk"}},
        {"boss5", "die", {}},
        {"boss5_spider", "attack", {"move", "move_end", "atk", "atk_end"}},
        {"boss5_spider", "die", {"move", "die"}},
        {"enemy3", "attack_down", {"move", "move_end", "atk", "atk_end"}},
        {"enemy3", "die", {"move", "die"}},
        {"enemy4", "attack", {"move", "move_end", "atk", "atk_end"}},
        {"enemy4", "die", {"move", "die"}},
        {"enemy4", "skill4", {}},
        // The duelist's dash opens its sabre from code: no event may close it early.
        {"enemy5", "attack2", {}},
        {"enemy5", "attack3", {}},
        {"enemy5", "die", {"move", "die"}},
        // The call: the cloud leaves at atk.
        {"enemy6", "attack", {"atk"}},
        {"enemy6", "die", {"move", "die"}},
        {"enemy7", "attack", {"atk", "atk_end"}},
        {"enemy7", "skill", {"atk"}},
        // The hop's move_end stops the controller's push back as the feet land.
        {"enemy7", "jump", {"move_end"}},
        {"enemy7", "die", {"move", "die"}},
        // The leap's flight starts at move; the landing raises the spikes at atk.
        {"enemy8", "attack", {"atk", "atk_end"}},
        {"enemy8", "skill1", {"move"}},
        {"enemy8", "skill2", {"move_end", "atk"}},
        {"enemy8", "die", {"move", "die"}},
        // The bash opens and closes before the thrust; the sweep comes before the lunge.
        {"enemy9", "attack", {"bash", "bash_end", "atk", "atk_end"}},
        {"enemy9", "attack21", {"atk", "lunge"}},
        {"enemy9", "attack22", {"move_end"}},
        {"enemy9", "skill2", {}},
        {"enemy9", "die", {"move", "die"}},
        {"enemy10", "attack", {"atk"}},
        {"enemy10", "skill", {"atk"}},
        {"enemy10", "die", {"move", "die"}},
        // The imp's death ends with its animation: no event of its own.
        {"enemy11", "attack", {"atk"}},
        {"enemy11", "skill", {"atk"}},
        {"enemy11", "die", {"move"}},
        {"enemy12", "attack", {"atk"}},
        {"enemy12", "attack2", {"atk"}},
        {"enemy12", "skill1", {}},
        {"enemy12", "die", {"move", "die"}},
        {"enemy1", "hurt", {}},
        {"enemy1", "up", {}},
    };
    for (const auto& c : cases) {
        auto d = load(c.skeleton);
        std::vector<std::string> names;
        for (auto& [name, time] : firedEvents(*d, c.animation)) {
            // Names are collected in key order for the comparison below; times are checked here,
            // one by one.
            names.push_back(name);
            // A key placed after the animation's end is rejected, since a single play stops short
            // of it.
            EXPECT_LE(time, d->animationDuration(c.animation));
        }
        // Compares order, count and repeats at once. For the attack of enemy1, move, move_end,
        // atk, atk_end passes, while atk before move_end fails although the same four names are
        // there.
        EXPECT_EQ(names, c.events) << c.skeleton << " " << c.animation;
    }
}

// Plays each strike as the game would, frame by frame, and watches its hitbox. The strike event
// must fire once, find the box open, and the box must open once and be shut at the end.
TEST(EnemySkeletons, EveryStrikeHitsInsideItsWindow) {
    const struct {
        // The event is the moment of the hit and box is the hitbox it relies on. From the frame on
        // which closeEvent fires, that box may no longer be open.
        std::string skeleton, animation, event, box, closeEvent;
    } strikes[] = {
        {"enemy1", "attack", "atk", "club", "atk_end"},
        {"enemy3", "attack_down", "atk", "sword", "atk_end"},
        {"enemy4", "attack", "atk", "mace", "atk_end"},
        {"enemy7", "attack", "atk", "cutlass", "atk_end"},
        {"enemy8", "attack", "atk", "claws", "atk_end"},
        {"enemy9", "attack", "atk", "lance", "atk_end"},
        {"enemy9", "attack21", "atk", "sweep", ""},
        {"enemy11", "attack", "atk", "trident", ""},
        {"enemy12", "attack", "atk", "club", ""},
        {"enemy12", "attack2", "atk", "club", ""},
        {"enemy6_bolt", "strike", "atk", "bolt", ""},
        {"boss1_blast", "on", "atk", "blast", ""},
        {"boss1_rock", "fall", "atk", "rock", ""},
        {"boss1_eruption", "erupt", "atk", "eruption", ""},
        {"boss2", "attack2_land", "atk", "slam", ""},
        {"boss2_thorns", "erupt", "atk", "thorns", ""},
        {"boss3", "attack2", "atk", "blow", ""},
        {"boss3", "skill2", "atk", "roar", ""},
        {"boss4", "attack2", "atk", "reap", ""},
        {"boss4_fx", "slash", "atk", "slash", ""},
        {"boss4_fx", "spike", "atk", "spike", ""},
        {"boss5", "attack", "atk", "strike", ""},
        {"boss5_spider", "attack", "atk", "fangs", "atk_end"},
    };
    for (const auto& s : strikes) {
        auto d = load(s.skeleton);
        Skeleton skeleton(d);
        AnimationState state(d);
        // hits counts firings of the strike event, hitsInWindow those that found the box open,
        // opens the changes from shut to open, and openAfterClose the frames with the box open
        // once the close event has fired.
        int hits = 0, hitsInWindow = 0, opens = 0, openAfterClose = 0;
        bool wasOpen = false, closed = false;
        state.addListener(AnimationEventType::Event, [&](const AnimationNotification& n) {
            // Handlers run inside update, while the skeleton still shows the last frame.
            if (n.event.name == s.event) {
                ++hits;
                // Adds 0 or 1. Since the pose is one frame behind, the window must open a frame
                // ahead of the event: an event met in the update to frame 30 is tested against the
                // pose of frame 29.
                hitsInWindow += boxOpen(skeleton, s.box);
            }
            // Set during update, before this frame's pose is applied, so the check in the loop
            // already covers the frame on which the close event fires.
            if (n.event.name == s.closeEvent) closed = true;
        });
        state.setAnimation(0, s.animation, false);
        // Two seconds are played without looping. The strike and the closing of its window both
        // have to fall within them.
        for (int frame = 0; frame < 120; ++frame) {
            state.update(kFrame);
            state.apply(skeleton);
            bool open = boxOpen(skeleton, s.box);
            // Counts only the rising edge. Shut, open, open, shut, open gives 2 and fails, so a
            // window that flickers can't pass as one.
            opens += open && !wasOpen;
            openAfterClose += open && closed;
            wasOpen = open;
        }
        std::string what = s.skeleton + " " + s.animation;
        EXPECT_EQ(hits, 1) << what;
        // Together with a single hit, this says that the one strike landed inside the window.
        EXPECT_EQ(hitsInWindow, 1) << what;
        EXPECT_EQ(opens, 1) << what;
        EXPECT_EQ(openAfterClose, 0) << what << ": the box stays open after " << s.closeEvent;
        // Here wasOpen holds the state of the last frame played, so a box left open at the end of
        // the animation is caught even when no close event marks it.
        EXPECT_FALSE(wasOpen) << what << " closes its window";
    }
}

TEST(EnemySkeletons, ShotsLeaveFromTheArt) {
    // The spawn point of each shot lies on the crystal or the fist at the firing event.
    const struct {
        // The point is the fixed spot the game spawns from; the bone is the moving part that the
        // player sees releasing the shot.
        std::string skeleton, animation, point, bone;
        Vec2 offset;  // the spot on the bone the shot leaves from
        // In skeleton units, like the offset, because neither side of the comparison is scaled.
        float tolerance;
    } shots[] = {
        {"enemy2", "attack", "posGun", "staff", {141, 0}, 20},
        {"boss1", "attack", "posAtk1", "fist_f", {60, 0}, 40},
        {"enemy7", "skill", "posCallBullet0", "pistol", {44, -2}, 16},
        {"enemy10", "attack", "posCallSkill", "weapon", {128, 0}, 16},
        {"enemy11", "skill", "posSkill", "hand_b", {6, 0}, 16},
        {"boss2", "attack", "posAtk1", "fist_f", {56, 0}, 40},
    };
    for (const auto& s : shots) {
        auto d = load(s.skeleton);
        bool fired = false;
        // The animated side is taken at the event, the fixed side below from the setup pose.
        // Moving the release by retiming atk or by changing the swing can therefore break the
        // match without the point being touched.
        Vec2 art = boneAtEvent(d, s.animation, "atk", s.bone, s.offset, &fired);
        // Without a firing there is no position to compare, so the test stops here.
        ASSERT_TRUE(fired) << s.skeleton;
        Vec2 point = pointOf(d, s.point);
        // Straight-line distance, with the limit itself excluded: a gap of 12 across and 16 up is
        // exactly 20 and fails the staff's tolerance of 20.
        EXPECT_LT(std::hypot(art.x - point.x, art.y - point.y), s.tolerance)
            << s.skeleton << " " << s.point << " at (" << point.x << ", " << point.y << "), the art at ("
            << art.x << ", " << art.y << ")";
    }
}

TEST(EnemySkeletons, BossOneIsTwiceTheHerosSizeAndSpreadsItsSkillPoints) {
    auto d = load("boss1");
    // The health bar sits over a head about 2.3 hero heights (1.8) tall.
    float bar = pointOf(d, "parentHeal").y * d->scale;
    // The limits are 3.6 and 5.4 game units. A head at 2.3 hero heights is 4.14, so the bar has
    // room above it on both sides of the usual value.
    EXPECT_GT(bar, 2.0f * 1.8f);
    EXPECT_LT(bar, 3.0f * 1.8f);
    // Skill points on the ground, in order along the facing direction, 2 units apart.
    for (int i = 0; i < 6; ++i) {
        Vec2 p = pointOf(d, "posSkill1_" + std::to_string(i));
        // Exact equality is meant: the points lie on the ground line itself, not near it.
        EXPECT_EQ(p.y, 0.0f);
        // The expected places are -3, -1, 1, 3, 5 and 7 after scaling, so the row begins behind
        // the boss's origin and reaches further in front. A swapped pair of points fails here.
        EXPECT_NEAR(p.x * d->scale, -3.0f + 2.0f * float(i), 1e-4f) << i;
    }
}

TEST(EnemySkeletons, BossOneHidesInItsPoolDuringTheDive) {
    auto d = load("boss1");
    // Returns the pool's opacity and the height of the highest other shape once the animation has
    // ended. Each call builds its own skeleton and state, so the three animations don't affect one
    // another.
    auto poolAlphaAndHeight = [&](const std::string& animation) {
        Skeleton skeleton(d);
        AnimationState state(d);
        state.setAnimation(0, animation, false);
        state.update(d->animationDuration(animation) + 0.5f);  // held on the last frame
        state.apply(skeleton);
        // Heights are those of the shapes' origins, not of their outlines, in skeleton units.
        // Starting at zero means that a figure wholly below the ground reports 0, not a negative
        // height.
        float top = 0.0f;
        std::vector<DrawShape> shapes;
        collectShapes(skeleton, shapes);
        for (const DrawShape& s : shapes)
            if (s.slot != "pool" && s.slot != "shadow") top = std::max(top, s.transform.origin().y);
        // The colour comes from the skeleton's slot, which holds the animated value, not from the
        // setup data.
        return std::pair{skeleton.findSlot("pool")->color.a, top};
    };
    auto [idleAlpha, idleTop] = poolAlphaAndHeight("idle");
    auto [diveAlpha, diveTop] = poolAlphaAndHeight("skill2_dive");
    auto [riseAlpha, riseTop] = poolAlphaAndHeight("skill2_rise");
    // The pool must be fully hidden or fully shown at the end of each animation; a fade that stops
    // at 0.98 fails.
    EXPECT_EQ(idleAlpha, 0.0f);
    EXPECT_EQ(diveAlpha, 1.0f);
    EXPECT_EQ(riseAlpha, 0.0f);
    EXPECT_GT(idleTop, 300.0f);
    EXPECT_LT(diveTop, 20.0f) << "the melted boss is no more than a puddle";
    // The rise has to undo the dive, with the boss back at standing height and the pool gone, or
    // it would go on into its next animation half melted.
    EXPECT_GT(riseTop, 300.0f);
}

TEST(EnemySkeletons, VariantSkinsRecolourTheBody) {
    const struct {
        std::string skeleton, skin, slot;
    } cases[] = {
        {"enemy1", "miniboss", "torso"},
        {"enemy2", "miniboss", "torso"},
        {"enemy3", "miniboss", "torso"},
        {"enemy4", "miniboss", "torso"},
        {"enemy5", "miniboss", "torso"},
        {"enemy6", "miniboss", "torso"},
        {"enemy7", "miniboss", "torso"},
        {"enemy8", "miniboss", "torso"},
        {"enemy9", "miniboss", "torso"},
        {"enemy10", "miniboss", "torso"},
        {"enemy11", "miniboss", "torso"},
        {"enemy12", "miniboss", "torso"},
        {"boss1", "split", "torso"},
        {"boss1", "miniboss", "torso"},
    };
    for (const auto& c : cases) {
        auto d = load(c.skeleton);
        Skeleton skeleton(d);
        // Looks up the fill of the slot's first drawn shape under the current skin. It is called
        // once before and once after the skin change, on the same skeleton.
        auto fill = [&] {
            skeleton.updateWorldTransform();
            std::vector<DrawShape> shapes;
            collectShapes(skeleton, shapes);
            for (const DrawShape& s : shapes)
                if (s.slot == c.slot) return s.fill;
            // Reached when the slot draws nothing. Both calls then return the same default colour,
            // the difference is zero, and the test fails instead of passing on a wrong slot name.
            return Color{};
        };
        // Must be read before setSkin, which changes this very skeleton.
        Color base = fill();
        ASSERT_TRUE(skeleton.setSkin(c.skin)) << c.skeleton << " " << c.skin;
        Color variant = fill();
        // Sums the differences of red, green and blue and leaves alpha out. A shift of 0.04 in
        // each channel gives 0.12 and passes; 0.03 in each gives 0.09 and is too faint to count.
        EXPECT_GT(std::fabs(base.r - variant.r) + std::fabs(base.g - variant.g) + std::fabs(base.b - variant.b), 0.1f)
            << c.skeleton << " " << c.skin;
    }
}

// Regenerates each skeleton of the table from its rig source and compares it with the committed
// file. A change to a rig or to the generator's output therefore has to be committed together with
// the regenerated files.
TEST(EnemySkeletons, CommittedFilesAreWhatTheToolGenerates) {
    fs::path out = fs::temp_directory_path() /
                   ("fb-enemies-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(out);
    for (const Required& r : kRequired) {
        std::string source = kSkeletons + "/src/" + r.skeleton + ".rig.json";
        fs::path generated = out / (r.skeleton + ".json");
        // Only standard output is dropped; error messages of the tool still show up in the test
        // log.
        std::string cmd = kAnimgen + " " + source + " " + generated.string() + " > /dev/null";
        // Stops at the first run that fails, as there is no output worth comparing; the message
        // holds the command to repeat by hand.
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        // The match is byte for byte, so a hand edit of a runtime file fails too. Comparing inside
        // EXPECT_TRUE keeps the two whole files out of the failure message, and being non-fatal it
        // lets one run name the other stale files as well.
        EXPECT_TRUE(readAll(generated) == readAll(kSkeletons + "/" + r.skeleton + ".json"))
            << "content/skeletons/" << r.skeleton << ".json is stale: run fiveblades-animgen " << source
            << " content/skeletons/" << r.skeleton << ".json";
    }
    fs::remove_all(out);
}

}  // namespace fb
