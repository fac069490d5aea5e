/*
 * Four dialogs built on the shared frame: showing one pushes it onto the hub's popup stack and
 * pops its panel in, hiding it takes it off again. Buy-coin, slot and watch-video pop the stack
 * inside Close(), through closed(), so hiding their object directly would leave their entry
 * behind. Buy-hero pops in onDeactivated() instead, so there hiding is enough. Whatever a dialog
 * displays has to be set before it is activated, and the builders wire the buttons so that their
 * work runs as the callback of the button animation.
 */
#include "menu/hub/Dialogs.h"

#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/lang/LanguageManager.h"
#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "data/map/MapControl.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/DialogFrame.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace fb {

namespace {

// Puts the dialog on the stack and pops its panel in.
void opened(Object& dialog, const Ref<Object>& content) {
    // Without a hub there is no stack to join, but the panel still pops in.
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->Push(dialog);
    if (content) popInDialog(*content);
}

// Hides the dialog and takes it off the stack (for dialogs that pop when they close).
void closed(Object& dialog) {
    // Makes a repeated close harmless: Pop() names no dialog, so a second call would take off an
    // entry belonging to some other popup.
    if (!dialog.activeSelf()) return;
    dialog.setActive(false);
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->Pop();
}

// Copies the frame's parts into a new component on the dialog's root. The requires test lets
// DialogWatchVideo, which has no btnNo member, share this with the others.
template <class D>
D& attach(const DialogFrame& f) {
    D& d = f.root->addComponent<D>();
    d.content = f.content;
    if constexpr (requires { d.btnNo; }) d.btnNo = f.no;
    d.btnYes = f.yes;
    return d;
}

}  // namespace

// ---- DialogBuyCoin

void DialogBuyCoin::onActivated() {
    opened(object(), content);
    // Decided afresh at each showing, since the button depends on the hub's shop. It has to come
    // before arrangeButtons, which places only the buttons that are shown.
    if (CanvasMenu* hub = CanvasMenu::Ins(); hub && btnYes) showIfSet(btnYes->object(), hub->shopUI);
    if (content) arrangeButtons(*content);
}

// Stores the currency and writes the question before activating, so the panel opens with the right
// text: 0 asks about coins, 1 about gems, and any other value, such as 2, about energy.
void DialogBuyCoin::SetText(int currency) {
    id = currency;
    if (Text* t = txtContent.get())
        t->text = tr(id == 0 ? "dialog.buyMoreCoin" : id == 1 ? "dialog.buyMoreGem" : "dialog.buyMoreEnergy");
    object().setActive(true);
}

void DialogBuyCoin::Close() { closed(object()); }

// ---- DialogBuyHero

void DialogBuyHero::onActivated() {
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->Push(object());
    if (content) popInDialog(*content);
}

// The pop is tied to hiding, so every way of hiding the dialog takes it off the stack. Close()
// must therefore not use closed() as the other dialogs do, or one close would pop twice.
void DialogBuyHero::onDeactivated() {
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->Pop();
}

// A new action replaces one still pending; it is stored first so that it is in place once Yes can
// be pressed.
void DialogBuyHero::SetCallBack(std::function<void()> action) {
    callBack = std::move(action);
    object().setActive(true);
}

void DialogBuyHero::Close() { object().setActive(false); }

// ---- DialogSlot

void DialogSlot::onActivated() {
    opened(object(), content);
    if (CanvasMenu* hub = CanvasMenu::Ins(); hub && btnYes) showIfSet(btnYes->object(), hub->equip);
    if (content) arrangeButtons(*content);
}

void DialogSlot::OnClickNo() {
    // Close() clears isPlay, so the flag is copied before closing; read afterwards it would be
    // false and the level would not start.
    bool play = isPlay;
    Close();
    if (!play) return;
    MapControl* map = MapControl::Ins();
    if (map) map->SetMapCurrent(map->stage, map->level);
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->StartGamePlay();
}

void DialogSlot::Close() {
    // Cleared even when the dialog is already hidden, so that a later showing with no level
    // waiting cannot start one from No.
    isPlay = false;
    closed(object());
}

// ---- DialogWatchVideo

void DialogWatchVideo::onActivated() {
    // Each showing may pay once. The amount is written into the text here, so gem and des have to
    // be set before activation; the defaults give "You received 200".
    paid_ = false;
    if (Text* t = txt.get()) t->text = des + " " + std::to_string(gem);
    opened(object(), content);
}

