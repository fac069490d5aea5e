// The hero's set-up for a level: statistics from the hero record and the equipped
// items, the boosters, the appearance and the respawn.
#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/flow/GameManager.h"
#include "core/save/PrefsKeys.h"
#include "data/hero/DataControl.h"
#include "data/item/Bag.h"
#include "heroes/controls/InputControl.h"
#include "heroes/player/HeroLevel.h"
#include "heroes/player/PlayerControl.h"
#include "platform/scene/Object.h"
#include "platform/store/Preferences.h"

namespace fb {

namespace {
// The tutorial fights at this fixed level.
constexpr int kTutorialLevel = 39;
}  // namespace

// True until the IntroStart preference holds something other than 0. DieSequence stores 1 there
// when the tutorial's fight ends, and from then on LoadDataHero uses the saved level.
bool PlayerControl::tutorial() const { return Preferences::global().getInt(PrefsKeys::IntroStart) == 0; }

// Runs in a fixed order: boosters first, then the template record, then the saved progress with
// its equipment, and last the derived statistics. The boosters are spent before the early returns
// further down, so they are used up even when no hero data can be loaded. After such a return hp,
// attackStart and the level keep the values they had.
void PlayerControl::LoadDataHero() {
    Slot::claim(*this);
    Preferences& prefs = Preferences::global();
    DataControl* dc = DataControl::Ins();
    skillIndex = 0;
    usingEffect.fill(false);

    // Boosters ticked before the level (2 means ticked).
    std::array<bool, 6> armed{};
    // Read into a local copy because the same preferences are reset to 0 below, while the pictures
    // and the stock count still need to know what was ticked.
    for (int j = 0; j < 6; ++j) armed[j] = prefs.getInt(PrefsKeys::SkillUse(j)) == 2;
    usingTimeControl = armed[0];
    usingFixedDamage = armed[1];
    usingBleedEffect = armed[2];
    usingDefIncrease = armed[3];
    usingReverseDamage = armed[4];
    usingPowerFull = armed[5];

    // Booster pictures of the input panel.
    if (InputControl* ic = InputControl::Ins()) {
        // Every picture is switched off first, since the loop below takes an inactive picture to
        // mean a free place.
        for (auto& img : ic->imgSkill)
            if (img) img->object().setActive(false);
        // Each ticked booster takes the first free picture, so the panel fills without gaps: with
        // boosters 1 and 4 ticked, they get pictures 0 and 1. A booster that finds no free picture
        // still works in the fight, but posts no quest events, as these are sent only once a
        // picture is found.
        for (int j = 0; j < 6; ++j) {
            if (!armed[j]) continue;
            for (auto& img : ic->imgSkill) {
                if (!img || img->object().activeSelf()) continue;
                img->object().setActive(true);
                if (dc && j < static_cast<int>(dc->dataItem.listSkillItem.size()))
                    img->sprite = dc->dataItem.listSkillItem[j].icon;
                EventDispatcher::Instance().PostEvent(EventID::DailyQuest, 2);
                EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::UseBooster);
                break;
            }
        }
    }
    // Boosters last one level.
    for (int j = 0; j < 6; ++j) {
        if (!armed[j]) continue;
        const std::string key = PrefsKeys::CountBuyBosster(j);
        prefs.setInt(key, std::max(0, prefs.getInt(key) - 1));
    }
    for (int j = 0; j < 6; ++j) prefs.setInt(PrefsKeys::SkillUse(j), 0);

    // The default look. A weapon found in the equipment loop replaces it later.
    if (!skinPlayer.empty()) SetSkin(skinPlayer[0]);

    if (!dc) return;
    if (HeroInfo* h = dc->LoadDataHero(heroType)) dataHero = *h;
    iconAtk = dataHero.dataSkill.iconAtk;
    iconDash = dataHero.dataSkill.iconDash;
    iconJump = dataHero.dataSkill.iconJump;
    listSkillHero = dataHero.dataSkill.listSkill;
    for (Skill& s : listSkillHero) {
        // Places the last use one full cooldown before time zero: with a cooldown of 8 it is -8,
        // so at time 0 the elapsed time is already 8.
        s.usedTime = -s.timeCoolDown;
        s.usedTimeBoss2 = 0;
    }

