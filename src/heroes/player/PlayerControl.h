// The hero's component in the gameplay scene: set-up for a level (statistics from the
// hero record and the equipped items, boosters, appearance), standing, running,
// jumping, the air attack, dashing, turning, stuns and grabs (PlayerControl.cpp,
// PlayerLoad.cpp), and its fighting: combos, skills, received hits, hit points, death,
// revive and experience (PlayerCombat.cpp, PlayerVitality.cpp). The hero kits derive
// from it and react to the animation notifications.
//
// The same component serves the summoned ally (isAI) and the hostile copy (isEnemy);
// "main hero" means neither flag.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "combat/base/BaseCharacterController.h"
#include "combat/base/Catchable.h"
#include "core/layers/LayerNames.h"
#include "core/sound/TypeClip.h"
#include "data/hero/HeroInfo.h"
#include "data/item/ItemTypes.h"
#include "heroes/player/CopyHealthBar.h"
#include "heroes/player/HeroShares.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Layers.h"
#include "platform/scene/SceneSlot.h"
#include "platform/scene/World.h"

namespace fb {

// The animation names of one skill type: element 0 the skill, further ones its phases.
struct SkillTypeToString {
    int skillType = 0;
    std::vector<std::string> nameSkill;
};

class PlayerControl : public BaseCharacterController, public Catchable {
public:
    static constexpr float timeDash = 2.5f;  // dash cooldown, seconds

    // The main hero of the running level (empty when there is none).
    static PlayerControl* Main() { return Slot::get(); }

    // ---- Template: identity and looks
    HeroType heroType = HeroType::Player1;
    bool isEnemy = false;                 // hostile copy
    bool isAI = false;                    // summoned ally (set by its autoplayer)
    std::vector<std::string> skinPlayer;  // skin names by SkinPlayer number
    // ---- Template: animations and events
    std::string aniNormal = "idle", aniMove = "run";
    std::array<std::string, 5> atk = {"attack1", "attack2", "attack3", "attack4", "attack5"};
    float moveSpeed2 = 4.5f;              // running speed actually used
    TypeItemDetail typeItemDetail = TypeItemDetail::Normal;  // weapon rarity: gates steps 4 and 5
    std::vector<SkillTypeToString> aniSkill;
    std::string aniDie = "die", aniStart = "appear";
    std::string aniJumpUp = "jump", aniJumping = "jump_air";
    std::array<std::string, 2> aniJumpAtk = {"jump_attack", "jump_attack_land"};
    std::string eventStart = "start", eventEnd = "end", eventCall = "call", eventMove = "move",
                eventMoveEnd = "move_end";
    std::string aniDash = "dash";
    // ---- Template: points and parts
    std::vector<Ref<Object>> posCallEffectSkill;  // where skill effects and projectiles spawn
    Ref<Object> posHeal;                          // damage numbers and the stun text
    Ref<Object> posFollow;                        // the camera's target point
    Ref<Object> posCheckGround;                   // the ground probe point
    LayerMask layerGround = layerBit(kLayerLand);                            // layers that count as ground
    LayerMask layerSlideOff = layerBit(kLayerEnemy) | layerBit(kLayerBoss);  // bodies the hero slides off instead of standing on
    LayerMask layerWall = layerBit(kLayerDefault);                           // walls such a slide turns away from
    float slideOffSpeed = 3.0f;                   // sideways speed of that slide
    std::vector<Ref<Object>> triggerAtt;          // attack hitboxes: hidden by stuns and grabs
    Ref<Object> shieldItem, buffDamageItem;       // pickup markers
    Ref<Object> stock;                            // stun marker
    Ref<ParticleSystem> hpItem;                   // heal effect
    Ref<ParticleSystem> parHeal;                  // life-steal effect
    std::vector<const Template*> listObjectSkill; // this kit's effects and projectiles
    float speedBonus = 0;                         // added to moveSpeed2 while running
    bool canAddBlood = true;                      // life-steal heals this hero
    // ---- Template: forces and sounds
    // The jump is an impulse that lifts the body `jumpHeight` metres against its gravity,
    // whatever the physics step (slow motion shortens it). The other pushes are given
    // as the force that acts for one step of kForceStep, and applied as that impulse.
    float jumpHeight = 2.02f;         // metres from the ground to the apex
    Vec2 forceJumpAtk{0, 4};          // air attack begun while rising
    Vec2 forceJumpAtk2{0, 800};       // air attack begun while falling
    Vec2 forceMoveAndJump{200, 0};    // forward push of a running jump (mirrored when flipped)
    static constexpr float kForceStep = 0.02f;  // seconds the forces above are tuned for
    TypeClip typeClipAtk = TypeClip::player1Atk, jumpAtk = TypeClip::player1JumpXoay,
             jumpDownAtk = TypeClip::player1jumpDownAtk;

