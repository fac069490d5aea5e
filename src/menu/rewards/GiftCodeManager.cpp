/*
 * Provides two panels: one redeems a typed gift code, the other opens the page where codes are
 * found. buildGiftCodeManager creates both under the same parent and wires their buttons. A
 * confirmed code goes to redeemGiftCode with the loaded table; its notice is shown, and a success
 * also closes the panel and opens the reward popup. Both panels hide their old notice each time
 * they are activated.
 */
#include "menu/rewards/GiftCodeManager.h"

#include "core/lang/LanguageManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "data/hero/DataControl.h"
#include "data/rewards/GiftCodes.h"
#include "menu/rewards/RewardPanel.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/store/Resources.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {

// Builds the input from a background, a text and a hint. Children are centred with size * 0.5: a
// 560 x 76 field puts them at (280, 38), with a 530 x 64 text area.
InputField& textField(Object& parent, Vec2 at, Vec2 size, const std::string& hint) {
    UiImage& bg = uiImage(parent, "Input", at, size, "", {0.1f, 0.07f, 0.04f, 0.85f});
    bg.cornerRadius = 12;
    InputField& field = bg.object().addComponent<InputField>();
    Text& text = uiText(bg.object(), "Text", size * 0.5f, {size.x - 30, size.y - 12}, "", 32, MenuColors::cream, Align::Left);
    // Rich text is off so that markup typed by the player appears as plain characters.
    text.rich = false;
    field.textComponent = &text;
    Text& placeholder = uiText(bg.object(), "Placeholder", size * 0.5f, {size.x - 30, size.y - 12}, hint, 28,
                               {1, 1, 1, 0.4f}, Align::Left);
    field.placeholder = &placeholder.object();
    // The limit applies while typing, so a longer code cannot be entered by hand.
    field.setCharacterLimit(kMaxGiftCodeLength);
    return field;
}

// The notice starts hidden and is activated only when there is something to say.
Text& notice(Object& parent, Vec2 at) {
    Text& t = uiText(parent, "TxtGift", at, {560, 40}, "", 30, {0.75f, 0.1f, 0.05f, 1});
    t.outline = 0;
    t.object().setActive(false);
    return t;
}

}  // namespace

// ---- The redeeming panel

void GiftCodeManager::onActivated() {
    PopupBase::onActivated();
    if (Text* t = txtGift.get()) t->object().setActive(false);
    // The field may still hold text from an earlier opening, and no change event announces it, so
    // the button's state is worked out here as well as in onValueChanged.
    if (Button* b = btnConfirm.get()) setPressable(*b, input && !input->text().empty());
}

void GiftCodeManager::ShowNotify(const std::string& content) {
    if (Text* t = txtGift.get()) {
        t->text = content;
        t->object().setActive(true);
    }
}

void GiftCodeManager::OnButtonConfirmClick() {
    InputField* field = input.get();
    if (!field) return;
    // Static because items may be bound to it by reference when DataControl does not exist.
    static const DataItem empty;
    const DataItem& items = DataControl::Ins() ? DataControl::Ins()->dataItem : empty;
    const GiftCodeResult result = redeemGiftCode(codes, field->text(), items);
    // The notice is set for success and refusal alike. After a refusal the method stops here,
    // leaving the panel open and the typed text in place for correction.
    ShowNotify(tr(result.notice));
    if (!result.redeemed) return;
    // The field is cleared before closing, so the next opening finds it empty and disables
    // Confirm. The reward popup comes last, once this panel has been told to close.
    field->setText("");
    Close();
    showPaid(world(), tr("giftCode.title"), result.shown);
}

// ---- The link panel

void GiftCodeUI::onActivated() {
    PopupBase::onActivated();
    // Without this, the notice from the previous visit would still be showing on reopening.
    if (Text* t = txtGift.get()) t->object().setActive(false);
}

void GiftCodeUI::OnClickOk() {
    if (Text* t = txtGift.get()) {
        t->text = tr("giftCode.noInternet");
        t->object().setActive(true);
    }
}

GiftCodeManager& buildGiftCodeManager(Object& parent) {
    RewardPanel panel = makeRewardPanel(parent, "GiftCodeManager", "@giftCode.title", {720, 420});
    GiftCodeManager& ui = panel.root->addComponent<GiftCodeManager>();
    ui.content = panel.content;
    // The table is read once, while building, and each confirmation checks against this copy.
    ui.codes = loadRewardTable<GiftCodeInfors>(Resources::global(), RewardTablePaths::GiftCodes);
    Object& c = *panel.content;
    Text& hint = uiText(c, "Message", {360, 96}, {600, 40}, "@giftCode.typeCode", 30, MenuColors::ink);
    hint.outline = 0;
    ui.input = &textField(c, {360, 170}, {560, 76}, "@giftCode.placeholder");
    ui.txtGift = &notice(c, {360, 238});
    Button& confirm = uiButton(c, "BtnConfirm", {470, 335}, {220, 80}, "button_green", "@giftCode.confirm", 32);
    ui.btnConfirm = &confirm;
    Button& link = uiButton(c, "BtnGetGiftCode", {220, 335}, {220, 80}, "button_blue", "@giftCode.getCodes", 28);

    // The link panel over it.
    RewardPanel linkPanel = makeRewardPanel(parent, "GiftCodeUI", "@giftCode.codesTitle", {720, 420});
    GiftCodeUI& links = linkPanel.root->addComponent<GiftCodeUI>();
    links.content = linkPanel.content;
    Text& about = uiText(*linkPanel.content, "Message", {360, 96}, {620, 40}, "@giftCode.published", 28,
                         MenuColors::ink);
    about.outline = 0;
    links.inputField = &textField(*linkPanel.content, {360, 170}, {560, 76}, "@giftCode.placeholder");
    links.txtGift = &notice(*linkPanel.content, {360, 238});
    Button& ok = uiButton(*linkPanel.content, "BtnOk", {470, 335}, {220, 80}, "button_green", "@giftCode.ok", 32);
    Button& get = uiButton(*linkPanel.content, "BtnGet", {220, 335}, {220, 80}, "button_blue", "@giftCode.openPage", 28);
    // The redeeming panel keeps the other panel's root object, because activating that object is
    // how the link button opens it.
    ui.giftCodeUI = linkPanel.root;

    GiftCodeManager* self = &ui;
    GiftCodeUI* linkSelf = &links;
    // Confirm follows the text on each change, so it can be pressed only while the field has
    // content.
    ui.input->onValueChanged.add([self](const std::string& text) {
        if (Button* b = self->btnConfirm.get()) setPressable(*b, !text.empty());
    });
    confirm.onClick.add([self] {
        if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
        self->OnButtonConfirmClick();
    });
    // Opening the link panel does not close the redeeming panel, so closing the link panel leads
    // back to it with the typed code kept.
    link.onClick.add([self, &link] {
        Extension::AnimateBtn(link, [self] {
            if (Object* l = self->giftCodeUI.get()) l->setActive(true);
        });
    });
    panel.close->onClick.add([self, b = panel.close] { Extension::AnimateBtn(*b, [self] { self->Close(); }); });
    ok.onClick.add([linkSelf] { linkSelf->OnClickOk(); });
    get.onClick.add([] { Device::global().openUrl(GiftCodeUI::urlGift); });
    // Each close button closes only its own panel. Handlers hold raw pointers, so the panels must
    // live as long as their buttons can be tapped.
    linkPanel.close->onClick.add([linkSelf, b = linkPanel.close] { Extension::AnimateBtn(*b, [linkSelf] { linkSelf->Close(); }); });
    return ui;
}

}  // namespace fb
