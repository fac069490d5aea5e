// The game-over panel: the killer, the records of a survival run and the gold paid at
// once when shown (survival gold is clamped to what the wallet can hold).
#pragma once
#include <cstdint>

#include "level/results/ResultRibbon.h"
#include "platform/scene/Component.h"

namespace fb {

class Button;
class Text;
class UiImage;
class UiSkeleton;

class Gameover : public Component {
public:
    static constexpr float kHiddenX = 1434, kShownX = 640;

    Ref<Button> btnQuit, btnReplay;
    Ref<Object> goLeft;
    Ref<Text> txtLevel, txtNameEnemy, txtHp, txtDamage, txtRecord, txtHighRecord, txtGold;
    Ref<UiImage> icon;  // the killer's portrait
    Ref<Object> killerInfo;  // the killer's portrait, name and numbers with their labels
    Ref<UiSkeleton> aniWin;  // the animated title ribbon
    RibbonAnimations aniShowWin = {"hide", "show", "loop"};
    int64_t gold = 0;   // paid when shown

    void OnClickReplay();
    void OnClickQuit();

    void onStart() override;
    void onActivated() override;
    void onDeactivated() override;
};

// The gold a lost run pays: survival adds the wave reward from wave 2; doubled when
// double coins are owned; clamped to 0..the largest wallet balance.
int64_t gameOverGold(bool survival, int wave, int coinCollect, bool doubleCoin);

}  // namespace fb
