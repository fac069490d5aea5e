/*
 * Switches the shop between its tabs and turns the outcome of a purchase into what the player
 * sees. OnClickTab shows one of the four content groups and refills the item list for the three
 * item tabs. An item purchase leaves its action with Confirm until the player says Yes; the action
 * then passes its outcome to Report, whose result tells it whether to go on. Opening puts the shop
 * on the hub's popup stack, and closing takes it off and reloads the data shown underneath.
 */
#include "menu/shop/Shop.h"

#include "core/events/EventDispatcher.h"
#include "core/save/PrefsKeys.h"
#include "core/sound/SoundManager.h"
#include "menu/briefing/MissionTargetUI.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/Dialogs.h"
#include "menu/intro/IntroShop.h"
#include "menu/map/SelectLevel.h"
#include "menu/shop/ShopItemUI.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace fb {

namespace {
// Which content group a tab shows.
int groupOfTab(int tab) { return tab == 0 ? 0 : tab <= 3 ? 1 : tab == 4 ? 2 : 3; }
}  // namespace

void Shop::onCreated() { Slot::claim(*this); }

void Shop::onActivated() {
    CanvasMenu* hub = CanvasMenu::Ins();
    if (hub) hub->Push(object());
    OnClickTab(0, false);
    if (hub && hub->shopTab > 0 && hub->shopTab < kTabs) OnClickTab(hub->shopTab, false);
    // The request counts for one opening, so the next one starts on the heroes again unless a
    // button sets it anew.
    if (hub) hub->shopTab = 0;
    // Started after the tabs are set, because the tour's onShow handler switches tabs itself.
    if (IntroShop* tour = introShop.get(); tour && Preferences::global().getInt(PrefsKeys::IntroStart) == 2) {
        tour->object().setActive(true);
        tour->ShowCurrent();
    }
    if (CanvasGroup* g = successfull.get()) {
        // The shop may have been closed in the middle of a fade. The tween is killed before the
        // reset, or it would go on writing alpha.
        world().tweens().kill(&g->alpha);
        g->alpha = 0;
        g->object().setActive(false);
    }
}

void Shop::onDeactivated() {
    // Pops only when the shop is on top, so that another popup's entry is not removed in its
    // place.
    if (CanvasMenu* hub = CanvasMenu::Ins(); hub && hub->TopPopup() == &object()) hub->Pop();
    // Whatever changed here shows on the screens below.
    if (SelectLevel* map = SelectLevel::Ins()) {
        map->LoadDataHero();
        if (MissionTargetUI* b = map->missionTargetUI.get(); b && b->object().activeInHierarchy()) {
            b->LoadDataHero();
            b->LoadDataSkill();
            b->LoadDataEquipted();
        }
    }
}

void Shop::Close() { object().setActive(false); }

void Shop::OnClickTab(int i, bool isSound) {
    if (i < 0 || i >= kTabs) return;
    if (isSound)
        if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    currentTab = i;
    for (int t = 0; t < kTabs; ++t)
        if (Button* b = tabShop[t].btn.get())
            if (UiImage* face = b->object().getComponent<UiImage>()) face->sprite = t == i ? "button_orange" : "button_grey";
    // Tabs 1 to 3 share the item group: tab 2 gives group 1, tab 4 group 2 and tab 5 group 3.
    const int group = groupOfTab(i);
    for (int g = 0; g < static_cast<int>(parentGrid.size()); ++g)
        if (parentGrid[g]) parentGrid[g]->setActive(g == group);
    EventDispatcher::Instance().PostEvent(EventID::UpdateUiShop, tabShop[i].id);
    if (group == 1)
        if (ShopItemUI* list = gridItem.get()) list->UpdateData(tabShop[i].id);
}

void Shop::Confirm(std::function<void()> action) {
    if (DialogBuyHero* d = dialogBuy.get()) d->SetCallBack(std::move(action));
}

bool Shop::Report(BuyOutcome outcome, Currency currency) {
    CanvasMenu* hub = CanvasMenu::Ins();
    switch (outcome) {
        case BuyOutcome::Done:
            if (hub) hub->SetTextCoin();
            LogSuccessfull();
            return true;
        case BuyOutcome::Short:
            // The dialog takes 0 for missing coins and 1 for missing gems.
            if (hub && hub->dialogBuyCoin) hub->dialogBuyCoin->SetText(currency == Currency::Coin ? 0 : 1);
            return false;
        case BuyOutcome::BagFull:
            if (hub && hub->dialogSlot) {
                hub->dialogSlot->isPlay = false;
                hub->dialogSlot->object().setActive(true);
            }
            return false;
        default: return false;
    }
}

void Shop::LogSuccessfull() {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::popupclame);
    CanvasGroup* g = successfull.get();
    if (!g) return;
    // A second purchase during the fade restarts the notice. Without the kill, the older fade-out
    // would hide it too early.
    world().tweens().kill(&g->alpha);
    g->alpha = 0;
    g->object().setActive(true);
    const Ref<Object> notice(&g->object());
    fadeTo(*g, 1, 0.3f).setRealTime();
    // Both fades are created now, so the delay counts from the same moment: in by 0.3 s, full
    // until 1.3 s, gone at 2.3 s. Real time keeps them running whatever the game's time scale is.
    fadeTo(*g, 0, 1.0f).setDelay(1.3f).setRealTime().onComplete([notice] {
        if (notice) notice->setActive(false);
    });
}

void Shop::WarningSkill() {
    if (Text* t = txtWarningSkill.get()) t->object().setActive(true);
}

}  // namespace fb
