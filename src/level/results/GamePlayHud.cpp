/*
 * Builds the gameplay screen layer in code: each build function makes one panel's nodes and stores
 * Refs to them in the component that runs it. popup supplies the shared frame of the larger
 * panels, and buildGamePlayHud puts everything on one canvas, then registers the panels with
 * PopupControl. The bridges made at the end find the panels there. Positions are centres measured
 * from the parent's top left corner, with y growing downwards.
 */
#include "level/results/GamePlayHud.h"

#include "core/util/MenuWidgets.h"
#include "data/rewards/RewardSlots.h"
#include "level/hud/BagRoom.h"
#include "level/hud/Intro.h"
#include "level/results/AskRateUI.h"
#include "level/hud/LevelExit.h"
#include "level/hud/Pause.h"
#include "level/hud/PopupControl.h"
#include "level/hud/SlowMotion.h"
#include "level/hud/UIGamePlay.h"
#include "level/hud/UIMoreLive.h"
#include "level/results/DetailItemWin.h"
#include "level/results/Gameover.h"
#include "level/results/HudBridges.h"
#include "level/results/Win.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSkeleton.h"

namespace fb {

namespace {

// Divides the wanted ribbon width to get the skeleton's scale.
constexpr float kRibbonSkeletonWidth = 630;  // the ribbon skeletons' width, tails included

// Lets a builder's result go straight into a Ref field, with the type deduced.
template <class T>
Ref<T> ref(T& t) {
    return Ref<T>(&t);
}

// A hidden full-screen popup with a dimmed backdrop and its sliding steel panel. With a
// `ribbonSkeleton`, the title ribbon is that animated skeleton (the title text inside it)
// instead of the still picture.
Object& popup(Object& canvas, const char* name, Vec2 panelSize, const char* title, Object*& goLeft,
              const char* ribbonSkeleton = nullptr, UiSkeleton** ribbon = nullptr) {
    Object& root = uiFill(canvas, name);
    uiImage(root, "Dim", {640, 360}, {1280, 720}, "", MenuColors::dim);
    Object& slide = uiNode(root, "goLeft", {640, 360}, panelSize);
    // The panel picture has the size of its node, so half that size centres it.
    uiImage(slide, "Panel", {panelSize.x / 2, panelSize.y / 2}, panelSize, "panel_steel");
    const Vec2 ribbonSize{panelSize.x * 0.7f, 90};
    Object* titleParent = &slide;
    // This position is in the space of titleParent. On the panel the middle is half the panel's
    // width; once the skeleton's node becomes the parent, the position is replaced by one measured
    // inside the ribbon.
    Vec2 titleAt{panelSize.x / 2, 6};
    if (ribbonSkeleton) {
        Object& o = uiNode(slide, "aniWin", {panelSize.x / 2, 10}, ribbonSize);
        auto& skel = o.addComponent<UiSkeleton>();
        skel.load(std::string("skeletons/") + ribbonSkeleton);
        // Scales the skeleton to the ribbon's width, which is 70 % of the panel's. The 900 wide
        // win panel gives 630 / 630 = 1, the 760 wide game-over panel 532 / 630, about 0.84.
        skel.pixelsPerUnit = ribbonSize.x / kRibbonSkeletonWidth;
        skel.raycastTarget = false;
        // Written only when a skeleton was made, so a caller that passes no skeleton name must not
        // rely on it.
        if (ribbon) *ribbon = &skel;
        titleParent = &o;
        titleAt = {ribbonSize.x / 2, ribbonSize.y / 2 - 4};
    } else {
        uiImage(slide, "Ribbon", {panelSize.x / 2, 10}, ribbonSize, "ribbon_title");
    }
    uiText(*titleParent, "Title", titleAt, {panelSize.x * 0.6f, 60}, title, 40, MenuColors::gold);
    // The caller gets the sliding node apart from the root, so moving it leaves the dimmed
    // backdrop in place.
    goLeft = &slide;
    // Hidden before the caller adds its component. Gameover, for one, pauses the game and pays
    // gold on activation, which must wait until the panel is really opened.
    root.setActive(false);
    return root;
}

void buildHud(Object& canvas) {
    Object& hud = uiFill(canvas, "UIGamePlay");
    auto& ui = hud.addComponent<UIGamePlay>();
    ui.imgHero = ref(uiImage(hud, "imgHero", {70, 70}, {96, 96}, "portrait_frame"));
    ui.txtHero = ref(uiText(hud, "txtHero", {250, 48}, {240, 40}, "", 28, MenuColors::cream, Align::Left));
    uiImage(hud, "HpBack", {290, 86}, {320, 26}, "", {0, 0, 0, 0.6f});
    // Smaller than its backing by 8 in each direction, which leaves a dark border of 4 around the
    // bar.
    UiImage& hp = uiImage(hud, "imgHp", {290, 86}, {312, 18}, "", {0.85f, 0.15f, 0.15f, 1});
    hp.fill = FillMethod::Horizontal;  // the bar shrinks towards the portrait
    ui.imgHp = ref(hp);
    // A node without size, so the x of comboHit counts from the point 640, 220. The counter starts
    // at its hidden x.
    Object& comboRoot = uiNode(hud, "ComboRoot", {640, 220}, {0, 0});
    Object& combo = uiNode(comboRoot, "comboHit", {UIGamePlay::kComboHiddenX, 0}, {200, 90});
    ui.comboHit = ref(combo);
    ui.txtComboHit = ref(uiText(combo, "txtComboHit", {100, 30}, {200, 60}, "0", 52, MenuColors::gold));
    uiText(combo, "Hits", {100, 76}, {200, 30}, "@hud.hits", 24);
    ui.imgX2Coin = ref(uiImage(hud, "imgX2Coin", {480, 86}, {56, 56}, "coin").object());
    ui.imgX2Exp = ref(uiImage(hud, "imgX2Exp", {540, 86}, {56, 56}, "gem").object());
}

Pause& buildPause(Object& canvas) {
    Object* slide = nullptr;
    Object& root = popup(canvas, "Pause", {620, 460}, "@pause.title", slide);
    auto& p = root.addComponent<Pause>();
    p.goLeft = ref(*slide);
    // The level line covers y 85 to 135 and overlaps both record lines (78 to 122 and 128 to 172),
    // so it should not be shown together with them.
    p.txtLevel = ref(uiText(*slide, "txtLevel", {310, 110}, {520, 50}, "", 34));
    p.txtRecord = ref(uiText(*slide, "txtRecord", {310, 100}, {520, 44}, "", 30));
    p.txtHighRecord = ref(uiText(*slide, "txtHighRecord", {310, 150}, {520, 44}, "", 30));
    p.btnResume = ref(uiButton(*slide, "btnResume", {310, 215}, {300, 80}, "button_green", "@pause.resume"));
    p.btnRestart = ref(uiButton(*slide, "btnRestart", {310, 300}, {300, 80}, "button_orange", "@pause.restart"));
    p.btnQuit = ref(uiButton(*slide, "btnQuit", {310, 385}, {300, 80}, "button_red", "@common.quit"));
    // The picture comes from the component's own iconSound list, so the component has to exist
    // before these buttons. Both start with the first entry.
    p.btnMusic = ref(uiButton(*slide, "btnMusic", {75, 235}, {84, 84}, p.iconSound[0], ""));
    uiText(*slide, "lblMusic", {75, 293}, {120, 28}, "@common.music", 18, MenuColors::cream);
    p.btnSound = ref(uiButton(*slide, "btnSound", {545, 235}, {84, 84}, p.iconSound[0], ""));
    uiText(*slide, "lblSound", {545, 293}, {120, 28}, "@common.sound", 18, MenuColors::cream);
    Button& controls = uiButton(*slide, "btnControls", {545, 362}, {110, 60}, "button_blue", "@pause.controlsAuto", 22);
    p.btnControls = ref(controls);
    // Keeps the label inside the button so the caption can change with the control mode. The
    // dereference relies on uiButton having made a label for the given text.
    p.txtControls = ref(*buttonLabel(controls));
    uiText(*slide, "lblControls", {545, 410}, {130, 28}, "@pause.controls", 18, MenuColors::cream);
    return p;
}

UIMoreLive& buildRevive(Object& canvas) {
    // popup has to return its sliding node somewhere; here it only serves as the parent of the
    // text and buttons and is not handed to UIMoreLive.
    Object* slide = nullptr;
    Object& root = popup(canvas, "MoreLive", {560, 360}, "@revive.title", slide);
    auto& m = root.addComponent<UIMoreLive>();
    uiText(*slide, "Offer", {280, 130}, {480, 80}, "@revive.offer", 30);
    m.btnYes = ref(uiButton(*slide, "btnYes", {160, 270}, {220, 80}, "button_green", "@common.yes"));
    m.btnNo = ref(uiButton(*slide, "btnNo", {400, 270}, {220, 80}, "button_red", "@common.no"));
    return m;
}

DetailItemWin& buildDetail(Object& canvas) {
    Object* slide = nullptr;
    Object& root = popup(canvas, "DetailItemWin", {560, 480}, "@detail.title", slide);
    auto& d = root.addComponent<DetailItemWin>();
    d.imgSlot = ref(uiImage(*slide, "imgSlot", {280, 120}, {110, 110}, "frame_normal"));
    // Made after the frame at the same centre and 20 smaller, so the frame shows as a rim of 10
    // around the icon.
    d.imgIcon = ref(uiImage(*slide, "imgIcon", {280, 120}, {90, 90}, ""));
    // Names and fields are paired by index, so both lists must keep the same order and length, and
    // the loop's 5 must match them.
    const char* rows[] = {"txtName", "txtDamage", "txtHp", "txtHit", "txtRate"};
    Ref<Text>* fields[] = {&d.txtName, &d.txtDamage, &d.txtHp, &d.txtHit, &d.txtRate};
    // The rows are 34 high and 36 apart: their centres run from y 200 for the name to 344 for the
    // critical rate, above the buttons at 430.
    for (int i = 0; i < 5; ++i)
        *fields[i] = ref(uiText(*slide, rows[i], {280, 200.0f + i * 36}, {480, 34}, "", 24, MenuColors::cream, Align::Left));
    d.txtCoin = ref(uiText(*slide, "txtCoin", {160, 430}, {160, 40}, "", 28, MenuColors::gold));
    d.btnSell = ref(uiButton(*slide, "btnSell", {300, 430}, {160, 64}, "button_green", "@common.sell", 26));
    d.btnClose = ref(uiButton(*slide, "btnClose", {470, 430}, {120, 64}, "button_red", "X", 26));
    return d;
}

Win& buildWin(Object& canvas) {
    Object* slide = nullptr;
    UiSkeleton* ribbon = nullptr;
    Object& root = popup(canvas, "Win", {900, 600}, "@win.title", slide, "ribbon_victory", &ribbon);
    auto& w = root.addComponent<Win>();
    // popup filled this pointer because a skeleton name was passed; without one it would still be
    // null here.
    w.aniWin = ref(*ribbon);
    w.goLeft = ref(*slide);
    w.txtLevel = ref(uiText(*slide, "txtLevel", {450, 80}, {600, 44}, "", 30));
    // Three star slots centred under the title; the earned stars pop in over them.
    for (int i = 0; i < 3; ++i) {
        // i - 1 runs through -1, 0 and 1, so the stars stand at x 330, 450 and 570, around the
        // panel's middle.
        const Vec2 at{450.0f + (i - 1) * 120, 160};
        uiImage(*slide, "starSlot" + std::to_string(i), at, {92, 92}, "star_empty").raycastTarget = false;
        w.star[i] = ref(uiImage(*slide, "star" + std::to_string(i), at, {100, 100}, "star_filled").object());
    }
    w.txtExp = ref(uiText(*slide, "txtExp", {200, 240}, {240, 36}, "", 26, MenuColors::cream, Align::Left));
    uiImage(*slide, "ExpBack", {560, 240}, {400, 22}, "", {0, 0, 0, 0.6f});
    // 8 smaller than its backing both ways, like the health bar.
    UiImage& expBar = uiImage(*slide, "sliderExp", {560, 240}, {392, 14}, "", {0.3f, 0.8f, 1, 1});
    expBar.fill = FillMethod::Horizontal;
    w.sliderExp = ref(expBar);
    w.txtPercent = ref(uiText(*slide, "txtPercent", {800, 240}, {110, 36}, "", 22));
    w.txtLevelUp = ref(uiText(*slide, "txtLevelUp", {450, 132}, {300, 40}, "@win.levelUp", 34, MenuColors::gold));
    // Starts hidden, so the line does not show on a win without a new level.
    w.txtLevelUp->object().setActive(false);
    uiText(*slide, "MaxHitLabel", {160, 290}, {200, 36}, "@win.maxHit", 24, MenuColors::cream, Align::Left);
    w.txtMaxHit = ref(uiText(*slide, "txtMaxHit", {300, 290}, {120, 36}, "", 26));
    uiImage(*slide, "CoinIcon", {500, 290}, {40, 40}, "coin");
    w.txtCoin = ref(uiText(*slide, "txtCoin", {590, 290}, {140, 36}, "", 26, MenuColors::gold, Align::Left));
    uiImage(*slide, "GemIcon", {700, 290}, {40, 40}, "gem");
    w.txtGem = ref(uiText(*slide, "txtGem", {780, 290}, {120, 36}, "", 26, MenuColors::gold, Align::Left));
    // The drops' row and the end buttons sit on full-panel nodes, so Win can drop the one
    // and lift the other when nothing dropped.
    Object& items = uiNode(*slide, "itemRow", {450, 300}, {900, 600});
    w.itemRow = ref(items);
    // As large as the panel and centred on it, so positions inside both nodes equal positions on
    // the panel, and shifting a node moves all its children together.
    Object& end = uiNode(*slide, "endRow", {450, 300}, {900, 600});
    w.endRow = ref(end);
    for (int i = 0; i < 5; ++i) {
        // Five slots 120 apart, at x 210, 330, 450, 570 and 690. Each is 100 wide, which leaves
        // gaps of 20 and centres the row on the panel.
        Object& slotObj = uiNode(items, "slot" + std::to_string(i), {210.0f + i * 120, 380}, {100, 100});
        auto& slot = slotObj.addComponent<ItemCollectInfo>();
        slot.imgType = ref(uiImage(slotObj, "imgType", {50, 50}, {100, 100}, "frame_normal"));
        slot.imgIcon = ref(uiImage(slotObj, "imgIcon", {50, 50}, {80, 80}, ""));
        // The button sits on the slot's own node, next to ItemCollectInfo, rather than on a child.
        slot.btn = ref(slotObj.addComponent<Button>());
        // Comes after the Refs are set; earlier the slot would have no images or button to work
        // on.
        slot.SetEmty();
        // Pushed in order, so an entry's position in the list is its slot index.
        w.listItemCollect.push_back(ref(slot));
    }
    // A child of the item row, so it disappears with the row.
    w.txtWarning = ref(uiText(items, "txtWarning", {450, 450}, {700, 34}, "@win.bagFull", 24, {1, 0.4f, 0.3f, 1}).object());
    w.btnHome = ref(uiButton(end, "btnHome", {220, 530}, {200, 76}, "button_blue", "@win.home"));
    w.btnReplay = ref(uiButton(end, "btnReplay", {450, 530}, {200, 76}, "button_orange", "@common.replay"));
    w.btnNext = ref(uiButton(end, "btnNext", {680, 530}, {200, 76}, "button_green", "@win.next"));
    // Placed on the panel itself, not on endRow, so it stays beside the stars when the end buttons
    // are lifted.
    w.btnReward = ref(uiButton(*slide, "btnReward", {760, 160}, {180, 70}, "button_orange", "@win.doubleVideo", 24));
    return w;
}

Gameover& buildGameover(Object& canvas) {
    Object* slide = nullptr;
    UiSkeleton* ribbon = nullptr;
    Object& root = popup(canvas, "Gameover", {760, 520}, "@defeat.title", slide, "ribbon_defeat", &ribbon);
    auto& g = root.addComponent<Gameover>();
    g.aniWin = ref(*ribbon);
    g.goLeft = ref(*slide);
    // Shares its space with the two record lines below. Gameover::onActivated shows either the
    // level or the records, depending on the mode.
    g.txtLevel = ref(uiText(*slide, "txtLevel", {380, 90}, {600, 44}, "", 30));
    g.txtRecord = ref(uiText(*slide, "txtRecord", {380, 80}, {600, 40}, "", 28));
    g.txtHighRecord = ref(uiText(*slide, "txtHighRecord", {380, 124}, {600, 40}, "", 28));
    // Who won: portrait, name and strength, shown only when the killer is known.
    // Below the survival records (which end at y 144), with room for its heading.
    Object& killer = uiNode(*slide, "killerInfo", {380, 272}, {760, 200});
    g.killerInfo = ref(killer);
    // The node is 200 high around y 272, so its top lies at 172. This heading, centred on that
    // edge, covers 157 to 187 on the panel and stays clear of the records.
    uiText(killer, "txtDefeatedBy", {380, 0}, {400, 30}, "@defeat.defeatedBy", 22, MenuColors::gold);
    g.icon = ref(uiImage(killer, "icon", {190, 90}, {120, 120}, ""));
    g.txtNameEnemy = ref(uiText(killer, "txtNameEnemy", {470, 50}, {400, 40}, "", 30, MenuColors::cream, Align::Left));
    uiText(killer, "lblHp", {330, 94}, {120, 36}, "@common.hp", 22, MenuColors::gold, Align::Left);
    g.txtHp = ref(uiText(killer, "txtHp", {520, 94}, {200, 36}, "", 24, MenuColors::cream, Align::Left));
    uiText(killer, "lblDamage", {330, 132}, {120, 36}, "@common.damage", 22, MenuColors::gold, Align::Left);
    g.txtDamage = ref(uiText(killer, "txtDamage", {520, 132}, {200, 36}, "", 24, MenuColors::cream, Align::Left));
    // The portrait above ends at y 172 + 90 + 60 = 322 and the coin begins at 338, so the gold row
    // fits below the killer's block.
    uiImage(*slide, "CoinIcon", {320, 360}, {44, 44}, "coin");
    g.txtGold = ref(uiText(*slide, "txtGold", {420, 360}, {160, 40}, "", 30, MenuColors::gold, Align::Left));
    g.btnReplay = ref(uiButton(*slide, "btnReplay", {250, 450}, {220, 76}, "button_green", "@common.replay"));
    g.btnQuit = ref(uiButton(*slide, "btnQuit", {510, 450}, {220, 76}, "button_red", "@common.quit"));
    return g;
}

}  // namespace

void buildGamePlayHud(World& world, Object& canvasGamePlay) {
    countBagRoom();  // the room the win panel fills, however the level was entered
    world.createObject("SlowMotion").addComponent<SlowMotion>();
    // GamePlayHeroHud::ShowLoading later shows this overlay through showLevelExitOverlay.
    setLevelExitOverlay(canvasGamePlay.findChild("Loading"));

    Object& canvas = world.createObject("CanvasHud");
    canvas.addComponent<Canvas>().sortingOrder = 5;
    canvas.addComponent<RectTransform>();
    // The HUD and the pause button are made before the popups, so the dimmed backdrops lie over
    // them.
    buildHud(canvas);
    Button& pauseButton = uiButton(canvas, "btnPause", {1220, 60}, {80, 80}, "button_blue", "II", 34);

    // The bridges look up panels through these Refs. One left unset would make OpenGameOver or
    // ShowWin do nothing, without an error.
    auto& popups = canvas.addComponent<PopupControl>();
    popups.btnPause = ref(pauseButton);
    popups.pause = ref(buildPause(canvas).object());
    popups.goMoreLive = ref(buildRevive(canvas).object());
    Win& win = buildWin(canvas);
    DetailItemWin& detail = buildDetail(canvas);
    // Linked both ways once both exist: Sell in the detail panel reports to the win panel, which
    // in turn needs the detail panel to show an item.
    win.detail = ref(detail);
    detail.win = ref(win);
    popups.win = ref(win.object());
    popups.gameover = ref(buildGameover(canvas).object());
    // The returned panel is not needed here, since Win reaches it through showRatePrompt.
    buildAskRate(canvas);
    buildIntro(canvas);

    Object& bridges = world.createObject("HudBridges");
    bridges.addComponent<GamePlayHeroHud>();
    auto& levelHud = bridges.addComponent<GamePlayLevelHud>();
    // Taken from the canvas itself and not through LevelHud::Ins(), so the bridge cannot end up
    // forwarding to itself. If the canvas has no LevelHud, the forwarded calls are skipped.
    levelHud.canvas = Ref<LevelHud>(canvasGamePlay.getComponent<LevelHud>());
}

}  // namespace fb
