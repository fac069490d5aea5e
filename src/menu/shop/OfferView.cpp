// The layout of the map's two offer popups: what the pack holds, its price and Buy.
#include "core/lang/LanguageManager.h"
#include "core/lang/TextLocalizer.h"
#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "data/hero/DataControl.h"
#include "data/item/DataTexts.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/DialogFrame.h"
#include "menu/shop/InAppUI.h"
#include "menu/shop/OfferPopups.h"
#include "platform/scene/World.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/store/Store.h"

namespace fb {

namespace {

// One entry of a pack's contents. A text without placeholders leaves `args` empty.
struct Line {
    std::string icon;
    std::string key;                // its text, in the current language
    std::vector<std::string> args;  // "{0}", "{1}" ... in it
};

// Builds a complete offer popup on the shared dialog frame: the contents rows, then the store row
// on the Yes button, then the two handlers. P must have the `content`, `row` and `btnClose`
// members assigned here, so a new offer popup needs them too.
template <class P>
P& offerPopup(Object& parent, std::string name, std::string title, const char* product, TypeInApp type,
              const std::vector<Line>& lines) {
    DialogFrame f = makeDialogFrame(parent, std::move(name), std::move(title), "", "@offer.buy", "@offer.later", {720, 520});
    P& p = f.root->addComponent<P>();
    p.content = f.content;
    // The rows below take the place of the frame's message line, so it is hidden.
    f.message->object().setActive(false);
    for (size_t i = 0; i < lines.size(); ++i) {
        const float x = i % 2 == 0 ? 90.0f : 400.0f;
        const float y = 120.0f + static_cast<float>(i / 2) * 62.0f;
        uiImage(*f.content, "Icon" + std::to_string(i), {x, y}, {54, 54}, lines[i].icon);
        Text& t = uiText(*f.content, "Line" + std::to_string(i), {x + 140, y}, {230, 44}, "", 26, MenuColors::ink, Align::Left);
        localize(t, lines[i].key, lines[i].args);
        t.outline = 0;
        t.shadowOffset = {};
    }
    // The store row sits on the Yes button's own object, so the two live and die together. The
    // frame's button label doubles as its price text.
    InAppInfo& row = f.yes->object().addComponent<InAppInfo>();
    row.typeInApp = type;
    row.productId = product;
    row.btnBuy = f.yes;
    row.txtCost = buttonLabel(*f.yes);
    row.SetData("", 0, 0);
    p.row = &row;
    p.btnClose = f.no;
    InAppInfo* r = &row;
    P* self = &p;
    Button* yes = f.yes;
    Button* no = f.no;
    // The purchase starts from the callback of the press animation, not from the click itself.
    yes->onClick.add([yes, r] { Extension::AnimateBtn(*yes, [r] { r->OnClickBuy(); }); });
    no->onClick.add([no, self] { Extension::AnimateBtn(*no, [self] { self->Close(); }); });
    return p;
}

}  // namespace

// Six entries fill three rows of the two-column layout.
StarterPackUI& buildStarterPack(Object& parent) {
    std::vector<Line> lines = {{"coin", "offer.coins", {std::to_string(kStarterPackCoins)}},
                               {"gem", "offer.gems", {std::to_string(kStarterPackGems)}},
                               {"item_sword_weapon", "offer.rareWeapon", {}},
                               {"item_sword_armor", "offer.rareArmour", {}},
                               {"item_sword_crystal", "offer.rareCrystal", {}},
                               {"lock", "offer.noAds", {}}};
    StarterPackUI& p = offerPopup<StarterPackUI>(parent, "StarterPack", "@offer.starterPack", kProductStarterPack,
                                                 TypeInApp::starterPack, lines);
    // Without a hub the popup is still built and returned, but no hub slot points to it.
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->starterPackUI = &p.object();
    return p;
}

ChristmasUI& buildChristmas(Object& parent) {
    std::vector<Line> lines = {{"coin", "offer.coins", {std::to_string(kChristmasCoins)}},
                               {"gem", "offer.gems", {std::to_string(kChristmasGems)}}};
    // One line for each booster in the catalogue, after the coins and gems: four boosters would
    // give six lines. Without DataControl the popup lists just the coins and gems.
    if (DataControl* data = DataControl::Ins())
        for (const DataSkillInfo& b : data->dataItem.listSkillItem)
            lines.push_back({b.icon, "offer.boosters", {std::to_string(kChristmasBoostersEach), boosterName(b)}});
    ChristmasUI& p =
        offerPopup<ChristmasUI>(parent, "Christmas", "@offer.christmasPack", kProductChristmas, TypeInApp::christmas, lines);
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->christmasUI = &p.object();
    return p;
}

}  // namespace fb
