// The briefing's layout: a dimmed screen, the sliding parchment panel with the hero card
// and stats on the left, the mission, rewards and boosters on the right.
#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "menu/briefing/MissionSkillUI.h"
#include "menu/briefing/MissionTargetUI.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/UiParticles.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {

// Builds on uiText and then clears outline and shadow, which suits the dark ink used for the stat
// lines on the pale strip.
Text& plainText(Object& parent, std::string name, Vec2 c, Vec2 size, std::string s, float fontSize, Color color,
                Align align = Align::Left) {
    Text& t = uiText(parent, std::move(name), c, size, std::move(s), fontSize, color, align);
    t.outline = 0;
    t.shadowOffset = {};
    return t;
}

// A section header: a dark strip with a gold caption.
void header(Object& parent, Vec2 c, float width, std::string caption) {
    UiImage& strip = uiImage(parent, "Header", c, {width, 44}, "", {0.25f, 0.14f, 0.06f, 0.85f});
    strip.cornerRadius = 10;
    // Child positions here are measured from the parent's corner, so half the width and 22 of the
    // 44 height centre the caption on the strip.
    uiText(strip.object(), "Caption", {width * 0.5f, 22}, {width - 20, 38}, std::move(caption), 26, MenuColors::gold);
}

}  // namespace

