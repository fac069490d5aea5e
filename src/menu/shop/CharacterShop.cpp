/*
 * Shows one hero at a time in the shop and lets the player unlock or equip it. OnClickHero is the
 * central step: it sets currentChar and redraws stats, prices, buttons and skill icons, and the
 * tooltip, buy and equip code then find their hero through shownHero. LoadHeroInfo2 is called
 * before the unlock state is read. A purchase goes through an affordability test, the shop's
 * confirmation and unlockHero, then redraws the list and the hero. Equipping writes the choice to
 * MapControl and Preferences and reloads the screens that depend on it.
 */
#include "menu/shop/CharacterShop.h"

#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/lang/LanguageManager.h"
#include "core/save/PrefsKeys.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "data/hero/DataControl.h"
#include "data/hero/HeroTexts.h"
#include "data/hero/ShopRules.h"
#include "data/map/MapControl.h"
#include "data/wallet/Wallet.h"
#include "menu/briefing/BriefingData.h"
#include "menu/briefing/MissionTargetUI.h"
#include "menu/equip/EquipUI.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/map/SelectLevel.h"
#include "menu/shop/Shop.h"
#include "menu/shop/ShopItemUI.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {
void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
// A disabled button stays visible with its label at about half opacity; hiding a button is done
// separately through setActive.
void enable(const Ref<Button>& b, bool on) {
    if (!b) return;
    b->interactable = on;
    if (Text* label = buttonLabel(*b)) label->color.a = on ? 1.0f : 128.0f / 255.0f;
}
HeroInfo* heroOf(HeroType t) {
    DataControl* data = DataControl::Ins();
    return data ? data->FindHero(t) : nullptr;
}
// The search resumes after the inserted text, so a replacement that contains the searched string
// is not expanded again. The searched string must not be empty.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}
}  // namespace

int missionsOpen() {
    MapControl* map = MapControl::Ins();
    // Without map data the count is 0, which keeps the coin button disabled for a hero whose
    // levelToUnlock is 1 or more.
    if (!map || !map->LoadDataMap()) return 0;
    return map->dataMap.FindMissionLast() + 1;
}

// Placeholders become attackStart times the percentage over 100: with attackStart 50 and a
// percentage of 120, the text shows 60. An index outside the skill list gives an empty string.
std::string skillDescription(const HeroInfo& hero, int i) {
    const auto& list = hero.dataSkill.listSkill;
    if (i < 0 || i >= static_cast<int>(list.size())) return "";
    const Skill& skill = list[i];
    std::string des = skillDescriptionText(hero.heroType, skill);
    const DataSkillLevel* level = hero.dataSkill.GetDataLevel(i);
    auto value = [&](float per) {
        return " <color=#00ff00ff>" + formatNumber(hero.attackStart * per / 100.0f, "f0") + "</color>";
    };
    // Several percentages use numbered placeholders, @1% for the first and @2% for the second,
    // while a single one uses plain @%. With no level data the placeholders stay in the text.
    if (level && level->attackPer.size() > 1) {
        for (size_t k = 0; k < level->attackPer.size(); ++k)
            replaceAll(des, "@" + std::to_string(k + 1) + "%", value(level->attackPer[k]));
    } else if (level && !level->attackPer.empty()) {
        replaceAll(des, "@%", value(level->attackPer[0]));
    }
    replaceAll(des, ";", ",");
    return des;
}

void CharacterShop::onStart() { refreshList(); }

void CharacterShop::refreshList() {
    for (CharacterShopInfo& e : characterShopInfo) {
        HeroInfo* hero = heroOf(e.heroType);
        if (!hero) continue;
        hero->LoadHeroInfo2();
        setText(e.txtHero, heroName(*hero));
        setText(e.txtLevel, trf("shop.heroLevel", {std::to_string(hero->heroInfo2.currentLevel)}));
        if (e.txtLevel) e.txtLevel->object().setActive(hero->heroInfo2.isUnlock);
        show(e.lock, !hero->heroInfo2.isUnlock);
    }
}

void CharacterShop::onActivated() {
    refreshList();
    const int stored = Preferences::global().getInt(PrefsKeys::DataHeroEquip, PrefsKeys::kDefaultDataHeroEquip);
    // A stored number that is no playable hero falls back to Player1. The click sound is off
    // because the player has not pressed a hero button.
    OnClickHero(isPlayableHero(heroOfNumber(stored)) ? heroOfNumber(stored) : HeroType::Player1, false);
}

void CharacterShop::onUpdate() {
    // The tooltip of the skill button held, tested in order.
    int held = -1;
    // The loop ends at the first pressed button, so with two held the lower index wins.
    for (int i = 0; i < 4 && held < 0; ++i)
        if (skills[i] && skills[i]->isPressed()) held = i;
    show(skillInfo, held >= 0);
    if (held >= 0)
        if (HeroInfo* hero = heroOf(shownHero())) setText(txtSkillInfo, skillDescription(*hero, held));
}

