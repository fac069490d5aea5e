/*
 * Builds the quit dialog and wires its two buttons. buildQuitGame makes the frame and hands its
 * parts to the component, and onStart attaches handlers to whichever buttons are set. Yes asks the
 * device to quit; No only closes the panel.
 */
#include "menu/settings/QuitGame.h"

#include "core/lang/TextLocalizer.h"
#include "core/sound/SoundManager.h"
#include "menu/hub/DialogFrame.h"
#include "platform/device/Device.h"
#include "platform/scene/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace fb {

namespace {
constexpr const char* kProductName = "Five Blades";

void click() {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
}
}  // namespace

void QuitGame::onStart() {
    if (btnNo) btnNo->onClick.add([this] {
        click();
        Close();
    });
    if (btnYes) btnYes->onClick.add([] {
        click();
        Device::global().requestQuit();
    });
    // The frame was given the bare text key, so the message is localized again here with the
    // product name as its argument.
    if (Text* t = txt.get()) localize(*t, "quit.thanks", {kProductName});
}

QuitGame& buildQuitGame(Object& parent) {
    DialogFrame f = makeDialogFrame(parent, "QuitGame", "@quit.title", "@quit.thanks", "@common.yes", "@common.no",
                                    {620, 400});
    QuitGame& q = f.root->addComponent<QuitGame>();
    q.content = f.content;
    q.btnYes = f.yes;
    q.btnNo = f.no;
    q.txt = f.message;
    return q;
}

}  // namespace fb
