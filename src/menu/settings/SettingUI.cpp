/*
 * Runs the settings popup, whose switches keep no state of their own: muting lives in
 * SoundManager's static flags and the language in LanguageManager. Each switch handler changes
 * that outside state and then calls showState, which redraws both icons and the language label
 * from it. buildSettingUI assembles the widgets and onStart attaches the handlers. Activation
 * redraws too, so a reopened popup picks up changes made elsewhere.
 */
#include "menu/settings/SettingUI.h"

#include "core/lang/LanguageManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "menu/hub/DialogFrame.h"
#include "platform/scene/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/ads/API.h"

namespace fb {

namespace {

void click() {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
}

void setIcon(const Ref<Button>& b, const std::string& sprite) {
    if (!b) return;
    if (auto* img = b->object().getComponent<UiImage>()) img->sprite = sprite;
}

}  // namespace

void SettingUI::onStart() {
    if (btnClose) {
        Button* b = btnClose.get();
        // Close is handed to AnimateBtn as a callback instead of being called here.
        b->onClick.add([this, b] { Extension::AnimateBtn(*b, [this] { Close(); }); });
    }
    if (btnSound) btnSound->onClick.add([this] { OnClickSound(); });
    if (btnMusic) btnMusic->onClick.add([this] { OnClickMusic(); });
    if (btnLanguage) btnLanguage->onClick.add([this] { OnClickLanguage(); });
    showState();
}

void SettingUI::onActivated() {
    if (API* api = API::Instance()) api->ShowBanner();
    PopupBase::onActivated();
    showState();
}

void SettingUI::onDeactivated() {
    if (API* api = API::Instance()) api->HideBanner();
    PopupBase::onDeactivated();
}

void SettingUI::OnClickSound() {
    click();
    SoundManager::SetMuteSound(!SoundManager::isMuteSound);
    showState();
}

void SettingUI::OnClickMusic() {
    click();
    SoundManager::SetMuteMusic(!SoundManager::isMuteMusic);
    showState();
}

void SettingUI::OnClickLanguage() {
    click();
    LanguageManager& lm = LanguageManager::Instance();
    const auto& all = lm.LanguageSupported;
    // The step wraps round: with three languages, index 2 gives (2 + 1) % 3 = 0. If the selected
    // language is not in the list, next stays 0 and the first one is chosen.
    size_t next = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == lm.selectedLanguage) next = (i + 1) % all.size();
    }
    lm.SetLanguage(all[next]);
    showState();
}

// Both buttons draw from the same icon pair, so changing iconSound alters the music button as well
// as the sound button.
void SettingUI::showState() {
    setIcon(btnSound, iconSound[SoundManager::isMuteSound ? 1 : 0]);
    setIcon(btnMusic, iconSound[SoundManager::isMuteMusic ? 1 : 0]);
    if (Text* t = txtLanguage.get()) t->text = tr("settings.languageName");
}

SettingUI& buildSettingUI(Object& parent) {
    DialogFrame f = makeDialogFrame(parent, "SettingUI", "@settings.title", "", "", "", {620, 460});
    SettingUI& s = f.root->addComponent<SettingUI>();
    s.content = f.content;
    Object& c = *f.content;
    s.btnSound = &uiButton(c, "BtnSound", {180, 150}, {96, 96}, s.iconSound[0], "");
    uiText(c, "LblSound", {180, 222}, {200, 36}, "@common.sound", 26, MenuColors::ink).outline = 0;
    s.btnMusic = &uiButton(c, "BtnMusic", {440, 150}, {96, 96}, s.iconSound[0], "");
    uiText(c, "LblMusic", {440, 222}, {200, 36}, "@common.music", 26, MenuColors::ink).outline = 0;
    uiText(c, "LblLanguage", {310, 286}, {420, 34}, "@settings.language", 24, MenuColors::ink).outline = 0;
    // The button's own text is empty because its caption is the separate Label child, placed at
    // half of 320 by 72, which showState rewrites.
    Button& lang = uiButton(c, "BtnLanguage", {310, 344}, {320, 72}, "button_blue", "", 30);
    s.btnLanguage = &lang;
    s.txtLanguage = &uiText(lang.object(), "Label", {160, 36}, {296, 56}, "", 30);
    s.btnClose = &uiButton(c, "BtnClose", {590, 30}, {76, 76}, "button_red", "X", 40);
    return s;
}

}  // namespace fb