void CharacterShop::OnClickHero(HeroType heroType, bool isSound) {
    HeroInfo* hero = heroOf(heroType);
    if (!hero) return;
    if (isSound)
        if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    currentChar = static_cast<int>(heroType) - 1;
    hero->LoadHeroInfo2();
    if (ani) ani->sprite = hero->iconHero;
    setText(txtNameHero, heroName(*hero));
    DataControl* data = DataControl::Ins();
    // data needs no null test here because heroOf has just found the hero through the same
    // instance.
    const HeroStats base = computeHeroStats(*hero, DataItem2{}, *data);
    setText(txtDamage, damageText(base));
    setText(txtHp, hpText(base));
    setText(txtCritHit, critDamageText(base));
    setText(txtCritRate, critRateText(base));

    setText(txtCoin, formatNumber(hero->coin, "n0"));
    setText(txtGem, formatNumber(hero->gem, "n0"));
    const bool locked = !hero->heroInfo2.isUnlock;
    // A gem price of 0 means the hero is not sold for gems, so the gem panel and the gem button
    // both stay hidden.
    const bool gemSold = hero->gem != 0;
    show(coinPanel, locked);
    show(gemPanel, locked && gemSold);
    if (btnBuy) btnBuy->object().setActive(locked);
    if (btnBuyGem) btnBuyGem->object().setActive(locked && gemSold);
    if (btnEquip) {
        btnEquip->object().setActive(!locked);
        // With no MapControl, Player1 counts as the equipped hero.
        const HeroType active = MapControl::Ins() ? MapControl::Ins()->heroType : HeroType::Player1;
        enable(btnEquip, active != heroType);
    }
    show(infoLock, locked);
    for (CharacterShopInfo& e : characterShopInfo) show(e.goSelect, e.heroType == heroType);

    // Skill icons: the first four skills.
    for (int i = 0; i < 4; ++i)
        if (skillIcons[i]) {
            const auto& list = hero->dataSkill.listSkill;
            skillIcons[i]->sprite = i < static_cast<int>(list.size()) ? list[i].icon : "";
        }

    // Coins need the hero's campaign mission.
    enable(btnBuy, missionsOpen() >= hero->levelToUnlock);
    // Missions are shown as a block of ten and a place in it, both from 1: levelToUnlock 25 gives
    // 24 / 10 + 1 = 3 and 24 % 10 + 1 = 5, while 20 gives 2 and 10. The lower limit of 1 makes 0
    // read as 1 and 1.
    const int need = std::max(1, hero->levelToUnlock);
    setText(txtLevel, trf("shop.passMission", {std::to_string((need - 1) / 10 + 1), std::to_string((need - 1) % 10 + 1)}) + " ");
}

void CharacterShop::OnClickBuy() { buy(false); }
void CharacterShop::OnClickBuyGem() { buy(true); }

void CharacterShop::buy(bool gems) {
    const Currency currency = gems ? Currency::Gem : Currency::Coin;
    const HeroType type = shownHero();
    HeroInfo* hero = heroOf(type);
    Shop* shop = Shop::Ins();
    if (!hero || !shop) return;
    // A short wallet is reported at once and no confirmation opens.
    if (!canAfford(currency, gems ? hero->gem : hero->coin)) {
        shop->Report(BuyOutcome::Short, currency);
        return;
    }
    CharacterShop* self = this;
    const Ref<Component> alive(this);
    // The type is copied, so selecting another hero before confirming does not change what is
    // bought. The hero and shop are looked up again, and alive is tested before self is used,
    // because the component may be gone by then.
    shop->Confirm([self, alive, type, currency] {
        HeroInfo* h = heroOf(type);
        Shop* s = Shop::Ins();
        if (!h || !s || !alive) return;
        const BuyOutcome outcome = unlockHero(*h, currency, missionsOpen());
        if (outcome == BuyOutcome::Done) {
            EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::SohuuHero);
            if (CanvasMenu* hub = CanvasMenu::Ins()) hub->SetTextCoin();
            if (SoundManager* snd = SoundManager::Ins()) snd->PlayClip(TypeClip::popupclame);
        } else {
            s->Report(outcome, currency);
        }
        // Runs after a refused unlock too, and brings the hero that was being bought back into
        // view.
        self->refreshList();
        self->OnClickHero(type, false);
    });
}

void CharacterShop::OnClickEquip() {
    const HeroType type = shownHero();
    HeroInfo* hero = heroOf(type);
    MapControl* map = MapControl::Ins();
    if (!hero || !map || !hero->LoadHeroInfo2() || !hero->heroInfo2.isUnlock) return;
    // MapControl carries the choice for the running game, while the preference is what onActivated
    // reads to preselect a hero.
    map->heroType = type;
    Preferences::global().setInt(PrefsKeys::DataHeroEquip, static_cast<int>(type));
    enable(btnEquip, false);
    if (SelectLevel* level = SelectLevel::Ins()) {
        level->LoadDataHero();
        // The briefing is reloaded only while it is on screen.
        if (MissionTargetUI* b = level->missionTargetUI.get(); b && b->object().activeInHierarchy()) {
            b->LoadDataHero();
            b->LoadDataSkill();
            b->LoadDataEquipted();
        }
    }
    // An item list already shown follows the new hero's weapons.
    if (Shop* shop = Shop::Ins(); shop && shop->currentTab >= 1 && shop->currentTab <= 3)
        if (ShopItemUI* list = shop->gridItem.get()) list->UpdateData(list->listId);
    if (CanvasMenu* hub = CanvasMenu::Ins(); hub && hub->equip && hub->equip->activeInHierarchy())
        if (EquipUI* e = hub->equip->getComponent<EquipUI>()) e->LoadDataHero(true);
}

}  // namespace fb
