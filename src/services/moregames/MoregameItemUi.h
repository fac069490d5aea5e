// One more-games tile: the feature tile or a plain one. It asks the manager for a game when
// it shows (waiting while the list is not ready), shows the icon once it came, and a
// drawn frame with the game's name while the icon is loading or could not be had.
// A click opens the game's store page (through the link filter, never a shell).
#pragma once
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "services/moregames/Moregames.h"

namespace fb {

class Button;
class Image;
class RawImage;
class Text;

class MoregameItemUi : public Component {
public:
    bool UseNativeSize = false;  // the icon keeps its own pixel size
    bool IsFeature = false;      // shows the list's feature, not a drawn game
    Ref<RawImage> IconView;      // the icon
    MoregameInfor Infor;         // its game (empty until one is given)
    bool IsLoading = false;      // an icon download is on its way

    Ref<Button> button;          // the tile's click area
    Ref<Text> txtName;           // the game's name under the icon
    Ref<Text> txtPlaceholderName;  // ... and on the placeholder frame
    Ref<Object> placeholder;     // the drawn frame shown while there is no icon
    Ref<Object> loadingMark;     // shown while waiting for the list or the icon

    void onStart() override;
    void onActivated() override;

    // Asks the manager for a game now, or once the list is ready.
    void Load();
    // Gives the tile its game (the manager does this).
    void SetGame(const MoregameInfor& game);
    // Shows the icon.
    void Apply(std::shared_ptr<Image> icon);
    // The icon could not be had: the placeholder with the name stays.
    void IconFailed();
    // Opens the game's store page; false when there is no game or its link is refused.
    bool OnClick();
    bool hasIcon() const;

private:
    Routine WaitForList();
    void showState();

    bool started_ = false;
    bool waiting_ = false;  // waiting for the list
};

}  // namespace fb
