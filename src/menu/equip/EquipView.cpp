// The equipment screen's layout: the top bar, the hero card with its stats and worn items
// on the left, and on the right the two tabs: the bag grid with the item details and the
// sale buttons, or the hero's skills. Its popups sit over it.
#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "menu/equip/EquipPopups.h"
#include "menu/equip/EquipSkill.h"
#include "menu/equip/EquipStatic.h"
#include "menu/equip/EquipUI.h"
#include "menu/equip/GridSlotUI.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/DialogFrame.h"
#include "menu/hub/UiParticles.h"
#include "core/sound/SoundManager.h"
#include "menu/map/SelectLevel.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {

// Builds a normal uiText and then strips its outline and shadow, which suits ink on the parchment
// panels. The returned reference lets callers store the widget or change it further, as the
// wrapped descriptions do.
Text& plainText(Object& parent, std::string name, Vec2 c, Vec2 size, std::string s, float fontSize,
                Color color = MenuColors::ink, Align align = Align::Left) {
    Text& t = uiText(parent, std::move(name), c, size, std::move(s), fontSize, color, align);
    t.outline = 0;
    t.shadowOffset = {};
    return t;
}

// Positions in this layout are centres measured from the parent's corner, so the caption sits at
// half the strip's width and at 22 of its 44 height. A width of 300 puts it at x 150 and makes it
// 280 wide, 10 clear on each side.
void header(Object& parent, Vec2 c, float width, std::string caption) {
    UiImage& strip = uiImage(parent, "Header", c, {width, 44}, "", {0.25f, 0.14f, 0.06f, 0.85f});
    strip.cornerRadius = 10;
    uiText(strip.object(), "Caption", {width * 0.5f, 22}, {width - 20, 38}, std::move(caption), 26, MenuColors::gold);
}

// A pressed button runs `action` after its press animation.
void onPress(Button& b, std::function<void()> action) {
    // The handler runs long after this function returns, so it keeps a pointer to the button and
    // its own copy of the action. Buttons that should react at once use onClick.add directly
    // instead.
    Button* self = &b;
    b.onClick.add([self, action] { Extension::AnimateBtn(*self, action); });
}

// An item picture in its frame: the frame image with the icon over it.
UiImage& itemIcon(Object& frame, Vec2 size) {
    // The icon is centred at 76% of the frame size: a 100 frame gives a 76 icon centred at 50. The
    // sprite given here is only a starting picture; BagItem::Init, for one, replaces it with the
    // item's own.
    return uiImage(frame, "Icon", size * 0.5f, size * 0.76f, "item_sword_weapon");
}

// A dialog of the screen, as the shared dialogs look, with a popup component on it.
template <class P>
P& popup(Object& parent, std::string name, std::string title, std::string yes, std::string no, Vec2 size,
         DialogFrame* out = nullptr) {
    // P needs a `content` field, which receives the dialog's content node. The dialog's message is
    // hidden because these popups lay out their own texts; a popup that wants it must turn it back
    // on, as the bag slot purchase does. Callers pass `out` to reach the buttons and content for
    // wiring.
    DialogFrame f = makeDialogFrame(parent, std::move(name), std::move(title), "", std::move(yes), std::move(no), size);
    P& p = f.root->addComponent<P>();
    p.content = f.content;
    f.message->object().setActive(false);
    if (out) *out = f;
    return p;
}

