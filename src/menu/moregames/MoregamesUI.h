// The MORE GAMES panel (the home screen's More button): the feature tile and three plain
// tiles, a status line while the list is on its way or could not be had ("no connection":
// the next opening downloads it again), a close button; the back key closes it.
#pragma once
#include <vector>

#include "menu/hub/PopupBase.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class MoregameItemUi;
class Text;

class MoregamesUI : public PopupBase {
public:
    Ref<Button> btnClose;
    Ref<Object> tiles;                      // the holder of every tile
    std::vector<Ref<MoregameItemUi>> items;  // items[0] is the feature tile
    Ref<Text> txtStatus;                    // "Loading games...", "No connection..."

    void onStart() override;
    void onActivated() override;
    void onUpdate() override;

private:
    void showStatus();
};

// The panel under `parent`, hidden.
MoregamesUI& buildMoregamesUI(Object& parent);

}  // namespace fb
