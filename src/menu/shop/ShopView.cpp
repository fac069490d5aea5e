// The shop's layout: the top bar and six tabs over the four content groups (heroes, the
// item list with its detail panel, the booster rows, the in-app offers), the success
// notice over them.
#include "core/lang/LanguageManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "data/hero/HeroType.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/intro/IntroShop.h"
#include "menu/map/SelectLevel.h"
#include "menu/shop/CharacterShop.h"
#include "menu/shop/InAppUI.h"
#include "menu/shop/OfferPopups.h"
#include "menu/shop/Shop.h"
#include "menu/shop/ShopItemUI.h"
#include "menu/shop/ShopSkillUI.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/store/Store.h"

namespace fb {

namespace {

// Text without the outline and shadow that uiText gives by default, for the dark ink used on
// parchment panels.
Text& plainText(Object& parent, std::string name, Vec2 c, Vec2 size, std::string s, float fontSize,
                Color color = MenuColors::ink, Align align = Align::Left) {
    Text& t = uiText(parent, std::move(name), c, size, std::move(s), fontSize, color, align);
    t.outline = 0;
    t.shadowOffset = {};
    return t;
}

// A pressed button runs `action` after its press animation.
void onPress(Button& b, std::function<void()> action) {
    // The handler belongs to this button, so the captured pointer lives as long as the handler
    // that uses it.
    Button* self = &b;
    b.onClick.add([self, action] { Extension::AnimateBtn(*self, action); });
}

UiImage& card(Object& parent, std::string name, Vec2 c, Vec2 size, std::string sprite = "panel_parchment") {
    return uiImage(parent, std::move(name), c, size, std::move(sprite));
}

// A price button: a currency icon and the price as its label.
Button& priceButton(Object& parent, std::string name, Vec2 c, Vec2 size, std::string skin, std::string icon, Text** label) {
    Button& b = uiButton(parent, std::move(name), c, size, std::move(skin), "", 26);
    // Icon and label are placed from the button's height. For a 230 by 76 button the icon is 53
    // wide around x 42, and the label is 154 wide around x 138.
    uiImage(b.object(), "Icon", {size.y * 0.55f, size.y * 0.5f}, {size.y * 0.7f, size.y * 0.7f}, std::move(icon));
    *label = &uiText(b.object(), "TxtCost", {size.x * 0.5f + size.y * 0.3f, size.y * 0.5f}, {size.x - size.y, size.y - 8}, "0", 26);
    // `label` must point to a valid variable: it receives the price text, which the caller then
    // stores in its own field.
    return b;
}

// The x of tab i's centre, along the top row.
float tabCentreX(int i) { return 140.0f + i * 200.0f; }

// ---- Heroes

void buildHeroTab(Object& group, CharacterShop& ui) {
    for (int i = 0; i < 5; ++i) {
        // Heroes are numbered from 1, the loop from 0.
        const HeroType type = heroOfNumber(i + 1);
        Button& b = uiButton(group, "BtnHero" + std::to_string(i + 1), {150, 225.0f + i * 96.0f}, {230, 86}, "panel_steel", "");
        CharacterShopInfo e;
        e.btnHero = &b;
        e.heroType = type;
        // Six units larger than the button on each side, so it shows as a border. It takes no
        // raycasts, which leaves the clicks to the button.
        UiImage& glow = uiImage(b.object(), "Select", {115, 43}, {242, 98}, "", {1.0f, 0.85f, 0.3f, 0.5f});
        glow.cornerRadius = 16;
        glow.raycastTarget = false;
        e.goSelect = &glow.object();
        UiImage& frame = uiImage(b.object(), "Frame", {44, 43}, {70, 70}, "frame_legendary");
        uiImage(frame.object(), "Portrait", {35, 35}, {60, 60}, "portrait_" + heroTypeName(type));
        e.txtHero = &uiText(b.object(), "TxtHero", {148, 28}, {140, 34}, "", 26, MenuColors::gold, Align::Left);
        e.txtLevel = &uiText(b.object(), "TxtLevel", {148, 62}, {140, 28}, "", 22, MenuColors::cream, Align::Left);
        e.lock = &uiImage(b.object(), "Lock", {200, 43}, {36, 36}, "lock").object();
        // The entry is copied into the list, so its fields must be set before this line.
        ui.characterShopInfo.push_back(e);
        CharacterShop* self = &ui;
        // The click selects at once, without the press animation that the buying buttons wait for.
        b.onClick.add([self, type] { self->OnClickHero(type, true); });
    }

    // The hero shown, and its skills.
    UiImage& frame = uiImage(group, "HeroCard", {470, 320}, {250, 250}, "frame_legendary");
    // The mask is 15 smaller than the frame on each side and clips the portrait, so the picture
    // cannot cover the frame's edge.
    Object& mask = uiNode(frame.object(), "Mask", {125, 125}, {220, 220});
    mask.addComponent<RectMask>();
    ui.ani = &uiImage(mask, "Ani", {110, 110}, {220, 220}, "portrait_Player1");
    ui.txtNameHero = &uiText(group, "TxtNameHero", {470, 475}, {300, 50}, "", 40, MenuColors::gold);
    for (int i = 0; i < 4; ++i) {
        // No click handler is attached here. The buttons reach CharacterShop through `skills`,
        // with the icon of the same index in `skillIcons`.
        Button& b = uiButton(group, "Skill" + std::to_string(i + 1), {345.0f + i * 84.0f, 560}, {74, 74}, "button_blue", "");
        ui.skills[i] = &b;
        ui.skillIcons[i] = &uiImage(b.object(), "Icon", {37, 37}, {58, 58}, "");
    }
    uiText(group, "TxtHold", {470, 618}, {340, 28}, "@shop.holdSkill", 20, MenuColors::cream);

    // Stats, price and the buttons.
    UiImage& panel = card(group, "StatsPanel", {950, 330}, {520, 280});
    uiText(panel.object(), "Caption", {260, 30}, {400, 40}, "@shop.baseStats", 28, MenuColors::gold);
    ui.txtDamage = &plainText(panel.object(), "TxtDamage", {260, 85}, {440, 40}, "", 28);
    ui.txtHp = &plainText(panel.object(), "TxtHp", {260, 130}, {440, 40}, "", 28);
    ui.txtCritHit = &plainText(panel.object(), "TxtCritHit", {260, 175}, {440, 40}, "", 28);
    ui.txtCritRate = &plainText(panel.object(), "TxtCritRate", {260, 220}, {440, 40}, "", 28);
    // The level text is a child of this node, so hiding `infoLock` hides the text with it.
    Object& lock = uiNode(group, "InfoLock", {950, 508}, {520, 44});
    ui.infoLock = &lock;
    ui.txtLevel = &uiText(lock, "TxtLevel", {260, 22}, {500, 40}, "", 26, MenuColors::cream);
    // One variable serves both price buttons. Each call overwrites it, so it has to be stored
    // before the next call.
    Text* label = nullptr;
    ui.btnBuy = &priceButton(group, "BtnBuy", {820, 600}, {230, 76}, "button_green", "coin", &label);
    ui.txtCoin = label;
    // The panel is the button's own object: switching it off removes the price and the button
    // together.
    ui.coinPanel = &ui.btnBuy->object();
    ui.btnBuyGem = &priceButton(group, "BtnBuyGem", {1080, 600}, {230, 76}, "button_blue", "gem", &label);
    ui.txtGem = label;
    ui.gemPanel = &ui.btnBuyGem->object();
    // It spans x 820 to 1080 and so overlaps both price buttons (705 to 935 and 965 to 1195). It
    // must not be shown together with either of them.
    ui.btnEquip = &uiButton(group, "BtnEquipHero", {950, 600}, {260, 76}, "button_green", "@common.equip", 34);

    // The skill tooltip, over the portrait.
    UiImage& tip = uiImage(group, "SkillInfo", {470, 400}, {560, 170}, "", {0.08f, 0.05f, 0.03f, 0.92f});
    tip.cornerRadius = 16;
    // The tooltip covers the portrait but takes no raycasts, so it does not catch the pointer
    // itself.
    tip.raycastTarget = false;
    Text& tipText = uiText(tip.object(), "TxtSkillInfo", {280, 85}, {520, 150}, "", 24, MenuColors::cream);
    tipText.wrap = true;
    ui.skillInfo = &tip.object();
    ui.txtSkillInfo = &tipText;
    tip.object().setActive(false);

    CharacterShop* self = &ui;
    onPress(*ui.btnBuy, [self] { self->OnClickBuy(); });
    onPress(*ui.btnBuyGem, [self] { self->OnClickBuyGem(); });
    onPress(*ui.btnEquip, [self] { self->OnClickEquip(); });
}

// ---- Items

void buildItemCell(Object& parent, ShopItemUI& list, int k) {
    // Column k % 3, row k / 3: cell 4 sits at x 410, y 532. The 3 has to agree with
    // kItemCountPerRow, or the grid no longer matches the paging.
    const Vec2 c{160.0f + (k % 3) * 250.0f, 300.0f + (k / 3) * 232.0f};
    Button& b = uiButton(parent, "Cell" + std::to_string(k), c, {232, 220}, "panel_parchment", "");
    // Filled as a local and copied into `cells` at the end. The handlers therefore capture the
    // list and `k`, not a reference to a cell, which would dangle when the vector grows.
    ShopItemInfo cell;
    cell.btn = &b;
    UiImage& glow = uiImage(b.object(), "Select", {116, 110}, {232, 220}, "", {1.0f, 0.85f, 0.3f, 0.3f});
    glow.cornerRadius = 18;
    glow.raycastTarget = false;
    cell.select = &glow.object();
    cell.imgBorder = &uiImage(b.object(), "Frame", {116, 62}, {96, 96}, "frame_normal");
    cell.imgIcon = &uiImage(cell.imgBorder->object(), "Icon", {48, 48}, {74, 74}, "");
    cell.txtName = &uiText(b.object(), "TxtName", {116, 126}, {210, 30}, "", 22, MenuColors::gold);
    cell.txtGrade = &plainText(b.object(), "TxtGrade", {116, 152}, {200, 24}, "", 20, MenuColors::ink, Align::Center);
    Text* label = nullptr;
    // Index 0 is gems and 1 is coins, for the buttons and the price texts alike, as `fill`
    // expects.
    cell.btnGem[0] = &priceButton(b.object(), "BtnGem", {60, 190}, {104, 44}, "button_blue", "gem", &label);
    cell.txtCost[0] = label;
    cell.btnGem[1] = &priceButton(b.object(), "BtnCoin", {172, 190}, {104, 44}, "button_green", "coin", &label);
    cell.txtCost[1] = label;
    ShopItemUI* self = &list;
    b.onClick.add([self, k] { self->OnClickCell(k, true); });
    // The item index is read at the click, because ShowPage changes it: on the second page cell 1
    // stands for item 7.
    onPress(*cell.btnGem[0], [self, k] { self->OnClickBuy(self->cells[k].index, Currency::Gem); });
    onPress(*cell.btnGem[1], [self, k] { self->OnClickBuy(self->cells[k].index, Currency::Coin); });
    list.cells.push_back(cell);
}

// Builds one page of cells, the page buttons and the detail panel. Turning a page refills these
// same cells, so no widgets are created later.
void buildItemTab(Object& group, ShopItemUI& list) {
    // The cells must be added in the order of `k`, since their handlers use it as the position in
    // `cells`.
    for (int k = 0; k < ShopItemUI::kRowsPerPage * ShopItemUI::kItemCountPerRow; ++k) buildItemCell(group, list, k);
    list.btnPre = &uiButton(group, "BtnItemPrev", {290, 680}, {80, 50}, "button_blue", "<", 34);
    list.btnNext = &uiButton(group, "BtnItemNext", {530, 680}, {80, 50}, "button_blue", ">", 34);
    list.txtPage = &uiText(group, "TxtPage", {410, 680}, {140, 44}, "1 / 1", 28);
    ShopItemUI* self = &list;
    // No bounds check is needed: ShowPage clamps the page, and it disables the button that leads
    // nowhere.
    onPress(*list.btnPre, [self] { self->ShowPage(self->page - 1); });
    onPress(*list.btnNext, [self] { self->ShowPage(self->page + 1); });

    // The detail of the selection.
    UiImage& panel = card(group, "Detail", {1040, 430}, {400, 500});
    Object& p = panel.object();
    ShopItemInfo& d = list.detail;
    // The panel itself carries the Button component, without a handler. It gives ShopItemUI the
    // same `btn` field as a cell, through which it shows or hides the whole panel.
    d.btn = &p.addComponent<Button>();
    d.imgBorder = &uiImage(p, "Frame", {200, 90}, {120, 120}, "frame_normal");
    d.imgIcon = &uiImage(d.imgBorder->object(), "Icon", {60, 60}, {92, 92}, "");
    d.txtName = &uiText(p, "TxtName", {200, 175}, {360, 40}, "", 30, MenuColors::gold);
    d.txtGrade = &plainText(p, "TxtGrade", {200, 208}, {300, 30}, "", 24, MenuColors::ink, Align::Center);
    d.txtDamage = &plainText(p, "TxtDamage", {200, 250}, {320, 32}, "", 24);
    d.txtHp = &plainText(p, "TxtHp", {200, 285}, {320, 32}, "", 24);
    d.txtHit = &plainText(p, "TxtHit", {200, 320}, {320, 32}, "", 24);
    d.txtRate = &plainText(p, "TxtRate", {200, 355}, {320, 32}, "", 24);
    Text* label = nullptr;
    d.btnGem[0] = &priceButton(p, "BtnGem", {105, 440}, {170, 64}, "button_blue", "gem", &label);
    d.txtCost[0] = label;
    d.btnGem[1] = &priceButton(p, "BtnCoin", {295, 440}, {170, 64}, "button_green", "coin", &label);
    d.txtCost[1] = label;
    // `detail.index` is also read at the click, so the purchase is for the item selected at that
    // moment.
    onPress(*d.btnGem[0], [self] { self->OnClickBuy(self->detail.index, Currency::Gem); });
    onPress(*d.btnGem[1], [self] { self->OnClickBuy(self->detail.index, Currency::Coin); });
}

// ---- Boosters

void buildBoosterTab(Object& group, ShopSkillUI& list, Shop& shop) {
    for (int i = 0; i < 6; ++i) {
        // Two columns of three rows: row 3 sits at x 950, y 424. The row number is also the
        // position in the booster catalogue.
        const Vec2 c{335.0f + (i % 2) * 615.0f, 262.0f + (i / 2) * 162.0f};
        UiImage& row = card(group, "ShopBooster" + std::to_string(i), c, {590, 150});
        Object& r = row.object();
        ShopSkillInfo s;
        UiImage& frame = uiImage(r, "Frame", {75, 68}, {104, 104}, "frame_rare");
        s.imgIcon = &uiImage(frame.object(), "Icon", {52, 52}, {80, 80}, "");
        s.txtCount = &uiText(r, "TxtCount", {75, 132}, {100, 28}, "x0", 24, MenuColors::cream);
        s.txtName = &uiText(r, "TxtName", {270, 32}, {230, 34}, "", 26, MenuColors::gold, Align::Left);
        Text& des = plainText(r, "TxtDescript", {270, 92}, {230, 80}, "", 20);
        des.wrap = true;
        des.valign = VAlign::Top;
        s.txtDescript = &des;
        // The video and gem buttons share one spot. UpdateDataBuy shows one of them at a time.
        s.btnVideo = &uiButton(r, "BtnVideo", {490, 50}, {160, 58}, "button_orange", "@shop.free", 28);
        Text* label = nullptr;
        s.btnGem = &priceButton(r, "BtnGem", {490, 50}, {160, 58}, "button_blue", "gem", &label);
        s.txtCost = label;
        s.btnTick = &uiButton(r, "BtnTick", {490, 115}, {160, 50}, "button_grey", "", 22);
        // The box always stays visible on the tick button. `iconTick` is the mark inside it, which
        // alone is switched on and off.
        UiImage& box = uiImage(s.btnTick->object(), "Box", {30, 25}, {34, 34}, "", {0.1f, 0.08f, 0.05f, 0.8f});
        box.cornerRadius = 6;
        s.iconTick = &uiImage(box.object(), "Mark", {17, 17}, {24, 24}, "", {0.35f, 0.95f, 0.35f, 1});
        s.iconTick->cornerRadius = 4;
        uiText(s.btnTick->object(), "Label", {98, 25}, {110, 40}, "@shop.use", 24);
        list.listSkill.push_back(s);
        ShopSkillUI* self = &list;
        onPress(*s.btnVideo, [self, i] { self->OnClickVideo(i); });
        onPress(*s.btnGem, [self, i] { self->OnClickGem(i); });
        // Reacts at once, without the press animation.
        s.btnTick->onClick.add([self, i] { self->OnClickTick(i); });
    }
    Text& warn = uiText(group, "TxtWarningSkill", {640, 680}, {1000, 36},
                        "@shop.boosterWarning", 24, MenuColors::cream);
    // Hidden until Shop::WarningSkill turns it on, which is why the text is stored in the shop and
    // not in the booster list.
    warn.object().setActive(false);
    shop.txtWarningSkill = &warn;
}

// ---- In-app

InAppInfo& offerCard(Object& parent, std::string name, Vec2 c, TypeInApp type, std::string icon) {
    UiImage& cardImg = card(parent, std::move(name), c, {220, 300});
    Object& o = cardImg.object();
    // Here the store row sits on the card. In the investment, the packages and the map popups it
    // sits on the Buy button.
    InAppInfo& row = o.addComponent<InAppInfo>();
    row.typeInApp = type;
    UiImage& glow = uiImage(o, "Glow", {110, 100}, {150, 150}, "", {1.0f, 0.85f, 0.3f, 0.25f});
    glow.cornerRadius = 75;
    row.icon = &uiImage(o, "Icon", {110, 100}, {110, 110}, std::move(icon));
    row.txtDes = &uiText(o, "TxtDes", {110, 190}, {200, 44}, "", 34, MenuColors::gold);
    // Coin packs are paid for in gems, so they get a price button with the gem icon. Gem packs are
    // bought through the store and get a plain button for the price text.
    const bool gems = type == TypeInApp::coin;
    Text* label = nullptr;
    if (gems) {
        row.btnBuy = &priceButton(o, "BtnBuy", {110, 255}, {180, 60}, "button_blue", "gem", &label);
    } else {
        row.btnBuy = &uiButton(o, "BtnBuy", {110, 255}, {180, 60}, "button_green", "", 28);
        label = &uiText(row.btnBuy->object(), "TxtCost", {90, 30}, {160, 50}, "", 28);
    }
    row.txtCost = label;
    InAppInfo* self = &row;
    // The captured row and its button belong to the same card, so the raw pointer stays valid
    // while the button can be pressed.
    onPress(*row.btnBuy, [self] { self->OnClickBuy(); });
    return row;
}

// The investment fills the left half (x 50 to 610) and the packages the right half (x 650 to
// 1250). The positions inside each card count from that card's own corner.
void buildOffers(Object& content, InAppUI&) {
    // The investment.
    UiImage& inv = card(content, "Investment", {330, 460}, {560, 420});
    Object& i = inv.object();
    IAPInvestmentUI& ui = i.addComponent<IAPInvestmentUI>();
    uiText(i, "Title", {280, 40}, {460, 44}, "@shop.investment", 34, MenuColors::gold);
    // Both chests stand in the same place. IAPInvestmentUI chooses between them through
    // `chestClosed` and `chestOpen`.
    UiImage& closed = uiImage(i, "ChestClosed", {140, 170}, {150, 120}, "", {0.55f, 0.33f, 0.12f, 1});
    closed.cornerRadius = 18;
    uiImage(closed.object(), "Lid", {75, 30}, {150, 24}, "", {0.85f, 0.65f, 0.2f, 1});
    UiImage& open = uiImage(i, "ChestOpen", {140, 170}, {150, 120}, "", {0.55f, 0.33f, 0.12f, 1});
    open.cornerRadius = 18;
    uiImage(open.object(), "Gems", {75, 20}, {110, 50}, "gem");
    ui.chestClosed = &closed.object();
    ui.chestOpen = &open.object();
    ui.txtInstant = &plainText(i, "TxtInstant", {400, 120}, {240, 36}, "", 28);
    ui.txtEachDay = &plainText(i, "TxtEachDay", {400, 165}, {240, 36}, "", 28);
    ui.txtTotal = &plainText(i, "TxtTotal", {400, 210}, {240, 36}, "", 28);
    ui.txtDay = &uiText(i, "TxtDay", {280, 282}, {300, 40}, trf("offer.days", {"7"}), 32, MenuColors::cream);
    Button& buy = uiButton(i, "BtnBuyInvestment", {280, 360}, {240, 70}, "button_green", "", 30);
    // The row needs its type, product, button and price text before the button can be pressed,
    // since the handler only calls OnClickBuy on it.
    InAppInfo& row = buy.object().addComponent<InAppInfo>();
    row.typeInApp = TypeInApp::invertment;
    row.productId = kProductInvestment;
    row.btnBuy = &buy;
    // The price text is asked from the store while the shop is being built.
    row.txtCost = &uiText(buy.object(), "TxtCost", {120, 35}, {220, 60}, Store::global().PriceText(kProductInvestment), 30);
    ui.row = &row;
    InAppInfo* r = &row;
    onPress(buy, [r] { r->OnClickBuy(); });

    // The packages.
    IAPPackageUI& packs = uiNode(content, "Packages", {950, 460}, {600, 420}).addComponent<IAPPackageUI>();
    // Two cards of height 200, 220 apart, fill the node's height of 420 with a gap of 20 between
    // them.
    for (int k = 0; k < 2; ++k) {
        UiImage& pc = card(packs.object(), "Package" + std::to_string(k), {300, 100.0f + k * 220.0f}, {600, 200});
        Object& po = pc.object();
        IAPPackages& p = po.addComponent<IAPPackages>();
        p.txtNamePack = &uiText(po, "TxtNamePack", {200, 36}, {360, 44}, "", 32, MenuColors::gold, Align::Left);
        Text& lines = plainText(po, "TxtContents", {200, 125}, {360, 110}, "", 24);
        lines.valign = VAlign::Top;
        p.txtContents = &lines;
        Button& b = uiButton(po, "BtnBuyPackage", {490, 100}, {170, 70}, "button_green", "", 30);
        // No product or price is set yet: the card is not tied to a pack until
        // IAPPackages::SetData receives one.
        InAppInfo& pr = b.object().addComponent<InAppInfo>();
        pr.typeInApp = TypeInApp::package;
        pr.btnBuy = &b;
        pr.txtCost = &uiText(b.object(), "TxtCost", {85, 35}, {150, 60}, "", 30);
        p.row = &pr;
        InAppInfo* prr = &pr;
        onPress(b, [prr] { prr->OnClickBuy(); });
        // Added from top to bottom, which keeps `content` in the order of the package data.
        packs.content.emplace_back(&p);
    }
}

// Builds the three inner tabs and one card for each gem and coin pack. `dataGem` and `dataCoin`
// must already be filled when this runs, because their sizes decide how many cards there are.
void buildInAppTab(Object& group, InAppUI& ui) {
    // `names` go into the object names and `labels` onto the buttons. The two arrays run in
    // parallel.
    const char* names[] = {"GEMS", "COINS", "OFFERS"};
    const char* labels[] = {"@shop.inAppGems", "@shop.inAppCoins", "@shop.inAppOffers"};
    for (int t = 0; t < 3; ++t) {
        Button& b = uiButton(group, std::string("BtnInApp") + names[t], {470.0f + t * 170.0f, 200}, {160, 52}, "button_grey",
                             labels[t], 26);
        Object& content = uiFill(group, std::string("InApp") + names[t]);
        // The order counts: the code below takes gems from entry 0, coins from 1 and offers from
        // 2.
        ui.tabInfo.push_back({&b, &content});
        InAppUI* self = &ui;
        b.onClick.add([self, t] {
            if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
            self->OnClickTab(t);
        });
    }
    for (int k = 0; k < static_cast<int>(ui.dataGem.size()); ++k) {
        // Cards 220 wide stand 240 apart: the fifth is centred at x 160 + 4 * 240 = 1120.
        InAppInfo& row = offerCard(*ui.tabInfo[0].content, "Gem" + std::to_string(k), {160.0f + k * 240.0f, 420},
                                   TypeInApp::gem, "gem");
        // The coin cards get no product id, because they are paid for in gems and not through the
        // store.
        row.productId = gemPackProductId(k);
        ui.listGem.emplace_back(&row);
    }
    for (int k = 0; k < static_cast<int>(ui.dataCoin.size()); ++k)
        ui.listCoin.emplace_back(&offerCard(*ui.tabInfo[1].content, "Coin" + std::to_string(k), {160.0f + k * 240.0f, 420},
                                            TypeInApp::coin, "coin"));
    buildOffers(*ui.tabInfo[2].content, ui);
    // One-time purchases made before (another install): granted again when missing.
    Button& restore = uiButton(*ui.tabInfo[2].content, "BtnRestore", {1130, 200}, {200, 52}, "button_blue", "@shop.restore", 24);
    onPress(restore, [] {
        // The hub is looked up at the click, so popups built after the shop are included. The shop
        // root holds the investment and package rows, and the other two objects hold one row each.
        CanvasMenu* hub = CanvasMenu::Ins();
        if (!hub) return;
        restorePurchases({hub->shopUI.get(), hub->starterPackUI.get(), hub->christmasUI.get()});
    });
}

}  // namespace

// Builds the whole shop under one root and leaves it hidden. Each group gets its component first
// and its widgets second, because the builders store the widgets in that component's fields.
Shop& buildShop(Object& parent) {
    Object& root = uiFill(parent, "Shop");
    root.addComponent<UiImage>().sprite = "bg_menu";
    Shop& shop = root.addComponent<Shop>();

    shop.btnClose = &buildPageTop(root, "BtnShopClose", "@shop.title");

    const char* tabs[] = {"HEROES", "WEAPONS", "ARMOR", "CRYSTALS", "BOOSTERS", "GEMS"};
    const char* labels[] = {"@shop.tabHeroes",   "@shop.tabWeapons",  "@shop.tabArmor",
                            "@shop.tabCrystals", "@shop.tabBoosters", "@shop.tabGems"};
    // Parallel to `tabs` and `labels`. The id differs from the tab number for the item tabs: tab
    // 3, the crystals, carries 2, which UpdateData takes as the crystal list.
    const int ids[] = {0, 0, 1, 2, 4, 5};
    for (int i = 0; i < Shop::kTabs; ++i) {
        // The centres run from x 140 to 1140 in steps of 200, which leaves 10 between tabs 190
        // wide.
        Button& b = uiButton(root, std::string("BtnTab") + tabs[i], {tabCentreX(i), 132}, {190, 56}, "button_grey", labels[i], 26);
        shop.tabShop[i] = {ids[i], &b};
        Shop* self = &shop;
        b.onClick.add([self, i] { self->OnClickTab(i, true); });
    }

    Object& heroes = uiFill(root, "GridHeroes");
    shop.characterShop = &heroes.addComponent<CharacterShop>();
    buildHeroTab(heroes, *shop.characterShop);
    Object& items = uiFill(root, "GridItems");
    shop.gridItem = &items.addComponent<ShopItemUI>();
    buildItemTab(items, *shop.gridItem);
    Object& boosters = uiFill(root, "GridBoosters");
    shop.shopSkillUI = &boosters.addComponent<ShopSkillUI>();
    buildBoosterTab(boosters, *shop.shopSkillUI, shop);
    Object& inApp = uiFill(root, "GridInApp");
    shop.UIInApp = &inApp.addComponent<InAppUI>();
    buildInAppTab(inApp, *shop.UIInApp);
    // The order must match groupOfTab, which gives 0 for heroes, 1 for items, 2 for boosters and 3
    // for in-app.
    shop.parentGrid = {&heroes, &items, &boosters, &inApp};

    // The success notice.
    Object& notice = uiNode(root, "Successfull", {640, 380}, {520, 90});
    CanvasGroup& g = notice.addComponent<CanvasGroup>();
    g.alpha = 0;
    // The notice lies over the middle of the shop, so it lets the pointer through and the widgets
    // below stay usable during the fade.
    g.blocksPointer = false;
    UiImage& strip = notice.addComponent<UiImage>();
    strip.color = {0.08f, 0.3f, 0.1f, 0.92f};
    strip.cornerRadius = 20;
    strip.raycastTarget = false;
    uiText(notice, "Txt", {260, 45}, {480, 60}, "@shop.purchaseSuccessful", 36, MenuColors::gold);
    shop.successfull = &g;
    notice.setActive(false);

    // The tour of the tabs, over everything else of the shop.
    std::vector<float> tabX;
    // The tour gets the same centres as the tab buttons, so its bubbles stay in line with them if
    // the spacing changes.
    for (int i = 0; i < Shop::kTabs; ++i) tabX.push_back(tabCentreX(i));
    shop.introShop = &buildIntroShop(root, {"tour.shopHeroes", "tour.shopWeapons", "tour.shopArmor", "tour.shopCrystals",
                                            "tour.shopBoosters", "tour.shopGems"}, tabX);
    // The callback holds a Ref and checks it, because it may be called when the shop no longer
    // exists. The tab is switched without the click sound, as the player did not press it.
    shop.introShop->onShow = [self = Ref<Shop>(&shop)](int tab) {  // each bubble over its tab
        if (Shop* s = self.get()) s->OnClickTab(tab, false);
    };

    Shop* self = &shop;
    onPress(*shop.btnClose, [self] { self->Close(); });
    // Hidden after everything is in place, so the next activation finds all the fields that
    // onActivated uses.
    root.setActive(false);
    // Without a hub the shop still works through the returned reference and Shop::Ins, but the
    // hub's `shopUI` is not set.
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->shopUI = &root;
    return shop;
}

}  // namespace fb
