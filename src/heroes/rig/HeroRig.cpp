/*
 * Turns a hero's tuning numbers into a working scene object. heroTunables looks up the row for an
 * id, heroRig copies it into a HeroRig, and buildHero assembles the figure, body, points, hitboxes
 * and markers under the root. The controller must exist beforehand, because buildHero stores
 * references to the new parts in it and makes it the owner of each hitbox. The figure comes before
 * the points and hitboxes, since both are read from its skeleton.
 */
#include "heroes/rig/HeroRig.h"

#include "combat/base/CharacterRig.h"
#include "combat/damage/DamageController.h"
#include "combat/damage/HitboxWindow.h"
#include "core/flow/Config.h"
#include "core/layers/LayerNames.h"
#include "data/item/LoadTable.h"
#include "platform/base/Log.h"
#include "platform/store/Resources.h"
#include "heroes/input/PlayerInput.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

namespace {

// Markers start inactive and are shown by switching them on; StartAppear, for one, switches
// shieldItem off again.
Ref<Object> marker(Object& root, const char* name) {
    Object& m = root.world().createObject(name, &root);
    m.setActive(false);
    return Ref<Object>(&m);
}

}  // namespace

void buildHero(Object& root, PlayerControl& control, const HeroRig& rig) {
    World& world = root.world();
    root.setTag(Config::TAG_PLAYER);
    root.setLayer(kLayerPlayer);

    auto& figure = addFigure(root, rig.skeleton, "", "Player", false);
    control.setAni(&figure);
    // One collider on the hero's own object: every contact reaches PlayerControl once.
    addBody(root, rig.bodySize, rig.mass, rig.gravityScale);

    // Points: the setup pose at the origin gives the bones' places in the object frame.
    const SetupPose pose(figure);
    // Each point falls back to the place given in the rig when the skeleton has no bone of that
    // name.
    control.posFollow = bonePoint(root, pose, kPointFollow, rig.posFollow);
    control.posHeal = bonePoint(root, pose, kPointHeal, rig.posHeal);
    control.posCheckGround = bonePoint(root, pose, kPointCheckGround, rig.posCheckGround);
    // Emptied first, so that building again with the same controller does not append to old
    // references.
    control.posCallEffectSkill.clear();
    for (int i = 0; i < rig.effectPoints; ++i)
        control.posCallEffectSkill.push_back(
            bonePoint(root, pose, kPointEffect + std::to_string(i), {0.8f, 1.0f}));

    // One hitbox per attack bounding box (slots "hitbox_<name>" closed at setup).
    control.triggerAtt.clear();
    // Without a skeleton no hitboxes are made and triggerAtt stays empty.
    if (const Skeleton* setup = pose.skeleton()) {
        for (const SlotData& s : setup->data().slots) {
            // Takes only slots whose name begins with the prefix and which show nothing in the
            // setup pose. The prefix has 7 characters, so a slot "hitbox_att1" gives its
            // HitboxWindow the name "att1".
            if (s.name.rfind("hitbox_", 0) != 0 || !s.attachment.empty()) continue;
            Object& h = world.createObject(s.name, &root);
            h.setTag(Config::TAG_PLAYER_ATT);
            h.setLayer(kLayerPlayerAttack);
            h.addComponent<BoxCollider2D>(Vec2{0.1f, 0.1f}).setTrigger(true);
            auto& source = h.addComponent<DamageController>();
            source.typeChar = TypeCharacter::Actor;
            source.characterController = Ref<BaseCharacterController>(&control);
            h.addComponent<HitboxWindow>(s.name.substr(7));
            // Kept in the controller so that a hostile copy can later move every hitbox to another
            // layer.
            control.triggerAtt.push_back(Ref<Object>(&h));
        }
    }

    control.stock = marker(root, "stock");
    control.shieldItem = marker(root, "shieldItem");
    control.buffDamageItem = marker(root, "buffDamageItem");

    control.jumpHeight = rig.jumpHeight;
    control.forceJumpAtk = rig.forceJumpAtk;
    control.forceJumpAtk2 = rig.forceJumpAtk2;
    control.forceMoveAndJump = rig.forceMoveAndJump;
    control.moveSpeed2 = rig.moveSpeed2;

    root.addComponent<PlayerInput>();
}

// ---------------------------------------------------------------- tunables

const HeroTunables& heroTunables(std::string_view id) {
    // Loaded on the first call only. If that fails, the error is logged once and an empty table
    // stays in use, so every id then gets the defaults.
    static const HeroesTunables table = [] {
        std::string error;
        auto loaded = loadTable<HeroesTunables>(Resources::global(), kHeroesTunablesResource, &error);
        if (!loaded) logLine(error);
        return loaded.value_or(HeroesTunables{});
    }();
    if (const HeroTunables* row = findHeroTunables(table, id)) return *row;
    logLine("no tunables for " + std::string(id) + " in " + kHeroesTunablesResource);
    // Static, as is the table, because callers receive a reference that must outlive this call.
    static const HeroTunables defaults;
    return defaults;
}

HeroRig heroRig(const HeroTunables& row, int effectPoints) {
    HeroRig rig;
    // An empty name keeps the rig's default figure; "player3" becomes "skeletons/player3".
    if (!row.skeleton.empty()) rig.skeleton = "skeletons/" + row.skeleton;
    rig.bodySize = {row.bodyWidth, row.bodyHeight};
    rig.mass = row.mass;
    rig.gravityScale = row.gravityScale;
    rig.jumpHeight = row.jumpHeight;
    // The air attacks push along the vertical axis only, and the running jump along the horizontal
    // one.
    rig.forceJumpAtk = {0, row.airAttackRise};
    rig.forceJumpAtk2 = {0, row.airAttackFall};
    rig.forceMoveAndJump = {row.runJumpPush, 0};
    rig.moveSpeed2 = row.moveSpeed2;
    rig.effectPoints = effectPoints;
    return rig;
}

}  // namespace fb