// Fills widget fields of two components: the preview and stats belong to the screen, the worn
// slots to the equipment panel. Both must therefore exist before this runs.
void buildHeroCard(Object& root, EquipUI& ui, EquipStatic& panel) {
    Object& card = uiNode(root, "EquipHeroPanel", {215, 410}, {370, 580});
    card.addComponent<UiImage>().sprite = "panel_parchment";
    // Created before the frame so that it lies behind it. At 236 against the frame's 200 it shows
    // as an 18 wide rim, and the radius of 118, half its size, makes it round.
    UiImage& aura = uiImage(card, "Aura", {185, 125}, {236, 236}, "", {1, 1, 1, 0});
    aura.cornerRadius = 118;
    ui.imgAura = &aura;
    UiImage& frame = uiImage(card, "HeroCard", {185, 125}, {200, 200}, "frame_legendary");
    // Clips the portrait while it slides in: EquipUI::LoadDataHero starts it 415 left of its home,
    // well outside this 176 wide window.
    Object& mask = uiNode(frame.object(), "Mask", {100, 100}, {176, 176});
    mask.addComponent<RectMask>();
    ui.imgHero = &uiImage(mask, "ImgHero", {88, 88}, {176, 176}, "portrait_Player1");
    ui.imgWeapon = &uiImage(card, "ImgWeapon", {300, 195}, {84, 84}, "item_sword_weapon");
    ui.txtNameHero = &uiText(card, "TxtNameHero", {185, 248}, {300, 44}, "", 36, MenuColors::gold);
    Object& stats = uiNode(card, "Stats", {185, 345}, {320, 168});
    UiImage& statsBg = stats.addComponent<UiImage>();
    statsBg.color = {0.25f, 0.14f, 0.06f, 0.18f};
    statsBg.cornerRadius = 14;
    ui.txtDamage = &plainText(stats, "TxtDamage", {160, 24}, {290, 34}, "", 25);
    ui.txtHp = &plainText(stats, "TxtHp", {160, 64}, {290, 34}, "", 25);
    ui.txtCrit = &plainText(stats, "TxtCrit", {160, 104}, {290, 34}, "", 25);
    ui.txtRate = &plainText(stats, "TxtRate", {160, 144}, {290, 34}, "", 25);

    header(card, {185, 455}, 300, "@equip.equipped");
    const char* kinds[] = {"item_sword_weapon", "item_sword_armor", "item_sword_crystal"};
    // The index i picks the slot widget, its starting picture and the bag tab it opens, so these
    // orders must agree: weapon, armour, crystal. The centres fall at 85, 185 and 285, even about
    // the middle of the 370 wide card.
    for (int i = 0; i < 3; ++i) {
        Button& b = uiButton(card, "EquipSlot" + std::to_string(i), {85.0f + i * 100.0f, 528}, {90, 90}, "frame_normal", "");
        SlotInfo& s = panel.slotInfo[i];
        s.btnSlot = &b;
        s.frame = b.object().getComponent<UiImage>();
        s.imgIcon = &uiImage(b.object(), "Icon", {45, 43}, {68, 68}, kinds[i]);
        s.imgLock = &uiImage(b.object(), "Lock", {45, 45}, {40, 40}, "lock", {1, 1, 1, 0.55f});
        s.txtLevel = &uiText(b.object(), "Level", {66, 76}, {44, 24}, "+1", 20);
        EquipStatic* self = &panel;
        // Pressing a worn slot opens the bag tab of the same kind, so a replacement can be picked
        // there.
        onPress(b, [self, i] { self->OnClickTab(i); });
    }
}