    // ---- Run-time state
    float bonusAttack = 0;          // flat bonus on every normal attack: the sum of the shares
    bool isProtect = false;         // invulnerable (dash, revive, some skills): any share holds
    bool isProtectByItem = false;   // invulnerable by the shield pickup
    bool isCatching = false;        // grabbed
    bool isDash = false;            // a dash runs: input is ignored
    bool isUsingSkill2 = false;     // kit 4 only
    bool isCantMoveAttack = true;   // true: the hero may move; false while a normal attack roots it
    bool canChangeAni = false;      // false until the appearance ends: no per-frame logic
    bool isShocked = false;         // stunned
    bool isPressMove = false;       // a move button is held
    bool delayReset = false, canResetCombo = false;  // combo reset requests
    int level = 1;                  // hero level used for this level's statistics
    float nextExp = 0;              // experience needed for the next hero level
    int coinCollect = 0;            // coins picked up in this level
    int maxComboAttack = 5;         // longest allowed ground combo
    int maxSkill = 2;               // skills the autoplayers may pick from
    int skillIndex = 0;             // skin number of the equipped weapon
    float timerAtk = 0;             // game time the last ground combo ended
    int countAttack = 0;            // combo step reached
    std::vector<Skill> listSkillHero;
    std::string iconAtk, iconDash, iconJump;
    HeroInfo dataHero;              // the hero's catalogue record
    std::array<bool, 5> usingEffect{};  // effects of a legendary weapon
    Ref<BaseCharacterController> enemyKill;  // the enemy whose hit last hurt the hero

    // ---- Set-up (PlayerLoad.cpp)
    void LoadDataHero();
    void StartAppear();
    void ReSpawn();
    // A summoned ally's statistics: half the main hero's hit points and base attack, its
    // combo length, skill count, weapon rarity and weapon skin.
    void InitAI();
    // A hostile copy's set-up: its floating health bar, and 35% of the main hero's hit
    // points, base attack and running speed, in the main hero's weapon skin.
    void SetLayer();

    // ---- Moves (PlayerControl.cpp)
    void Jump();
    void Dash();
    void Movement();
    // Slides the airborne hero off the enemy under `probe` to the open side. True when
    // both sides are blocked (a wall or a taller body on each): the hero stands on it.
    bool SlideOffHeads(Vec2 probe);
    void FlipCharacter(bool isFlip) override;
    // An impulse: velocity1 facing right, velocity2 facing left.
    void AddForce(Vec2 velocity1, Vec2 velocity2);
    // Marks a spawned attack object as this hero's.
    void ChangeLayer(Object& go) const;
    // Grabbed (Catchable): held still for `timeShock` seconds by the shared freeze.
    void Catch(float timeShock) override;
    bool IsCaught() const override { return isCatching; }
    void UpdateSpeed();
    // One source's share of bonusAttack and of isProtect (see HeroShares.h).
    void SetBonusAttack(HeroShare source, float value);
    void SetProtect(HeroShare source, bool on);
    float bonusShare(HeroShare source) const { return shares_.bonus[static_cast<int>(source)]; }
    bool protectShare(HeroShare source) const { return shares_.protect[static_cast<int>(source)]; }

    // ---- Fighting (PlayerCombat.cpp)
    void NormalAttack();
    // Turns to face `direction` (its sign; 0: stays) when the hero may turn now: an attack
    // pressed while a direction is held goes that way.
    void TurnToward(float direction);
    void ResetCombo();
    // A combo step cut short (take-off, stun, death, revive, respawn) never completes, so
    // the combo ends here: the counter, the reset requests and the attack's flags.
    void CutCombo();
    void CheckResetCombo();
    void UseSkill(int index);
    virtual void UpdateSkill();
    DamageAttack GetDamageAttack(float bonus) override;
    void TakeDamage(const DamageAttack& record) override;
    float GetSkillDamage(const Skill& skill) const;
    std::string GetNameSkill(int skillType) const;
    void onTriggerBegin(Collider& other) override;

