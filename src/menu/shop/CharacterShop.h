// The shop's hero tab: the five heroes with their base stats, skills and prices; unlock
// for coins (once the hero's campaign mission is open) or gems, then Equip makes an
// unlocked hero the one taken into levels ("DataHeroEquip").
#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/hero/HeroType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class Text;
class UiImage;
struct HeroInfo;

// One hero button.
struct CharacterShopInfo {
    Ref<Button> btnHero;
    HeroType heroType = HeroType::Player1;
    Ref<Text> txtHero, txtLevel;
    Ref<Object> goSelect;  // the selection frame
    Ref<Object> lock;      // shown while the hero is locked
};

class CharacterShop : public Component {
public:
    Ref<Text> txtNameHero, txtDamage, txtHp, txtCritHit, txtCritRate, txtCoin, txtGem, txtLevel;
    Ref<Object> infoLock;   // the lock notice ("Pass mission ...")
    Ref<Object> gemPanel;   // the gem price, hidden when the gem price is 0
    Ref<Object> coinPanel;
    Ref<Button> btnBuy, btnBuyGem, btnEquip;
    Ref<UiImage> ani;       // the shown hero's figure
    std::vector<CharacterShopInfo> characterShopInfo;
    std::array<Ref<Button>, 4> skills;  // "Skill1".."Skill4", held for a tooltip
    std::array<Ref<UiImage>, 4> skillIcons;
    Ref<Object> skillInfo;
    Ref<Text> txtSkillInfo;
    int currentChar = 0;  // index of the hero shown (hero type - 1)

    void onStart() override;
    void onActivated() override;
    void onUpdate() override;
    void OnClickHero(HeroType heroType, bool isSound);
    void OnClickBuy();
    void OnClickBuyGem();
    void OnClickEquip();
    HeroType shownHero() const { return static_cast<HeroType>(currentChar + 1); }

private:
    void buy(bool gems);
    void refreshList();
};

// The description of skill `i` of the hero, its damage values filled in at the stored level.
std::string skillDescription(const HeroInfo& hero, int i);
// The campaign missions open (the first locked one's number), as the coin unlock reads it.
int missionsOpen();

}  // namespace fb