// Builds the tabs, grid, sale buttons and details, and stores each widget in the panel or the
// grid, whose methods then work on them. Handlers capture pointers and indices by value because
// they outlive this function.
void buildBagTab(Object& content, EquipStatic& panel) {
    const char* tabs[] = {"@equip.tabWeapons", "@equip.tabArmor", "@equip.tabCrystals"};
    for (int i = 0; i < 3; ++i) {
        Button& b = uiButton(content, "BtnBagTab" + std::to_string(i), {505.0f + i * 170.0f, 200}, {160, 54},
                             i == 0 ? "button_orange" : "button_grey", tabs[i], 26);
        panel.btnTab[i] = &b;
        EquipStatic* self = &panel;
        b.onClick.add([self, i] { self->OnClickTab(i); });
    }

    // The grid.
    GridSlotUI& grid = uiNode(content, "Grid", {690, 400}, {560, 340}).addComponent<GridSlotUI>();
    grid.object().addComponent<UiImage>().sprite = "panel_steel";
    panel.gridSlotUI = &grid;
    // Clips the page, which GridSlotUI::showPage shifts 120 sideways before sliding it home.
    Object& gridMask = uiNode(grid.object(), "Mask", {280, 170}, {544, 330});
    gridMask.addComponent<RectMask>();
    Object& page = uiNode(gridMask, "Page", {272, 165}, {544, 330});
    grid.page = &page;
    // Must equal the Page node's centre above, half of 544 by 330. showPage ends its slide here,
    // so a different value would leave the grid displaced after the first page change.
    grid.pageHome = {272, 165};
    // One page of widgets serves each page and tab; GridSlotUI::View refills them. The index j is
    // therefore a position on the shown page, not in the whole bag.
    for (int j = 0; j < GridSlotUI::kSlotsPerPage; ++j) {
        // Five columns, filled row by row. Slot 7 is column 2 of row 1, so its centre is 62 + 210
        // = 272 by 60 + 105 = 165, the middle of the page.
        const Vec2 c{62.0f + (j % 5) * 105.0f, 60.0f + (j / 5) * 105.0f};
        Button& b = uiButton(page, "Bag" + std::to_string(j), c, {100, 100}, "frame_normal", "");
        BagItem& s = b.object().addComponent<BagItem>();
        s.frame = b.object().getComponent<UiImage>();
        UiImage& glow = uiImage(b.object(), "Select", {50, 50}, {112, 112}, "", {1.0f, 0.85f, 0.3f, 0.45f});
        glow.cornerRadius = 18;
        // The glow is larger than the button and lies over it, so it must let presses through to
        // the button.
        glow.raycastTarget = false;
        s.select = &glow.object();
        // Groups the icon, name and level so that an empty slot hides them in one step. The frame,
        // lock, worn badge and tick box stay outside it because they are shown independently of
        // it.
        Object& content2 = uiFill(b.object(), "Content");
        s.content = &content2;
        s.imgItem = &itemIcon(content2, {100, 100});
        s.txtName = &uiText(content2, "TxtName", {34, 16}, {60, 24}, "", 18, MenuColors::cream, Align::Left);
        s.txtAdd = &uiText(content2, "TxtAdd", {74, 84}, {50, 26}, "+1", 22);
        s.imgLock = &uiImage(b.object(), "Lock", {50, 50}, {46, 46}, "lock", {1, 1, 1, 0.6f});
        UiImage& worn = uiImage(b.object(), "Worn", {84, 16}, {30, 30}, "", {0.2f, 0.75f, 0.3f, 1});
        worn.cornerRadius = 15;
        uiText(worn.object(), "E", {15, 15}, {26, 26}, "E", 20);
        s.worn = &worn.object();
        UiImage& tick = uiImage(b.object(), "Tick", {20, 80}, {32, 32}, "", {0.1f, 0.08f, 0.05f, 0.8f});
        tick.cornerRadius = 6;
        s.toggleTick = &tick.object();
        UiImage& mark = uiImage(tick.object(), "Mark", {16, 16}, {22, 22}, "", {0.35f, 0.95f, 0.35f, 1});
        mark.cornerRadius = 4;
        s.tickMark = &mark.object();
        tick.object().setActive(false);
        glow.object().setActive(false);
        worn.object().setActive(false);
        // Appended in the order of j, so the index passed to OnClickSlot below is also the index
        // into grid.slots.
        grid.slots.emplace_back(&s);
        EquipStatic* self = &panel;
        // A press on an empty slot keeps the current details, hence true; the page change handler
        // below passes false.
        b.onClick.add([self, j] { self->OnClickSlot(j, true); });
    }
    GridSlotUI* g = &grid;
    grid.btnPre = &uiButton(content, "BtnBagPrev", {560, 608}, {70, 50}, "button_blue", "<", 34);
    grid.btnNext = &uiButton(content, "BtnBagNext", {820, 608}, {70, 50}, "button_blue", ">", 34);
    EquipStatic* self = &panel;
    onPress(*grid.btnPre, [g] { g->PrevPage(); });
    onPress(*grid.btnNext, [g] { g->NextPage(); });
    // Runs after the grid has been refilled, whether a button or a swipe turned the page. The old
    // slot index would now point at a different entry, so the first slot of the new page is
    // selected instead.
    grid.onPageChanged = [self] {
        self->LoadData();
        self->OnClickSlot(0, false);
    };
    for (int p = 0; p < GridSlotUI::kPages; ++p) {
        // Dots stand 30 apart from x 660, between the two page buttons: 660, 690 and so on. View
        // tints the dot whose index is the current page, so they must be added in page order.
        UiImage& dot = uiImage(content, "Dot" + std::to_string(p), {660.0f + p * 30.0f, 608}, {18, 18}, "", {1, 1, 1, 0.35f});
        dot.cornerRadius = 9;
        grid.dotSlot.emplace_back(&dot);
    }

    // The sale buttons.
    panel.btnSectAll = &uiButton(content, "BtnSelectAll", {560, 670}, {220, 62}, "button_blue", "@equip.selectAll", 26);
    panel.btnSellSelect = &uiButton(content, "BtnSellSelect", {820, 670}, {220, 62}, "button_orange", "@equip.select", 26);
    // Cancel and the ticked sale occupy the same spots as Select-all and Select, at x 560 and 820.
    // Only one pair may be visible at a time, or they would cover each other.
    panel.btnUnSelect = &uiButton(content, "BtnUnSelect", {560, 670}, {220, 62}, "button_grey", "@common.cancel", 26);
    panel.btnSellTicked = &uiButton(content, "BtnSellTicked", {820, 670}, {220, 62}, "button_green", "@common.sell", 26);
    onPress(*panel.btnSectAll, [self] { self->SelectAll(); });
    onPress(*panel.btnSellSelect, [self] { self->SellSelect(); });
    onPress(*panel.btnUnSelect, [self] { self->UnSelectAll(); });
    onPress(*panel.btnSellTicked, [self] {
        // With nothing ticked the confirmation stays closed, so it is not opened for an empty
        // sale.
        if (self->sellItem && !self->TickedIds().empty()) self->sellItem->object().setActive(true);
    });

    // The details of the selection.
    Object& detailPanel = uiNode(content, "Detail", {1110, 390}, {300, 380});
    detailPanel.addComponent<UiImage>().sprite = "panel_parchment";
    DetailItemUI& d = panel.detail;
    // Belongs to the panel itself, not to the content node below, so the hint can be shown while
    // the details are hidden.
    d.txtEmpty = &plainText(detailPanel, "TxtEmpty", {150, 190}, {250, 60}, "@equip.pickItem", 26, MenuColors::ink, Align::Center);
    Object& info = uiFill(detailPanel, "Content");
    d.content = &info;
    d.imgClass = &uiImage(info, "Frame", {150, 80}, {110, 110}, "frame_normal");
    d.imgIcon = &itemIcon(d.imgClass->object(), {110, 110});
    d.txtName = &uiText(info, "TxtName", {150, 160}, {270, 40}, "", 28, MenuColors::gold);
    d.txtLevel = &plainText(info, "TxtLevel", {90, 197}, {110, 30}, "+1", 24);
    d.txtClass = &plainText(info, "TxtClass", {200, 197}, {150, 30}, "", 24, MenuColors::ink, Align::Right);
    d.txtDmg = &plainText(info, "TxtDmg", {150, 240}, {260, 30}, "", 22);
    d.txtHp = &plainText(info, "TxtHp", {150, 274}, {260, 30}, "", 22);
    d.txtCritHit = &plainText(info, "TxtCritHit", {150, 308}, {260, 30}, "", 22);
    d.txtCritRate = &plainText(info, "TxtCritRate", {150, 342}, {260, 30}, "", 22);
    // Placed inside the details node, so it disappears with them.
    panel.btnEffect = &uiButton(info, "BtnEffect", {262, 40}, {52, 52}, "button_blue", "i", 30);

    panel.btnEquip = &uiButton(content, "BtnEquip", {1035, 622}, {150, 62}, "button_green", "@common.equip", 28);
    // Shares the exact place of Equip, so the panel must show just one of the two for a selection.
    panel.btnUnEquip = &uiButton(content, "BtnUnEquip", {1035, 622}, {150, 62}, "button_orange", "@equip.unequip", 26);
    panel.btnUpgrade = &uiButton(content, "BtnUpgrade", {1190, 622}, {150, 62}, "button_blue", "@common.upgrade", 26);
    panel.btnSell = &uiButton(content, "BtnSell", {1110, 686}, {180, 52}, "button_red", "@common.sell", 26);
    onPress(*panel.btnEquip, [self] { self->OnClickEquip(); });
    onPress(*panel.btnUnEquip, [self] { self->OnClickUnEquip(); });
    onPress(*panel.btnUpgrade, [self] {
        // The upgrade, sale and effect popups all concern the selected item, so each opens only
        // when there is a selection and the popup has been set.
        if (self->selected() && self->equipUpgrade) self->equipUpgrade->object().setActive(true);
    });
    onPress(*panel.btnSell, [self] {
        if (self->selected() && self->sellOne) self->sellOne->object().setActive(true);
    });
    onPress(*panel.btnEffect, [self] {
        if (self->selected() && self->addEffect) self->addEffect->setActive(true);
    });
}

