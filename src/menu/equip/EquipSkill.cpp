/*
 * Shows the current hero's skills and upgrades the chosen one. LoadData fills the skill buttons
 * and hands over to OnClickSkill, which stores the choice in currentSkill and draws its details.
 * OnClickUpgrade acts on that stored index and redraws through the same method. The hero is looked
 * up on each call, so after a change of hero LoadData must run again to match the buttons to the
 * new one.
 */
#include "menu/equip/EquipSkill.h"

#include "core/lang/LanguageManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "data/hero/Armory.h"
#include "data/hero/DataControl.h"
#include "data/hero/HeroTexts.h"
#include "data/map/MapControl.h"
#include "data/wallet/Wallet.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/Dialogs.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/NumberFormat.h"

namespace fb {

namespace {
void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
// Falls back to Player1 without a MapControl. The result is null without a DataControl, so callers
// must check it.
HeroInfo* currentHero() {
    DataControl* data = DataControl::Ins();
    HeroType type = MapControl::Ins() ? MapControl::Ins()->heroType : HeroType::Player1;
    return data ? data->FindHero(type) : nullptr;
}
std::string green(const std::string& s) { return "<color=#00ff00ff>" + s + "</color>"; }
}  // namespace

void EquipSkill::LoadData(bool sound) {
    HeroInfo* hero = currentHero();
    const int count = hero ? static_cast<int>(hero->dataSkill.listSkill.size()) : 0;
    for (int i = 0; i < static_cast<int>(gridSkill.size()); ++i) {
        EquipSkillInfo& b = gridSkill[i];
        if (b.btn) b.btn->object().setActive(i < count);
        if (i >= count) continue;
        const Skill& s = hero->dataSkill.listSkill[i];
        if (b.img) b.img->sprite = s.icon;
        setText(b.txtName, skillName(hero->heroType, s));
    }
    // Keeps the earlier choice where this hero has it: with 3 skills, index 5 becomes 2. With no
    // hero or no skills both bounds are 0, and OnClickSkill returns without drawing.
    OnClickSkill(std::clamp(currentSkill, 0, std::max(0, count - 1)), sound);
}

void EquipSkill::OnClickSkill(int i, bool sound) {
    HeroInfo* hero = currentHero();
    if (!hero || i < 0 || i >= static_cast<int>(hero->dataSkill.listSkill.size())) return;
    if (sound)
        if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    currentSkill = i;
    for (int k = 0; k < static_cast<int>(gridSkill.size()); ++k)
        if (gridSkill[k].select) gridSkill[k].select->setActive(k == i);
    const Skill& skill = hero->dataSkill.listSkill[i];
    if (imgSkill) imgSkill->sprite = skill.icon;
    setText(txtNameSkill, skillName(hero->heroType, skill));
    setText(txtCooldown, tr("equip.cooldown") + "  " + green(formatNumber(skill.timeCoolDown, "f0") + "s"));
    setText(txtLevelUnlock, tr("equip.levelUnlock") + "  " + green(std::to_string(skill.levelUnlock)));
    // Levels count from 0 in the data and from 1 on screen.
    const int level = hero->dataSkill.GetLevelSkill(i);
    setText(txtLevel, tr("equip.skillLevel") + "  " + green(std::to_string(level + 1)));
    const bool atMax = hero->dataSkill.IsMaxLevel(i);
    // Every line is hidden first, so a skill with fewer hits does not keep lines of the one shown
    // before.
    for (auto& t : txtDamage)
        if (t) t->object().setActive(false);
    if (level < static_cast<int>(skill.dataLevel.size())) {
        const auto& per = skill.dataLevel[level].attackPer;
        for (size_t k = 0; k < per.size() && k < txtDamage.size(); ++k) {
            Text* t = txtDamage[k].get();
            if (!t) continue;
            t->object().setActive(true);
            // attackPer is a percentage of attackStart: an attack of 200 at 150 gives 300. If the
            // next level has 180, the gain is 200 * (180 - 150) / 100 = 60, added as (+60).
            std::string line = trf("equip.skillDamage", {std::to_string(k + 1)}) + "  " + green(formatNumber(hero->attackStart * per[k] / 100.0f, "f0"));
            // atMax is tested before level + 1 is read, so a skill at its maximum looks up no next
            // level. A hit the next level lacks shows no gain.
            if (!atMax && k < skill.dataLevel[level + 1].attackPer.size()) {
                const float gain = hero->attackStart * (skill.dataLevel[level + 1].attackPer[k] - per[k]) / 100.0f;
                line += " <color=#ffff00ff>(+" + formatNumber(gain, "f0") + ")</color>";
            }
            t->text = line;
        }
    }
    if (txtCoin) {
        // The price disappears through its parent object, so txtCoin must have one.
        txtCoin->object().parent()->setActive(!atMax);
        txtCoin->text = formatCounter(skillUpgradeCost(*hero, i));
    }
    if (txtMax) txtMax->object().setActive(atMax);
    if (btnUpgrade) {
        btnUpgrade->interactable = !atMax;
        if (Text* label = buttonLabel(*btnUpgrade)) label->color.a = atMax ? 0.5f : 1.0f;
    }
    setText(txtDescript, skillDescriptionText(hero->heroType, skill));
}

void EquipSkill::OnClickUpgrade() {
    HeroInfo* hero = currentHero();
    if (!hero) return;
    switch (upgradeSkill(*hero, currentSkill)) {
        case UpgradeOutcome::Done:
            if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::upgradeSuccess);
            if (CanvasMenu* hub = CanvasMenu::Ins()) hub->SetTextCoin();
            break;
        case UpgradeOutcome::Short:
            if (CanvasMenu* hub = CanvasMenu::Ins(); hub && hub->dialogBuyCoin) hub->dialogBuyCoin->SetText(0);
            return;
        default: return;
    }
    // Redraws the level, price and gain after the upgrade; sound is off because the success clip
    // was already requested.
    OnClickSkill(currentSkill, false);
}

}  // namespace fb