    // The saved progress with its level and slots repaired against the roster and the bag.
    if (dataHero.fileDataHero.empty() || !dataHero.LoadHeroInfo2()) return;  // no record: the template values stay
    // A copy, so the loop can clear slots in dataHero while the size, level and experience are
    // read from an unchanged record.
    const HeroInfo2 saved = dataHero.heroInfo2;
    DataItem2 bag;
    const bool haveBag = loadBag(bag);

    // Equipment bonuses.
    float bonusDamage = 0, bonusHp = 0, bonusCritHit = 0, bonusCritRate = 0;
    for (int i = 0; i < static_cast<int>(saved.slotItems.size()); ++i) {
        SlotItem& slot = dataHero.heroInfo2.slotItems[i];
        if (!slot.isSet) continue;
        const DataItemInfo2* owned = haveBag ? bag.FindItem(slot.id) : nullptr;
        if (!owned) {
            slot.isSet = false;  // kept at the next save of the hero record
            if (haveBag) saveBag(bag);
            continue;
        }
        const ItemInfo* item = dc->dataItem.FindItem(owned->id2, owned->typeItem, owned->typeItemDetail);
        // An owned item that the item data does not know gives no bonus, but its slot stays set.
        if (!item) continue;
        bonusDamage += dc->GetDamageUpgrade(owned->typeItem, *item, owned->level);
        bonusHp += dc->GetHpUpgrade(owned->typeItem, *item, owned->level);
        bonusCritHit += dc->GetHitUpgrade(owned->typeItem, *item, owned->level);
        bonusCritRate += dc->GetRateUpgrade(owned->typeItem, *item, owned->level);
        if (i == kWeaponSlot) {
            // Stored even when it lies outside this hero's skins. WearMainSkin later reads it from
            // the main hero and checks it against the copy's own table.
            skillIndex = static_cast<int>(item->skin);
            if (skillIndex >= 0 && skillIndex < static_cast<int>(skinPlayer.size())) SetSkin(skinPlayer[skillIndex]);
            typeItemDetail = item->typeItemDetail;
            if (isWeapon(item->typeItem))
                for (int k = 0; k < 5; ++k)
                    usingEffect[k] = (k == item->idEffect - 1 && item->typeItemDetail == TypeItemDetail::Legendary);
        }
    }

    const int savedLevel = saved.currentLevel;
    // From here the two levels have separate uses: hp and attack are computed from savedLevel,
    // while nextExp, the critical values and the skill unlocks follow level, which is 39 in the
    // tutorial.
    level = tutorial() ? kTutorialLevel : savedLevel;
    if (HeroLevel* lv = HeroLevel::Ins()) lv->UpdateHero(dataHero);

    hp = bonusHp + GameManager::GetHp(savedLevel, dataHero.hpStart) + (usingDefIncrease ? 500.0f : 0.0f);
    currentHP = hp;
    UpdateHud();
    attackStart = bonusDamage + GameManager::GetDamage(savedLevel, dataHero.attackStart);
    nextExp = dc->GetNextExp(level);
    exp = saved.exp;
    // Kept within 0 to 100 after the bonus is added: a base of 70 with a bonus of 45 ends at 100.
    critRate = std::clamp(GameManager::GetCritRate(level, dataHero.critRateStart) + bonusCritRate, 0.0f, 100.0f);
    critHit = std::clamp(bonusCritHit + GameManager::GetCritHit(level, dataHero.critHitStart), 0.0f, 100.0f);