// Builds the row of skill buttons and, below it, one detail panel that the skills share. The
// button index i is also the position in gridSkill, so both must keep the same order.
void buildSkillTab(Object& content, EquipSkill& skills) {
    for (int i = 0; i < 5; ++i) {
        Button& b = uiButton(content, "BtnSkill" + std::to_string(i), {500.0f + i * 150.0f, 250}, {116, 116}, "button_blue", "");
        EquipSkillInfo s;
        s.btn = &b;
        UiImage& glow = uiImage(b.object(), "Select", {58, 58}, {132, 132}, "", {1.0f, 0.85f, 0.3f, 0.5f});
        glow.cornerRadius = 24;
        glow.raycastTarget = false;
        s.select = &glow.object();
        s.img = &uiImage(b.object(), "Icon", {58, 58}, {90, 90}, "");
        s.txtName = &uiText(b.object(), "TxtSkill", {58, 138}, {140, 32}, "", 22);
        // The struct is copied into the vector, so each field must be set before this line; a
        // later change to `s` would not reach the stored copy.
        skills.gridSkill.push_back(s);
        EquipSkill* self = &skills;
        b.onClick.add([self, i] { self->OnClickSkill(i, true); });
    }
    Object& panel = uiNode(content, "SkillDetail", {830, 545}, {830, 300});
    panel.addComponent<UiImage>().sprite = "panel_parchment";
    UiImage& frame = uiImage(panel, "Frame", {100, 110}, {130, 130}, "frame_rare");
    skills.imgSkill = &uiImage(frame.object(), "Icon", {65, 65}, {100, 100}, "");
    skills.txtNameSkill = &uiText(panel, "TxtNameSkill", {350, 42}, {320, 44}, "", 32, MenuColors::gold, Align::Left);
    skills.txtLevel = &plainText(panel, "TxtLevel", {350, 86}, {320, 30}, "", 23);
    skills.txtCooldown = &plainText(panel, "TxtCooldown", {350, 118}, {320, 30}, "", 23);
    skills.txtLevelUnlock = &plainText(panel, "TxtLevelUnlock", {350, 150}, {320, 30}, "", 23);
    for (int k = 0; k < 3; ++k)
        skills.txtDamage.emplace_back(&plainText(panel, "TxtDamage" + std::to_string(k), {350, 186.0f + k * 32.0f}, {320, 30}, "", 22));
    Text& des = plainText(panel, "TxtDescript", {690, 95}, {290, 150}, "", 22);
    // The text wraps and grows down from the top of its box. The box spans y 20 to 170 and the
    // upgrade button starts at 178, so a taller box would run into the button.
    des.wrap = true;
    des.valign = VAlign::Top;
    skills.txtDescript = &des;
    skills.btnUpgrade = &uiButton(panel, "BtnSkillUpgrade", {690, 210}, {220, 64}, "button_green", "@common.upgrade", 28);
    Object& cost = uiNode(panel, "Cost", {690, 266}, {220, 36});
    uiImage(cost, "Coin", {50, 18}, {34, 34}, "coin");
    skills.txtCoin = &plainText(cost, "TxtCoin", {130, 18}, {120, 32}, "", 26, MenuColors::ink, Align::Left);
    // Lies on the same spot as the cost row, so only one of the two may be shown.
    skills.txtMax = &uiText(panel, "TxtMax", {690, 266}, {220, 36}, "@equip.max", 28, MenuColors::gold);
    EquipSkill* self = &skills;
    onPress(*skills.btnUpgrade, [self] { self->OnClickUpgrade(); });
}