void DialogWatchVideo::Close() {
    if (!paid_) {
        // Set before the events go out, so a handler that closes this dialog again cannot make it
        // pay twice.
        paid_ = true;
        EventDispatcher::Instance().PostEvent(EventID::countVideo);
        if (CanvasMenu* hub = CanvasMenu::Ins()) hub->SaveDataCoin(gem);
        EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::GetCoinFree);
    }
    closed(object());
}

// ---- Builders

DialogBuyCoin& buildDialogBuyCoin(Object& parent) {
    DialogFrame f = makeDialogFrame(parent, "DialogBuyCoin", "@dialog.notEnough", "", "@dialog.shop", "@common.no");
    DialogBuyCoin& d = attach<DialogBuyCoin>(f);
    d.txtContent = f.message;
    DialogBuyCoin* self = &d;
    // The handlers keep raw pointers to the component and its button, so they are usable only
    // while the dialog's objects exist.
    f.no->onClick.add([self, no = f.no] { Extension::AnimateBtn(*no, [self] { self->Close(); }); });
    f.yes->onClick.add([self, yes = f.yes] {
        Extension::AnimateBtn(*yes, [self] {
            self->Close();
            CanvasMenu* hub = CanvasMenu::Ins();
            if (!hub || !hub->shopUI) return;
            // To the shop's in-app tab, reopening the shop when it is the one asking.
            hub->shopTab = 5;
            // Switching an open shop off first makes the next line a real activation, which is
            // when it can take up the tab chosen above.
            if (hub->shopUI->activeSelf()) hub->shopUI->setActive(false);
            hub->shopUI->setActive(true);
        });
    });
    return d;
}

DialogBuyHero& buildDialogBuyHero(Object& parent) {
    DialogFrame f = makeDialogFrame(parent, "DialogBuyHero", "@dialog.confirm", "@dialog.areYouSure", "@common.yes", "@common.no");
    DialogBuyHero& d = attach<DialogBuyHero>(f);
    DialogBuyHero* self = &d;
    f.yes->onClick.add([self, yes = f.yes] {
        Extension::AnimateBtn(*yes, [self] {
            // The action runs once: a second Yes finds nothing pending.
            std::function<void()> action = std::move(self->callBack);
            // A moved-from std::function has an unspecified value, so it is emptied explicitly.
            // The action runs from a local copy after Close(), which lets it store a new action
            // and show this dialog again.
            self->callBack = nullptr;
            self->Close();
            if (action) action();
        });
    });
    f.no->onClick.add([self, no = f.no] { Extension::AnimateBtn(*no, [self] { self->Close(); }); });
    return d;
}

DialogSlot& buildDialogSlot(Object& parent) {
    DialogFrame f = makeDialogFrame(parent, "DialogSlot", "@dialog.bagFull",
                                    "@dialog.bagFullMessage", "@dialog.bag", "@dialog.playAnyway", {680, 400});
    DialogSlot& d = attach<DialogSlot>(f);
    DialogSlot* self = &d;
    f.yes->onClick.add([self, yes = f.yes] {
        Extension::AnimateBtn(*yes, [self] {
            CanvasMenu* hub = CanvasMenu::Ins();
            if (hub && hub->equip) hub->equip->setActive(true);
            if (hub && hub->shopUI) hub->shopUI->setActive(false);
            self->Close();
        });
    });
    f.no->onClick.add([self, no = f.no] { Extension::AnimateBtn(*no, [self] { self->OnClickNo(); }); });
    // Without an equipment screen Play would be the only way out: the cancel keeps one.
    const float w = f.content->getComponent<RectTransform>()->sizeDelta.x;
    // Placed from the panel's actual width so that it stays at the right corner: a width of 680
    // gives x = 650.
    Button& cancel = uiButton(*f.content, "BtnCancel", {w - 30, 30}, {76, 76}, "button_red", "X", 40);
    d.btnCancel = Ref<Button>(&cancel);
    cancel.onClick.add([self, &cancel] { Extension::AnimateBtn(cancel, [self] { self->Close(); }); });
    return d;
}

DialogWatchVideo& buildDialogWatchVideo(Object& parent) {
    DialogFrame f = makeDialogFrame(parent, "DialogWatchVideo", "@dialog.freeCoins", "", "@common.claim", "");
    DialogWatchVideo& d = attach<DialogWatchVideo>(f);
    d.txt = f.message;
    DialogWatchVideo* self = &d;
    // The button only closes: payment sits in Close(), so the button and the back key credit the
    // reward alike.
    f.yes->onClick.add([self, yes = f.yes] { Extension::AnimateBtn(*yes, [self] { self->Close(); }); });
    return d;
}

}  // namespace fb