    maxComboAttack = 5;
    auto unlockedAt = [&](size_t i) { return i < listSkillHero.size() && level >= listSkillHero[i].levelUnlock; };
    // The highest unlocked index decides. If the skills at 2 and 3 unlock at levels 10 and 20,
    // level 15 gives 3 and level 20 gives 4. A list too short for an index counts as locked, so 2
    // is the minimum.
    maxSkill = unlockedAt(3) ? 4 : unlockedAt(2) ? 3 : 2;
    // Has to come after the equipment loop, which would otherwise overwrite it with the weapon's
    // own type.
    if (tutorial()) typeItemDetail = TypeItemDetail::Legendary;
    if (GameManager::Ins() && GameManager::Ins()->isTest) {
        maxSkill = 4;
        typeItemDetail = TypeItemDetail::Legendary;
    }
}

void PlayerControl::StartAppear() {
    coinCollect = 0;
    if (shieldItem) shieldItem->setActive(false);
    SetAnimation(aniStart, false, false, 0.1f);
    // AddEXP gathers into this sum and SaveExp pays it out. ReSpawn comes through here too, so the
    // gathering starts again from zero.
    totalExp_ = 0;
    if (SkeletonAnimation* a = findAni()) durationAniStart_ = a->animationDuration(aniStart);
    // Play begins only when the start animation has run its length: the callback then allows
    // animation changes, loops aniNormal and sets the game state to playing.
    invoke(durationAniStart_, [this] {
        canChangeAni = true;
        if (SkeletonAnimation* a = ani()) a->setAnimation(0, aniNormal, true);
        currentAnimation = aniNormal;
        if (GameManager* gm = GameManager::Ins()) gm->gameState = GameState::playing;
    });
}

void PlayerControl::ReSpawn() {
    object().setActive(false);
    object().setActive(true);
    // Refills to the hp worked out by LoadDataHero, which is not run again, so boosters and
    // equipment are not counted twice.
    currentHP = hp;
    UpdateHud();
    isDead = false;
    StartAppear();
}

void PlayerControl::UpdateHud() const {
    // Allies and copies share the healing and damage methods, and without this check they would
    // move the main hero's bar.
    if (!isMain()) return;
    if (HeroLevel* lv = HeroLevel::Ins()) lv->UpdateHpBar(hudFraction());
}

// ---------------------------------------------------------------- copies

// The main hero's weapon skin, from this copy's own table of skins.
void PlayerControl::WearMainSkin(const PlayerControl& m) {
    const int i = m.skillIndex;
    if (i >= 0 && i < static_cast<int>(skinPlayer.size())) SetSkin(skinPlayer[i]);
}

void PlayerControl::InitAI() {
    const PlayerControl* m = Main();
    if (!m || m == this) return;
    // Half of the main hero's full hp, not of what is left: with 300 of 1000 remaining, the ally
    // still starts at 500. The main hero must have loaded its statistics before this runs.
    hp = currentHP = 0.5f * m->hp;
    attackStart = 0.5f * m->attackStart;
    maxSkill = m->maxSkill;
    maxComboAttack = m->maxComboAttack;
    typeItemDetail = m->typeItemDetail;
    WearMainSkin(*m);
}

void PlayerControl::SetLayer() {
    const PlayerControl* m = Main();
    if (!isEnemy || !m || m == this) return;
    // The bar is created once. A later call keeps it and only refills it, along with the copy's
    // statistics.
    if (!barCopy_) {
        Object& bar = world().createObject("HealthBarCopy", &object());
        bar.transform().setLocalPosition({0, -0.23f});
        barCopy_ = Ref<CopyHealthBar>(&bar.addComponent<CopyHealthBar>());
        barCopy_->transform().setLocalScale({isFlipChar ? -1.0f : 1.0f, 1.0f});
    }
    hp = currentHP = 0.35f * m->hp;
    barCopy_->fill = 1;
    attackStart = 0.35f * m->attackStart;
    WearMainSkin(*m);
    moveSpeed2 = 0.35f * m->moveSpeed2;
}

void PlayerControl::UpdateCopyBar() {
    // Does nothing until SetLayer has made the bar. The test on hp avoids a division by zero and
    // shows an empty bar instead.
    if (CopyHealthBar* bar = barCopy_.get()) bar->fill = hp > 0 ? currentHP / hp : 0;
}

}  // namespace fb
