/*
 * Builds both rating panels with one helper and runs them with one class, where isAsk decides what
 * an answer does. buildAskRate links the first panel to the second through rateObj and gives
 * Win::showRatePrompt a function that opens the first. Every answer plays the click sound and ends
 * by hiding its own panel.
 */
#include "level/results/AskRateUI.h"

#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/save/PrefsKeys.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "level/results/Win.h"
#include "platform/scene/Object.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"
#include "services/ads/API.h"

namespace fb {

namespace {

void click() {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
}

// One panel of the prompt: a dimmed screen, a parchment with a question and Yes / No.
AskRateUI& panel(Object& parent, const char* name, const char* question) {
    Object& root = uiFill(parent, name);
    root.addComponent<UiImage>().color = MenuColors::dim;
    Object& c = uiNode(root, "Content", {640, 360}, {620, 340});
    c.addComponent<UiImage>().sprite = "panel_parchment";
    uiImage(c, "Ribbon", {310, 4}, {500, 92}, "ribbon_title");
    uiText(c, "Title", {310, -2}, {380, 52}, "@rate.title", 38, MenuColors::gold);
    Text& q = uiText(c, "Question", {310, 140}, {530, 120}, question, 32, MenuColors::ink);
    q.outline = 0;
    q.shadowOffset = {};
    q.wrap = true;
    AskRateUI& ui = root.addComponent<AskRateUI>();
    ui.btnYes = &uiButton(c, "BtnYes", {450, 270}, {220, 84}, "button_green", "@common.yes", 34);
    ui.btnNo = &uiButton(c, "BtnNo", {170, 270}, {220, 84}, "button_red", "@rate.later", 34);
    root.setActive(false);
    return ui;
}

}  // namespace

void AskRateUI::onStart() {
    if (btnYes) btnYes->onClick.add([this] { OnClickYes(); });
    if (btnNo) btnNo->onClick.add([this] { OnClickNo(); });
}

void AskRateUI::Close() { object().setActive(false); }

void AskRateUI::OnClickYes() {
    click();
    if (isAsk) {
        // If the second panel is gone, Yes simply closes this one.
        if (Object* next = rateObj.get()) {
            next->setActive(true);
            if (Object* c = next->findChild("Content")) popIn(*c, 0.3f);
        }
        Close();
        return;
    }
    EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::RateGame);
    if (API* api = API::Instance()) api->GotoGame();
    // Stored whether or not an API was there to open the page.
    Preferences::global().setInt(PrefsKeys::Rate, 1);
    Close();
}

void AskRateUI::OnClickNo() {
    click();
    // A No to the first question leaves the count as it was.
    if (!isAsk) Preferences::global().setInt(PrefsKeys::CountRate, 0);
    Close();
}

AskRateUI& buildAskRate(Object& parent) {
    AskRateUI& ask = panel(parent, "AskRate", "@rate.enjoy");
    AskRateUI& rate = panel(parent, "Rate", "@rate.rateUs");
    // panel() leaves isAsk true. Without this line a Yes here would look for a next panel, find
    // none and close without posting the quest.
    rate.isAsk = false;
    ask.rateObj = &rate.object();
    // The hook is static and can outlive the panel, so it captures a Ref and checks it at each
    // call.
    Ref<AskRateUI> first(&ask);
    Win::showRatePrompt = [first] {
        if (AskRateUI* a = first.get()) {
            a->object().setActive(true);
            if (Object* c = a->object().findChild("Content")) popIn(*c, 0.3f);
        }
    };
    return ask;
}

}  // namespace fb
