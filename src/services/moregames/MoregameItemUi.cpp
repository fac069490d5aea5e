/*
 * Moves one tile from waiting for the list, through loading, to an icon or a named placeholder.
 * Load hands the tile to the manager, which answers through SetGame and then Apply or IconFailed,
 * sometimes before GetGame has returned. These calls change the flags and the game, and showState
 * derives the placeholder, names, loading mark and button from them, so it has to run after each
 * change.
 */
#include "services/moregames/MoregameItemUi.h"

#include "platform/draw/Image.h"
#include "platform/scene/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/ads/API.h"
#include "services/ads/AdsSettings.h"
#include "services/moregames/MoregameManager.h"

namespace fb {

void MoregameItemUi::onStart() {
    if (button) button->onClick.add([this] { OnClick(); });
    started_ = true;
    Load();
}

void MoregameItemUi::onActivated() {
    if (IconView) IconView->object().setActive(false);
    // Showing again: the wait (stopped with the object) and an unfinished icon start over.
    waiting_ = false;
    IsLoading = false;
    showState();
    // An activation that comes before onStart does not load, since onStart does it; otherwise the
    // tile would draw two games.
    if (started_) Load();
}

void MoregameItemUi::Load() {
    MoregameManager* manager = MoregameManager::Instance();
    if (!manager || IsLoading) return;
    if (MoregameManager::IsMoregameLoaded()) {
        waiting_ = false;
        manager->GetGame(*this);
    } else if (!waiting_) {
        // Set before the routine starts, so further Load calls during the wait do not start a
        // second one.
        waiting_ = true;
        startRoutine("wait", WaitForList());
    }
    // GetGame sets IsLoading after SetGame has already refreshed the tile, so the loading mark
    // needs this second refresh.
    showState();
}

Routine MoregameItemUi::WaitForList() {
    co_await WaitUntil{[] { return MoregameManager::IsMoregameLoaded(); }};
    waiting_ = false;
    Load();
}

void MoregameItemUi::SetGame(const MoregameInfor& game) {
    Infor = game;
    // Hides the icon of the game shown before, so hasIcon is false and the placeholder carries the
    // new name until Apply.
    if (IconView) IconView->object().setActive(false);
    showState();
}

void MoregameItemUi::Apply(std::shared_ptr<Image> icon) {
    RawImage* view = IconView.get();
    if (!view) return;
    IsLoading = false;
    view->image = std::move(icon);
    view->object().setActive(true);
    if (UseNativeSize) view->setNativeSize();
    showState();
}

void MoregameItemUi::IconFailed() {
    IsLoading = false;
    showState();
}

// The old image may still be held while its view is hidden, so the view's active flag has to count
// too.
bool MoregameItemUi::hasIcon() const { return IconView && IconView->image && IconView->object().activeSelf(); }

bool MoregameItemUi::OnClick() {
    if (Infor.GameLink.empty()) return false;
    const std::string host = API::Instance() ? API::Instance()->storeHost : AdsSettings{}.storeHost;
    return openGameLink(Infor.GameLink, API::IsAndroid(), host);
}

void MoregameItemUi::showState() {
    const bool icon = hasIcon();
    if (placeholder) placeholder->setActive(!icon);
    if (txtName) txtName->text = Infor.GameName;
    if (txtPlaceholderName) txtPlaceholderName->text = Infor.GameName;
    if (loadingMark) loadingMark->setActive(waiting_ || IsLoading);
    if (button) button->interactable = !Infor.GameLink.empty();
}

}  // namespace fb