    // ---- Vitality (PlayerVitality.cpp)
    void AddtoHP(float v);
    void AddtoHPPer(float hpPer);
    void RemovetoHPPer(float hpPer);
    void AddBlood(float value) override;
    void MoreLive(float hpPer);
    void SetDie();
    void AddEXP(float value);
    // Adds the level's experience and saves the hero (into `batch` when given).
    void SaveExp(SaveBatch* batch = nullptr);
    void SaveData();

    // ---- Read-outs
    bool grounded() const { return grounded_; }
    bool isJumping() const { return isJumping_; }
    bool isJumpDownAtk() const { return isJumpDownAtk_; }
    bool isDashing() const { return isDashing_; }
    bool isSkillLoop() const { return isSkillLoop_; }
    float attackStartValue() const { return attackStart; }
    float totalExpValue() const { return totalExp_; }
    // Boosters armed for this level: 0 time control, 1 fixed damage, 2 bleed, 3 defence,
    // 4 reverse damage, 5 power.
    bool usingBooster(int id) const;
    bool isMain() const { return !isAI && !isEnemy; }
    // A hostile copy's floating health bar (none before SetLayer).
    CopyHealthBar* healthBarCopy() const { return barCopy_.get(); }

    // ---- Engine hooks
    void onActivated() override;
    void onStart() override;
    void onUpdate() override;
    void onDeactivated() override;

protected:
    virtual void State_Start(const TrackEntry& entry) {}
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override {}
    void State_Complete(const TrackEntry& entry) override;
    virtual Routine JumpingAtk();

    // Sorting layer of the figure ("Player", or "Land" during some strikes).
    void SetSortingLayer(const std::string& layer);
    // Shows or hides every attack hitbox.
    void ShowTriggers(bool show);
    // Per-combo-step damage (main hero, ally or copy).
    void InitAttack(int i);
    // Ends the running skill cleanly (flags, routines, looping sounds).
    virtual void StopSkill();
    static void Play(TypeClip clip, bool loop = false);
    static void Stop(TypeClip clip);
    float now() const { return static_cast<float>(world().time().time); }

    float attackStart = 0;  // base attack for this level after equipment
    bool canFlip = true;
    bool isSkillLoop_ = false;
    float timeDurationSkill = 0, timeCountDownSkillLoop = 0;
    bool isReflect = false;
    bool grounded_ = false;
    bool isDashing_ = false;

private:
    using Slot = SceneSlot<PlayerControl, SlotRule::newest>;
    void AirAttack();
    Routine Shock(float seconds);
    Routine Dashing(float direction);
    // Sets the horizontal speed that running or the dash gives the body, keeping what
    // impulses and forces have added on top.
    void SetDrive(float vx);
    // A push of `force` over one kForceStep, as an impulse.
    void Push(Vec2 force);
    Routine Catching(float seconds);
    // Shared by the stun and the grab: the figure frozen and the hitboxes closed for
    // `seconds`, then `flag` and the move flags cleared.
    Routine Freeze(float seconds, bool PlayerControl::*flag);
    Routine HurtFlash();
    Routine DieSequence();
    Routine AnimateColorDie(float time);
    void ShowBloodScreen();
    void LevelUpLoop(SaveBatch* batch = nullptr);
    // Saves level and experience (into `batch` when given); during the tutorial the saved level is kept.
    void SaveHero(float experience, SaveBatch* batch = nullptr);
    void KillMotion();  // tweens of the transform and the body, and the body's velocity
    bool playing() const;
    bool tutorial() const;
    PlayerControl* mainHero() const;
    float hudFraction() const { return hp > 0 ? currentHP / hp : 0; }
    void UpdateHud() const;

    bool usingTimeControl = false;    // skill cooldowns 10% shorter
    bool usingFixedDamage = false;    // normal attacks +22%
    bool usingDefIncrease = false;    // +500 maximum hit points
    bool usingReverseDamage = false;  // hits taken cut to 25%, the same sent back
    bool usingPowerFull = false;      // skills +20%
    bool isJumping_ = false;
    bool isMoveAndJump_ = false;
    float slideAway_ = 0;  // the side a head slide took (0: none since the last ground)
    bool isJumpDownAtk_ = false;
    float durationAniStart_ = 0;
    float currHpBackup_ = 0;
    float totalExp_ = 0;
    float timerDash_ = -1e9f;
    float drive_ = 0;  // horizontal speed the body has from running or the dash
    DelayedCall resetProtect_;
    HeroShares shares_;
    Ref<CopyHealthBar> barCopy_;  // a hostile copy's floating bar
    void UpdateCopyBar();
    void WearMainSkin(const PlayerControl& m);
};

}  // namespace fb