// Adds the popups to the screen's root and not to the items tab, and gives the panel a way to open
// each one. Their handlers keep pointers to the popup and the panel, never to the local dialog
// frame, which is gone once this returns.
void buildPopups(Object& root, EquipStatic& panel) {
    EquipStatic* self = &panel;
    // The upgrade.
    DialogFrame f;
    // `f` is filled again by each popup call below, so a dialog's content and buttons must be
    // wired before the next call replaces them.
    EquipUpgrade& up = popup<EquipUpgrade>(root, "EquipUpgrade", "@common.upgrade", "@common.upgrade", "@common.close", {660, 520}, &f);
    up.panel = &panel;
    Object& c = *f.content;
    up.imgClass = &uiImage(c, "Frame", {130, 150}, {130, 130}, "frame_normal");
    up.imgIcon = &itemIcon(up.imgClass->object(), {130, 130});
    up.txtName = &uiText(c, "TxtName", {410, 120}, {380, 44}, "", 32, MenuColors::gold);
    up.txtLevel = &plainText(c, "TxtLevel", {410, 168}, {380, 34}, "", 28, MenuColors::ink, Align::Center);
    up.txtDmg = &plainText(c, "TxtDmg", {330, 240}, {540, 32}, "", 24);
    up.txtHp = &plainText(c, "TxtHp", {330, 276}, {540, 32}, "", 24);
    up.txtCritHit = &plainText(c, "TxtCritHit", {330, 312}, {540, 32}, "", 24);
    up.txtCritRate = &plainText(c, "TxtCritRate", {330, 348}, {540, 32}, "", 24);
    Object& cost = uiNode(c, "Cost", {330, 396}, {300, 40});
    uiImage(cost, "Coin", {90, 20}, {36, 36}, "coin");
    up.txtCost = &plainText(cost, "TxtCost", {190, 20}, {150, 34}, "", 28);
    // Takes the place of the cost row when there is no further level to buy, so the two must not
    // be visible together.
    up.txtMax = &uiText(c, "TxtMax", {330, 396}, {300, 40}, "@equip.maxLevel", 30, MenuColors::gold);
    up.btnUprade = f.yes;
    up.btnCancel = f.no;
    UiParticles& fx = uiNode(up.imgClass->object(), "Success", {65, 65}, {10, 10}).addComponent<UiParticles>();
    // With a rate of 0 the effect gives off no steady stream; it sits at the centre of the 130
    // wide item frame.
    fx.rate = 0;
    fx.radius = 50;
    up.effSuccess = &fx.object();
    EquipUpgrade* upSelf = &up;
    onPress(*f.yes, [upSelf] { upSelf->OnClickUpgrade(); });
    // Closing also refreshes the panel, so the grid, worn slots, details and hero stats match the
    // upgrades made while the dialog was open.
    onPress(*f.no, [upSelf, self] {
        upSelf->Close();
        self->Refresh();
    });
    panel.equipUpgrade = &up;

    // The effect of a legendary weapon.
    EquipAddEffect& eff = popup<EquipAddEffect>(root, "ItemEffect", "@equip.effect", "", "@common.close", {600, 380}, &f);
    eff.panel = &panel;
    eff.imgIcon = &uiImage(*f.content, "Icon", {300, 110}, {100, 100}, "");
    Text& effText = plainText(*f.content, "TxtEffect", {300, 215}, {520, 80}, "", 26, MenuColors::ink, Align::Center);
    effText.wrap = true;
    eff.txtEffect = &effText;
    EquipAddEffect* effSelf = &eff;
    // This dialog only informs: its yes caption is empty and just the close button gets a handler.
    onPress(*f.no, [effSelf] { effSelf->Close(); });
    panel.addEffect = &eff.object();

    // The multi-select sale's confirmation.
    SellItemPopup& sell = popup<SellItemPopup>(root, "SellConfirm", "@common.sell", "@common.sell", "@common.cancel", {600, 380}, &f);
    sell.panel = &panel;
    plainText(*f.content, "TxtAsk", {300, 130}, {500, 40}, "@equip.sellTicked", 28, MenuColors::ink, Align::Center);
    uiImage(*f.content, "Coin", {220, 200}, {52, 52}, "coin");
    sell.txtCoin = &uiText(*f.content, "TxtCoin", {330, 200}, {180, 52}, "", 40, MenuColors::gold, Align::Left);
    SellItemPopup* sellSelf = &sell;
    // Sells first and closes after; Cancel below closes without selling. The panel works out what
    // to sell from its own ticks, so the popup passes nothing on.
    onPress(*f.yes, [sellSelf, self] {
        self->Sell();
        sellSelf->Close();
    });
    onPress(*f.no, [sellSelf] { sellSelf->Close(); });
    panel.sellItem = &sell;

    // The single-item sale.
    SellItemUI& one = popup<SellItemUI>(root, "SellItem", "@equip.sellItem", "@common.sell", "@common.cancel", {640, 520}, &f);
    one.panel = &panel;
    Object& oc = *f.content;
    UiImage& oneFrame = uiImage(oc, "Frame", {130, 150}, {130, 130}, "frame_normal");
    one.imgIcon = &itemIcon(oneFrame.object(), {130, 130});
    one.txtName = &uiText(oc, "TxtName", {410, 110}, {380, 44}, "", 30, MenuColors::gold);
    one.txtLevel = &plainText(oc, "TxtLevel", {330, 158}, {130, 32}, "", 26, MenuColors::ink, Align::Center);
    one.txtGrade = &plainText(oc, "TxtGrade", {500, 158}, {200, 32}, "", 24);
    one.txtDmg = &plainText(oc, "TxtDmg", {200, 240}, {280, 32}, "", 24);
    one.txtHp = &plainText(oc, "TxtHp", {480, 240}, {260, 32}, "", 24);
    one.txtCritHit = &plainText(oc, "TxtCritHit", {200, 280}, {280, 32}, "", 24);
    one.txtCritRate = &plainText(oc, "TxtCritRate", {480, 280}, {260, 32}, "", 24);
    Object& price = uiNode(oc, "Price", {320, 360}, {300, 50});
    uiImage(price, "Coin", {80, 25}, {44, 44}, "coin");
    one.txtCost = &plainText(price, "TxtCost", {190, 25}, {170, 44}, "", 34);
    SellItemUI* oneSelf = &one;
    // The item sold is the panel's selection at the moment the press animation ends, as the dialog
    // hands over no item of its own.
    onPress(*f.yes, [oneSelf, self] {
        self->SellSelected();
        oneSelf->Close();
    });
    onPress(*f.no, [oneSelf] { oneSelf->Close(); });
    panel.sellOne = &one;

    // Bag slots for gems.
    BuySlotITem& buy = popup<BuySlotITem>(root, "BuySlot", "@equip.bagSlots", "@common.yes", "@common.no", {640, 380}, &f);
    buy.panel = &panel;
    // popup() hid the dialog's message; this popup uses it as its own text, so it is shown again.
    f.message->object().setActive(true);
    buy.txtBuy = f.message;
    BuySlotITem* buySelf = &buy;
    onPress(*f.yes, [buySelf] { buySelf->OnClickYes(); });
    onPress(*f.no, [buySelf] { buySelf->Close(); });
    panel.buySlotItem = &buy.object();
}

}  // namespace

