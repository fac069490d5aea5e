/*
 * Fills the equipment screen when it opens and brings the mission briefing up to date when it
 * closes. Opening registers the screen with the hub, shows the first tab, draws the hero, then
 * passes the requested bag tab to the equipment panel. The portrait, worn weapon, aura and stats
 * all come from one bag loaded inside LoadDataHero, so a change to the worn items shows here only
 * once that method runs again.
 */
#include "menu/equip/EquipUI.h"

#include "core/sound/SoundManager.h"
#include "data/hero/DataControl.h"
#include "data/hero/HeroTexts.h"
#include "data/map/MapControl.h"
#include "menu/briefing/BriefingData.h"
#include "menu/briefing/MissionTargetUI.h"
#include "menu/equip/EquipSkill.h"
#include "menu/equip/EquipStatic.h"
#include "menu/hub/CanvasMenu.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace fb {

namespace {
void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// The aura behind the preview for each skin an item gives (SkinPlayer order).
constexpr Color kSkinAura[] = {{1, 1, 1, 0.0f},        {1.0f, 0.45f, 0.1f, 0.7f}, {0.55f, 0.4f, 0.2f, 0.7f},
                               {1.0f, 0.85f, 0.3f, 0.7f}, {0.6f, 0.8f, 1.0f, 0.6f},  {1.0f, 0.3f, 0.2f, 0.7f},
                               {0.9f, 0.75f, 0.2f, 0.7f}, {0.5f, 0.6f, 1.0f, 0.7f},  {0.5f, 1.0f, 0.6f, 0.6f}};
}  // namespace

void EquipUI::onActivated() {
    CanvasMenu* hub = CanvasMenu::Ins();
    if (hub) hub->Push(object());
    // equipTab is a one-shot request: it is read, then reset to 0, so the next opening starts on
    // bag tab 0 unless it is set again.
    const int tab = hub ? hub->equipTab : 0;
    if (hub) hub->equipTab = 0;
    OnClickTab(0);
    LoadDataHero(true);
    if (EquipStatic* panel = equipStatic.get()) panel->OnClickTab(tab);
}

void EquipUI::onDeactivated() {
    // Pops only when this screen is on top; otherwise Pop would take a different popup off the
    // hub.
    if (CanvasMenu* hub = CanvasMenu::Ins(); hub && hub->TopPopup() == &object()) hub->Pop();
    if (MissionTargetUI* b = briefing.get(); b && b->object().activeInHierarchy()) {
        b->LoadDataHero();
        b->LoadDataEquipted();
    }
}

void EquipUI::Close() { object().setActive(false); }

void EquipUI::OnClickTab(int tab) {
    for (int i = 0; i < static_cast<int>(tabInfo.size()); ++i) {
        if (tabInfo[i].content) tabInfo[i].content->setActive(i == tab);
        if (Button* b = tabInfo[i].btnTab.get())
            if (UiImage* face = b->object().getComponent<UiImage>()) face->sprite = i == tab ? "button_orange" : "button_grey";
    }
}

void EquipUI::ChangeSkin(int index) {
    // The table has nine entries, so an index of 12 becomes 8 and -1 becomes 0, the fully
    // transparent aura.
    skin = std::clamp(index, 0, static_cast<int>(std::size(kSkinAura)) - 1);
    if (imgAura) imgAura->color = kSkinAura[skin];
}

void EquipUI::LoadDataHero(bool isMove) {
    DataControl* data = DataControl::Ins();
    HeroType type = MapControl::Ins() ? MapControl::Ins()->heroType : HeroType::Player1;
    HeroInfo* hero = data ? data->FindHero(type) : nullptr;
    if (!hero) return;
    hero->LoadHeroInfo2();
    DataItem2 bag;
    loadBag(bag);
    if (UiImage* img = imgHero.get()) {
        img->sprite = hero->iconHero;
        RectTransform* rt = img->rectTransform();
        // The home position is taken once, before the first slide. Taking it again during a slide
        // would store a shifted position as home.
        if (!homeTaken_) {
            homeTaken_ = true;
            heroHome_ = rt->anchoredPosition;
        }
        if (isMove) {
            // Stops a slide still in progress, so two tweens never move the same position.
            world().tweens().kill(&rt->anchoredPosition);
            rt->anchoredPosition = {heroHome_.x - 415.0f, heroHome_.y};
            moveAnchored(*rt, heroHome_, 0.2f).setEase(Ease::Linear).setRealTime();
        }
    }
    setText(txtNameHero, heroName(*hero));
    // The worn weapon beside the portrait, and its skin's aura.
    const SlotItem& weapon = hero->heroInfo2.slotItems[0];
    // The worn id finds the bag entry, and that entry's id2 and types find the catalogue item. A
    // miss at either step hides the weapon picture and gives skin 0.
    const DataItemInfo2* entry = weapon.isSet ? bag.FindItem(weapon.id) : nullptr;
    const ItemInfo* item = entry ? data->dataItem.FindItem(entry->id2, entry->typeItem, entry->typeItemDetail) : nullptr;
    if (imgWeapon) {
        imgWeapon->object().setActive(item != nullptr);
        if (item) imgWeapon->sprite = item->icon;
    }
    ChangeSkin(item ? static_cast<int>(item->skin) : 0);
    HeroStats stats = computeHeroStats(*hero, bag, *data);
    setText(txtDamage, damageText(stats));
    setText(txtHp, hpText(stats));
    setText(txtCrit, critDamageText(stats));
    setText(txtRate, critRateText(stats));
}

}  // namespace fb
