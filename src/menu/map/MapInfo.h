// One page of the campaign map (StageInfo) and one level button on it (MapInfo).
#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class Text;
class UiImage;

class MapInfo : public Component {
public:
    bool isBoss = false;  // the page's boss level (drawn larger)
    Ref<Text> txtlevel;
    int stage = 0, level = 0;
    std::vector<Ref<UiImage>> imgStar;
    Ref<UiImage> imgLock;
    // [0] empty star, [1] earned star.
    std::vector<std::string> iconStar = {"star_empty", "star_filled"};
    std::string skinOpen = "button_blue", skinLocked = "button_grey";

    Button* button() const;
    // Remembers the position; label "stage+1-level+1" and stars shown only when active.
    void Init(int stage, int level, bool active, int star);
    // Picks this level: campaign mode, MapControl's stage and level, then the briefing.
    void OnClickBtn();

private:
    mutable Ref<Button> button_;  // looked up once
};

class StageInfo : public Component {
public:
    std::vector<Ref<MapInfo>> listLevel;  // in level order
};

}  // namespace fb
