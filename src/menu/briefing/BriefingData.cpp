/*
 * Turns hero, bag and level records into plain values and formats the stats as rich-text lines,
 * touching no widget. The stats are summed in full first, and the text functions then only format
 * the finished numbers.
 */
#include "menu/briefing/BriefingData.h"

#include <algorithm>

#include "core/flow/GameManager.h"
#include "core/lang/LanguageManager.h"
#include "data/hero/DataControl.h"
#include "platform/ui/NumberFormat.h"

namespace fb {

HeroStats computeHeroStats(const HeroInfo& hero, const DataItem2& bag, const DataControl& data) {
    const HeroInfo2& p = hero.heroInfo2;
    float damage = 0, hp = 0, critDamage = 0, critRate = 0;
    for (const SlotItem& slot : p.slotItems) {
        if (!slot.isSet) continue;
        // A slot holds just a bag id: the bag entry found by it gives the item's key and upgrade
        // level, and the catalogue item gives the base for the bonuses.
        const DataItemInfo2* entry = bag.FindItem(slot.id);
        if (!entry) continue;
        const ItemInfo* item = data.dataItem.FindItem(entry->id2, entry->typeItem, entry->typeItemDetail);
        if (!item) continue;
        damage += data.GetDamageUpgrade(entry->typeItem, *item, entry->level);
        hp += data.GetHpUpgrade(entry->typeItem, *item, entry->level);
        critDamage += data.GetHitUpgrade(entry->typeItem, *item, entry->level);
        critRate += data.GetRateUpgrade(entry->typeItem, *item, entry->level);
    }
    int level = p.currentLevel;
    HeroStats s;
    s.damage = damage + GameManager::GetDamage(level, hero.attackStart);
    s.hp = hp + GameManager::GetHp(level, hero.hpStart);
    // The cap applies to the sum, so items worth 80 on a hero base of 30 show 100. Damage and hit
    // points have no cap.
    s.critDamage = std::min(critDamage + GameManager::GetCritHit(level, hero.critHitStart), 100.0f);
    s.critRate = std::min(critRate + GameManager::GetCritRate(level, hero.critRateStart), 100.0f);
    return s;
}

std::string damageText(const HeroStats& s) {
    return tr("stat.damage") + " : <color=#DE0307FF>" + formatNumber(s.damage, "f0") + "</color>";
}
std::string hpText(const HeroStats& s) { return tr("stat.hp") + " : <color=#DE0307FF>" + formatNumber(s.hp, "f0") + "</color>"; }
std::string critDamageText(const HeroStats& s) {
    return tr("stat.critDamage") + ":  <color=#00FF34FF>" + formatNumber(s.critDamage, "f1") + "%</color>";
}
std::string critRateText(const HeroStats& s) {
    return tr("stat.critRate") + ":  <color=#00FF34FF>" + formatNumber(s.critRate, "f1") + "%</color>";
}

BriefingReward computeReward(const DataItemDropInfo& drop, const DataLevel& level) {
    BriefingReward r;
    // Coins pair with flags by index, and a coin without a flag counts as uncollected: coins 100,
    // 200, 300 with flags true, false give 500.
    for (size_t i = 0; i < drop.coin.size(); ++i)
        if (i >= level.isRewardCoins.size() || !level.isRewardCoins[i]) r.coin += drop.coin[i];
    r.gem = level.isReward ? 0 : drop.gem;
    r.showCoinPanel = !(r.coin == 0 && level.isReward);
    return r;
}

}  // namespace fb