// Builds the widget tree once and stores in the MissionTargetUI each widget it later has to
// change. Texts created empty here are filled by its Load methods when the briefing opens, so a
// new dynamic widget needs both a field and a line in one of those methods.
MissionTargetUI& buildBriefing(Object& parent) {
    Object& root = uiFill(parent, "MissionTarget");
    root.addComponent<UiImage>().color = MenuColors::dim;
    MissionTargetUI& ui = root.addComponent<MissionTargetUI>();

    Object& panel = uiNode(root, "ParentBG", {640, 372}, {1120, 620});
    panel.addComponent<UiImage>().sprite = "panel_parchment";
    // Kept because onActivated slides this whole panel in. Everything parented to it moves along,
    // while the dimmed root stays in place.
    ui.parentBG = panel.getComponent<RectTransform>();
    uiImage(panel, "Ribbon", {560, 8}, {520, 100}, "ribbon_title");
    ui.txtTitle = &uiText(panel, "Title", {560, 2}, {360, 56}, "@briefing.mission", 42, MenuColors::gold);

    // Left: the hero card, name and stats.
    UiImage& card = uiImage(panel, "HeroCard", {200, 200}, {230, 230}, "frame_legendary");
    Object& heroMask = uiNode(card.object(), "Mask", {115, 115}, {200, 200});
    // LoadDataHero slides the portrait in from 415 units to the left; the mask clips it to the
    // card's 200 by 200 window, so it doesn't cross the rest of the screen on its way.
    heroMask.addComponent<RectMask>();
    ui.imgHero = &uiImage(heroMask, "ImgHero", {100, 100}, {200, 200}, "portrait_Player1");
    ui.txtNameHero = &uiText(panel, "TxtNameHero", {200, 340}, {300, 48}, "", 38, MenuColors::gold);
    Object& stats = uiNode(panel, "Stats", {200, 450}, {320, 170});
    UiImage& statsBg = stats.addComponent<UiImage>();
    statsBg.color = {0.25f, 0.14f, 0.06f, 0.18f};
    statsBg.cornerRadius = 14;
    ui.txtDamage = &plainText(stats, "TxtDamage", {160, 25}, {290, 36}, "", 27, MenuColors::ink);
    ui.txtHp = &plainText(stats, "TxtHp", {160, 65}, {290, 36}, "", 27, MenuColors::ink);
    ui.txtCrit = &plainText(stats, "TxtCrit", {160, 105}, {290, 36}, "", 27, MenuColors::ink);
    ui.txtRate = &plainText(stats, "TxtRate", {160, 145}, {290, 36}, "", 27, MenuColors::ink);

    // Middle: the equipment slots.
    header(panel, {520, 110}, 220, "@equip.title");
    const char* kinds[] = {"item_sword_weapon", "item_sword_armor", "item_sword_crystal"};
    Button* slotButtons[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Slot centres fall at y 196, 318 and 440, which leaves a gap of 6 between frames 116
        // high.
        Vec2 c{520, 196.0f + i * 122.0f};
        UiImage& frame = uiImage(panel, "Slot" + std::to_string(i), c, {116, 116}, "frame_normal");
        BriefingSlot s;
        s.frame = &frame;
        // The icon named in kinds is a placeholder until LoadDataEquipted puts in the equipped
        // item's icon or hides it. The order of kinds has to match the hero's slotItems, since
        // both are read by the same index.
        s.icon = &uiImage(frame.object(), "Icon", {58, 56}, {88, 88}, kinds[i]);
        s.lock = &uiImage(frame.object(), "Lock", {58, 58}, {54, 54}, "lock", {1, 1, 1, 0.55f});
        s.level = &uiText(frame.object(), "Level", {86, 98}, {60, 30}, "+1", 24, MenuColors::cream);
        ui.slotInfo.push_back(s);
        // The frame itself becomes the button, so pressing anywhere on the slot opens the
        // equipment screen.
        slotButtons[i] = &frame.object().addComponent<Button>();
    }
    // Change equipment: [0] the button (weapons), [1..3] the slots, each on its own tab.
    ui.btnChangeEquip.emplace_back(&uiButton(panel, "BtnChangeEquip", {520, 572}, {210, 64}, "button_blue", "@briefing.change", 28));
    for (Button* b : slotButtons) ui.btnChangeEquip.emplace_back(b);
    for (size_t i = 0; i < ui.btnChangeEquip.size(); ++i) {
        Button* b = ui.btnChangeEquip[i].get();
        // Indices 0, 1, 2, 3 give tabs 0, 0, 1, 2: the general button and the first slot share the
        // weapon tab. This relies on the general button having been added to the list before the
        // slots.
        const int tab = i == 0 ? 0 : static_cast<int>(i) - 1;
        // Both captures are copies, because the handler runs long after the loop variables are
        // gone.
        b->onClick.add([b, tab] {
            Extension::AnimateBtn(*b, [tab] {
                // The hub is looked up at the moment of the press, so the briefing can be built
                // before the hub or its equipment screen exists; without them the press does
                // nothing.
                CanvasMenu* hub = CanvasMenu::Ins();
                if (!hub || !hub->equip) return;
                // The tab is set before the screen is activated, so that code run on activation
                // already finds the right one.
                hub->equipTab = tab;
                hub->equip->setActive(true);
            });
        });
    }

    // Right: the mission, its rewards or record, the boosters and Play.
    ui.txtLevel = &uiText(panel, "TxtLevel", {850, 118}, {420, 52}, "", 40, MenuColors::gold);
    header(panel, {850, 185}, 400, "@briefing.rewards");
    Object& coins = uiNode(panel, "RewardCoin", {760, 255}, {180, 80});
    ui.rewardCoinPanel = &coins;
    uiImage(coins, "Icon", {36, 40}, {64, 64}, "coin");
    ui.txtRewardCoin = &uiText(coins, "TxtRewardCoin", {120, 40}, {110, 50}, "0", 34, MenuColors::cream, Align::Left);
    Object& gems = uiNode(panel, "RewardGem", {950, 255}, {180, 80});
    ui.rewardGemPanel = &gems;
    uiImage(gems, "Icon", {36, 40}, {64, 64}, "gem");
    ui.txtRewardGem = &uiText(gems, "TxtRewardGem", {120, 40}, {110, 50}, "0", 34, MenuColors::cream, Align::Left);
    // The record occupies the same row as the coin and gem panels, so the two must not show
    // together. It starts hidden, and onActivated picks the side that fits the mode.
    Object& wave = uiNode(panel, "WavePanel", {850, 255}, {400, 80});
    ui.wavePanel = &wave;
    ui.txtWave = &uiText(wave, "TxtWave", {200, 40}, {380, 60}, "@briefing.noRecord", 40, MenuColors::cream);
    wave.setActive(false);

    header(panel, {850, 335}, 400, "@briefing.boosters");
    for (int i = 0; i < 4; ++i) {
        // The four centres fall at x 700, 800, 900 and 1000, and a corner radius of 44, half of
        // 88, makes each slot a circle.
        UiImage& slot = uiImage(panel, "Booster" + std::to_string(i), {700.0f + i * 100.0f, 410}, {88, 88}, "",
                                {0.25f, 0.14f, 0.06f, 0.25f});
        slot.cornerRadius = 44;
        // The plus sign belongs to the slot and not to the icon, so it stays when SetEmpty hides
        // the icon.
        uiText(slot.object(), "Add", {44, 44}, {60, 60}, "+", 44, {1, 1, 1, 0.7f});  // a press picks boosters
        auto& booster = slot.object().addComponent<MissionSkillUI>();
        booster.imgIcon = &uiImage(slot.object(), "Icon", {44, 44}, {84, 84}, "");
        // This has to be set before SetEmpty is called, which hides the content through go and
        // would otherwise leave the blank icon active.
        booster.go = &booster.imgIcon->object();
        booster.SetEmpty();
        ui.listSkill.push_back(&booster);
    }

    Button& play = uiButton(panel, "BtnPlay", {850, 530}, {300, 104}, "button_green", "@common.play", 50);
    ui.btnPlay = &play;
    UiParticles& glint = uiNode(play.object(), "Glint", {150, 52}, {10, 10}).addComponent<UiParticles>();
    glint.radius = 120.0f;
    glint.rate = 6.0f;
    glint.gravity = {0, -10};
    // Change the hero (the shop's hero tab) and the boosters (its booster tab).
    Button& hero = uiButton(panel, "BtnChangeHero", {200, 572}, {210, 64}, "button_blue", "@briefing.hero", 28);
    ui.btnChangeHero = &hero;
    std::vector<Button*> changes = {&hero};
    for (auto& slot : ui.listSkill) {
        // The button goes on the object that already carries the slot's image and its
        // MissionSkillUI, so the whole circle takes the press.
        Button& b = slot->object().addComponent<Button>();
        ui.btnChangeSkill.emplace_back(&b);
        changes.push_back(&b);
    }
    for (Button* b : changes) {
        // The shop is shared by both kinds of button: tab 0 for the hero button, tab 4 for each
        // booster slot.
        const int tab = b == &hero ? 0 : 4;
        b->onClick.add([b, tab] {
            Extension::AnimateBtn(*b, [tab] {
                CanvasMenu* hub = CanvasMenu::Ins();
                if (!hub || !hub->shopUI) return;
                hub->shopTab = tab;
                hub->shopUI->setActive(true);
            });
        });
    }
    Button& cancel = uiButton(panel, "BtnCancel", {1085, 36}, {76, 76}, "button_red", "X", 40);
    ui.btnCancel = &cancel;

    MissionTargetUI* self = &ui;
    // Capturing play by reference is sound after this function returns, because it refers to the
    // button in the scene and not to a local object. The same holds for cancel below.
    play.onClick.add([self, &play] { Extension::AnimateBtn(play, [self] { self->OnClickPlay(); }); });
    cancel.onClick.add([self, &cancel] { Extension::AnimateBtn(cancel, [self] { self->Close(); }); });
    root.setActive(false);
    return ui;
}

}  // namespace fb