// Creates the whole screen in dependency order: the two tab components first, because the hero
// card and tabs fill their fields, and the popups last so that they lie over the rest. The hero
// card hangs on the root and so stays visible on both tabs. Ownership stays with the scene tree;
// the returned reference is for the caller to keep or wire further.
EquipUI& buildEquip(Object& parent) {
    Object& root = uiFill(parent, "Equip");
    root.addComponent<UiImage>().sprite = "bg_menu";
    EquipUI& ui = root.addComponent<EquipUI>();

    ui.btnBack = &buildPageTop(root, "BtnEquipBack", "@equip.title");

    Object& items = uiFill(root, "ItemsTab");
    EquipStatic& panel = items.addComponent<EquipStatic>();
    Object& skillsObj = uiFill(root, "SkillsTab");
    EquipSkill& skills = skillsObj.addComponent<EquipSkill>();
    ui.equipStatic = &panel;
    ui.equipSkill = &skills;
    // The link back to the screen lets the panel update the hero preview and stats after a change.
    panel.screen = &ui;
    // Tab 0 must be the items tab, because EquipUI::onActivated opens tab 0 before it asks the
    // panel for a bag tab.
    ui.tabInfo[0].content = &items;
    ui.tabInfo[1].content = &skillsObj;

    buildHeroCard(root, ui, panel);
    const char* tabNames[] = {"@equip.tabItems", "@equip.tabSkills"};
    for (int i = 0; i < 2; ++i) {
        Button& b = uiButton(root, i == 0 ? "BtnTabItems" : "BtnTabSkills", {505.0f + i * 170.0f, 132}, {160, 58},
                             i == 0 ? "button_orange" : "button_grey", tabNames[i], 28);
        ui.tabInfo[i].btnTab = &b;
        EquipUI* self = &ui;
        // These tabs switch at once and play the click sound themselves, without the press
        // animation that onPress adds.
        b.onClick.add([self, i] {
            if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
            self->OnClickTab(i);
        });
    }
    buildBagTab(items, panel);
    buildSkillTab(skillsObj, skills);
    // Matches the starting look of the tab buttons, where the first one is orange.
    skillsObj.setActive(false);
    buildPopups(root, panel);

    EquipUI* self = &ui;
    onPress(*ui.btnBack, [self] { self->Close(); });
    // Hidden only once all is wired; showing the root later runs EquipUI::onActivated, which loads
    // the data.
    root.setActive(false);
    return ui;
}

}  // namespace fb
