/*
 * Draws the booster rows and handles their three ways of being clicked: buying, watching a video
 * and ticking. A row and its booster share one index, into `listSkill` and into the catalogue.
 * Each handler changes the stock or the tick through the shop rules and then calls UpdateDataBuy,
 * which reads everything back, so a row keeps no state of its own that could drift. When the tab
 * is left, an open briefing reloads its boosters.
 */
#include "menu/shop/ShopSkillUI.h"

#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "data/hero/DataControl.h"
#include "data/hero/ShopRules.h"
#include "data/item/DataTexts.h"
#include "menu/briefing/MissionTargetUI.h"
#include "menu/map/SelectLevel.h"
#include "menu/shop/Shop.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/ads/API.h"

namespace fb {

namespace {
void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
void showButton(const Ref<Button>& b, bool on) {
    if (b) b->object().setActive(on);
}
// Gives null without data or for an index outside the catalogue. The pointer leads into the
// catalogue's own vector, so it should not be kept beyond the call.
const DataSkillInfo* booster(int i) {
    DataControl* data = DataControl::Ins();
    if (!data || i < 0 || i >= static_cast<int>(data->dataItem.listSkillItem.size())) return nullptr;
    return &data->dataItem.listSkillItem[i];
}
}  // namespace

void ShopSkillUI::onActivated() {
    for (int i = 0; i < static_cast<int>(listSkill.size()); ++i) UpdateDataBuy(i);
}

void ShopSkillUI::onDeactivated() {
    if (SelectLevel* map = SelectLevel::Ins())
        if (MissionTargetUI* b = map->missionTargetUI.get(); b && b->object().activeInHierarchy()) b->LoadDataSkill();
}

void ShopSkillUI::UpdateDataBuy(int i) {
    const DataSkillInfo* b = booster(i);
    // A row without a booster in the catalogue stays as it was built.
    if (!b || i >= static_cast<int>(listSkill.size())) return;
    ShopSkillInfo& row = listSkill[i];
    row.id = b->id;
    // The catalogue calls the field `coin`, but the number goes on the button with the gem icon
    // and OnClickGem reports the purchase in gems.
    row.cost = b->coin;
    setText(row.txtName, boosterName(*b));
    setText(row.txtDescript, boosterDescription(*b));
    setText(row.txtCost, formatNumber(b->coin, "n0"));
    if (row.imgIcon) row.imgIcon->sprite = b->icon;
    const int owned = boosterCount(b->id);
    if (owned <= 0) {
        // With none in stock there is nothing to tick, and the free video, while available, takes
        // the place of the gem button.
        const bool video = freeVideoBoosterAvailable(b->id);
        showButton(row.btnVideo, video);
        showButton(row.btnGem, !video);
        showButton(row.btnTick, false);
    } else {
        // Owning at least one of this booster is enough to bring up the warning.
        if (Shop* shop = Shop::Ins()) shop->WarningSkill();
        showButton(row.btnVideo, false);
        showButton(row.btnGem, true);
        showButton(row.btnTick, true);
        if (row.iconTick) row.iconTick->object().setActive(isBoosterTicked(b->id));
    }
    setText(row.txtCount, "x" + std::to_string(owned));
}

void ShopSkillUI::OnClickGem(int i) {
    const DataSkillInfo* b = booster(i);
    Shop* shop = Shop::Ins();
    if (!b || !shop) return;
    // Bought at once, without the confirmation that items go through. The row is redrawn whatever
    // the outcome.
    shop->Report(buyBooster(*b), Currency::Gem);
    UpdateDataBuy(i);
}

void ShopSkillUI::OnClickVideo(int i) {
    const DataSkillInfo* b = booster(i);
    API* api = API::Instance();
    if (!b || !api) return;
    // The id is copied because the callback runs later and should not depend on the catalogue
    // pointer.
    const int id = b->id;
    // Paid only when the video says it was watched to its end.
    api->ShowReward(Ref<Component>(this), [this, id, i](bool completed) {
        if (!completed || !takeFreeVideoBooster(id)) return;
        UpdateDataBuy(i);
    });
}

void ShopSkillUI::OnClickTick(int i) {
    const DataSkillInfo* b = booster(i);
    DataControl* data = DataControl::Ins();
    if (!b || !data) return;
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    toggleBoosterTick(data->dataItem, b->id);  // a fourth tick is refused silently
    // The redraw reads the tick back from the data, so a refused tick simply stays off.
    UpdateDataBuy(i);
}

int ShopSkillUI::FindTicked() const {
    DataControl* data = DataControl::Ins();
    return data ? countTickedBoosters(data->dataItem) : 0;
}

}  // namespace fb
