/*
 * Fills the briefing each time it is activated and starts the level when Play is pressed.
 * Activation first chooses between the campaign and survival layouts, then slides the panel in and
 * runs the Load methods, which read the hero, bag, map and preferences afresh. Each Load method
 * returns early when its data is absent, leaving the widgets as they were. The resting positions
 * are shared state: they must be recorded before the first slide moves anything.
 */
#include "menu/briefing/MissionTargetUI.h"

#include "core/lang/LanguageManager.h"
#include "core/save/PrefsKeys.h"
#include "data/hero/DataControl.h"
#include "data/hero/HeroInfo.h"
#include "data/hero/HeroTexts.h"
#include "data/item/Bag.h"
#include "data/item/BagSpace.h"
#include "data/map/MapControl.h"
#include "data/wallet/Wallet.h"
#include "menu/briefing/BriefingData.h"
#include "menu/briefing/MissionSkillUI.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/Dialogs.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace fb {

namespace {

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// Falls back to Player1 when there is no MapControl; callers must still handle null, which is
// returned without a DataControl.
HeroInfo* currentHero() {
    DataControl* data = DataControl::Ins();
    if (!data) return nullptr;
    HeroType type = MapControl::Ins() ? MapControl::Ins()->heroType : HeroType::Player1;
    return data->FindHero(type);
}

DataItem2 loadBag() {
    DataItem2 bag;
    // The qualified name picks the loader that fills a bag passed to it, not this wrapper without
    // arguments.
    fb::loadBag(bag);
    return bag;
}

bool survival() { return MapControl::Ins() && MapControl::Ins()->modeGame == ModeGame::Servival; }

}  // namespace

void MissionTargetUI::onActivated() {
    // Registers the briefing on the hub's popup stack; Close takes it off again with Pop.
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->Push(object());
    bool endless = survival();
    if (txtLevel) txtLevel->object().setActive(!endless);
    show(rewardCoinPanel, !endless);
    show(rewardGemPanel, !endless);
    show(wavePanel, endless);
    if (endless) {
        int wave = Preferences::global().getInt(PrefsKeys::LastWave, PrefsKeys::kDefaultLastWave);
        // A stored wave of 1 counts as no record, and any other value is printed as the wave
        // reached.
        setText(txtWave, wave == 1 ? tr("briefing.noRecord") : trf("briefing.wave", {std::to_string(wave)}));
        setText(txtTitle, tr("map.survival"));
    } else {
        setText(txtTitle, tr("briefing.mission"));
    }
    if (CanvasMenu* hub = CanvasMenu::Ins())
        for (auto& b : btnChangeEquip)
            if (b) {
                b->interactable = static_cast<bool>(hub->equip);
                // The slot buttons are the equipment frames themselves, so they just stop reacting
                // when there is no equipment screen; the separate change button goes through
                // showIfSet.
                if (b->object().name() == "BtnChangeEquip") showIfSet(b->object(), hub->equip);
            }
    if (CanvasMenu* hub = CanvasMenu::Ins()) {
        if (btnChangeHero) showIfSet(btnChangeHero->object(), hub->shopUI);
        for (auto& b : btnChangeSkill)
            if (b) showIfSet(b->object(), hub->shopUI);
    }
    takeRestingPlaces();
    if (RectTransform* bg = parentBG.get()) {
        // A slide left over from a quick reopening would fight the new one over the same position,
        // so it is ended first.
        world().tweens().kill(&bg->anchoredPosition);
        // The panel starts 841 units right of its resting place: a home x of 100 begins at 941 and
        // moves back to 100.
        bg->anchoredPosition = {bgHome_.x + 841.0f, bgHome_.y};
        moveAnchored(*bg, bgHome_, 0.2f).setEase(Ease::Linear).setDelay(0.2f).setRealTime();
    }
    LoadDataHero();
    // Has to come after the panels are shown above, because it may hide the coin panel again when
    // nothing is left to earn.
    if (!endless) LoadDataReward();
    LoadDataSkill();
    LoadDataEquipted();
}

void MissionTargetUI::takeRestingPlaces() {
    // Positions are read once. A second reading during a slide would store a displaced point as
    // home, and the panel would drift further with each opening.
    if (placesTaken_) return;
    placesTaken_ = true;
    if (parentBG) bgHome_ = parentBG->anchoredPosition;
    if (imgHero) heroHome_ = imgHero->rectTransform()->anchoredPosition;
}

void MissionTargetUI::LoadDataHero() {
    HeroInfo* hero = currentHero();
    DataControl* data = DataControl::Ins();
    if (!hero || !data) return;
    // Must precede computeHeroStats, which takes the level and slots from heroInfo2.
    hero->LoadHeroInfo2();
    if (UiImage* img = imgHero.get()) {
        img->sprite = hero->iconHero;
        // Repeated here since this method is public and may run before any activation; after the
        // first time it returns at once.
        takeRestingPlaces();
        RectTransform* rt = img->rectTransform();
        world().tweens().kill(&rt->anchoredPosition);
        rt->anchoredPosition = {heroHome_.x - 415.0f, heroHome_.y};
        moveAnchored(*rt, heroHome_, 0.2f).setEase(Ease::OutQuad).setRealTime();
    }
    setText(txtNameHero, heroName(*hero));
    HeroStats stats = computeHeroStats(*hero, loadBag(), *data);
    setText(txtDamage, damageText(stats));
    setText(txtHp, hpText(stats));
    setText(txtCrit, critDamageText(stats));
    setText(txtRate, critRateText(stats));
}

void MissionTargetUI::LoadDataReward() {
    MapControl* map = MapControl::Ins();
    DataControl* data = DataControl::Ins();
    if (!map || !data) return;
    // Level and stage are counted from 0 in the data and from 1 on screen, so level 4 of stage 0
    // prints 5 and 1. The line is set before the lookups and so appears even when no reward is
    // found.
    setText(txtLevel, trf("briefing.levelStage", {std::to_string(map->level + 1), std::to_string(map->stage + 1)}));
    const DataItemDropInfo* drop = data->dataItemDrop().Find(map->stage, map->level);
    if (!drop || !map->LoadDataMap()) return;
    const auto& stages = map->dataMap.listStage;
    if (map->stage < 0 || map->stage >= static_cast<int>(stages.size())) return;
    const auto& levels = stages[map->stage].listLevel;
    if (map->level < 0 || map->level >= static_cast<int>(levels.size())) return;
    BriefingReward r = computeReward(*drop, levels[map->level]);
    setText(txtRewardCoin, formatCounter(r.coin));
    setText(txtRewardGem, formatCounter(r.gem));
    show(rewardCoinPanel, r.showCoinPanel);
}

void MissionTargetUI::LoadDataSkill() {
    // All slots are emptied first, so a booster no longer picked disappears and the search for
    // free slots starts from the beginning.
    for (auto& slot : listSkill)
        if (slot) slot->SetEmpty();
    DataControl* data = DataControl::Ins();
    if (!data) return;
    for (const DataSkillInfo& booster : data->dataItem.listSkillItem) {
        if (Preferences::global().getInt(PrefsKeys::SkillUse(booster.id)) != 2) continue;
        // SetData marks the slot as taken, so the next booster moves on to the following one.
        // Boosters beyond the number of slots are not shown.
        for (auto& slot : listSkill)
            if (slot && !slot->isSet) {
                slot->SetData(boosterName(booster), booster.icon);
                break;
            }
    }
}

void MissionTargetUI::LoadDataEquipted() {
    HeroInfo* hero = currentHero();
    DataControl* data = DataControl::Ins();
    if (!hero || !data) return;
    DataItem2 bag = loadBag();
    hero->LoadHeroInfo2();
    // Shows a slot without an item: empty frame and padlock, with icon and level hidden.
    auto locked = [this](BriefingSlot& s) {
        if (s.frame) s.frame->sprite = iconItem[0];
        if (s.icon) s.icon->object().setActive(false);
        if (s.level) s.level->object().setActive(false);
        if (s.lock) s.lock->object().setActive(true);
    };
    for (size_t i = 0; i < slotInfo.size() && i < hero->heroInfo2.slotItems.size(); ++i) {
        BriefingSlot& s = slotInfo[i];
        // A reference, not a copy, so that clearing isSet below reaches the heroInfo2 that is
        // saved.
        SlotItem& slot = hero->heroInfo2.slotItems[i];
        if (!slot.isSet) {
            locked(s);
            continue;
        }
        const DataItemInfo2* entry = bag.FindItem(slot.id);
        // The slot points to an item no longer in the bag. It is cleared and written back at once,
        // so later loads see it as empty.
        if (!entry) {
            slot.isSet = false;
            saveHeroFile(hero->fileDataHero, hero->heroInfo2);
            locked(s);
            continue;
        }
        const ItemInfo* item = data->dataItem.FindItem(entry->id2, entry->typeItem, entry->typeItemDetail);
        if (!item) continue;  // left as it was shown
        int rarity = static_cast<int>(entry->typeItemDetail);
        // The rarity doubles as the index into iconItem; a value outside 1 to 3 keeps the frame
        // already shown.
        if (s.frame && rarity >= 1 && rarity <= 3) s.frame->sprite = iconItem[rarity];
        if (s.icon) {
            s.icon->object().setActive(true);
            s.icon->sprite = item->icon;
        }
        if (s.level) {
            s.level->object().setActive(true);
            s.level->text = "+" + std::to_string(entry->level);
        }
        if (s.lock) s.lock->object().setActive(false);
    }
}

void MissionTargetUI::OnClickPlay() {
    MapControl* map = MapControl::Ins();
    CanvasMenu* hub = CanvasMenu::Ins();
    if (!map || !hub) return;
    if (map->modeGame != ModeGame::Servival) {
        DataItem2 bag = loadBag();
        // Recorded before the full-bag check, so the map holds the free slot count whichever way
        // the check goes.
        map->countSlot = freeBagSlotsTotal(bag);
        // A full bag opens the slot dialog and leaves the briefing up. Without that dialog, play
        // goes ahead.
        if (isBagFull(bag) && hub->dialogSlot) {
            hub->dialogSlot->isPlay = true;
            hub->dialogSlot->object().setActive(true);
            return;
        }
        // Campaign play fixes the chosen stage and level before the hub starts the game; survival
        // skips both this and the bag check.
        map->SetMapCurrent(map->stage, map->level);
    }
    hub->StartGamePlay();
    object().setActive(false);
}

void MissionTargetUI::Close() {
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->Pop();
    object().setActive(false);
}

}  // namespace fb
