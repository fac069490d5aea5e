/*
 * Builds the panel that presents other games and keeps its status line in step with the shared
 * MoregameManager. buildMoregamesUI lays out the tiles, the status text and the close button, then
 * stores them in the component's refs. Opening the panel asks the manager to retry; after that,
 * each update reads the manager's state again and turns it into tile visibility and a message. The
 * panel keeps no copy of that state, so the manager alone decides what is shown.
 */
#include "menu/moregames/MoregamesUI.h"

#include "core/lang/LanguageManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "menu/hub/DialogFrame.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/moregames/MoregameItemUi.h"
#include "services/moregames/MoregameManager.h"

namespace fb {

namespace {
// The layout is derived from this size: the status line sits at y = 560 - 50 = 510, or at 560 *
// 0.5 = 280 after a failure, and the tile holder is 560 - 120 = 440 high.
constexpr Vec2 kPanel = {1000, 560};
}  // namespace

void MoregamesUI::onStart() {
    if (btnClose) {
        Button* b = btnClose.get();
        // Close is handed to AnimateBtn as a callback instead of being called here, so that helper
        // decides when the panel closes.
        b->onClick.add([this, b] {
            if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
            Extension::AnimateBtn(*b, [this] { Close(); });
        });
    }
}

void MoregamesUI::onActivated() {
    PopupBase::onActivated();
    // Retry runs before showStatus so that the message is worked out from the state the retry
    // leaves behind.
    if (MoregameManager* m = MoregameManager::Instance()) m->Retry();
    showStatus();
}

// Nothing here subscribes to the manager, so a change of state while the panel is open is noticed
// only by this polling.
void MoregamesUI::onUpdate() { showStatus(); }

void MoregamesUI::showStatus() {
    MoregameManager* m = MoregameManager::Instance();
    // A missing manager counts as failed, so the panel reports no connection instead of showing
    // the loading text forever.
    const MoregameListState state = m ? m->state() : MoregameListState::failed;
    const bool failed = state == MoregameListState::failed;
    // No connection: the tiles make way for the message; the next opening retries.
    if (tiles && tiles->activeSelf() == failed) tiles->setActive(!failed);
    // Tile visibility is settled before this point, so it stays right even without a status text.
    Text* t = txtStatus.get();
    if (!t) return;
    std::string key = failed ? "moregames.noConnection" : state == MoregameListState::ready ? "" : "moregames.loading";
    // A ready list normally has no message and its text is hidden; a ready list with no games gets
    // one here. The tile holder stays active in that case, since only a failure hides it.
    if (state == MoregameListState::ready && m && m->moregameInfors.Moregames.empty()) key = "moregames.empty";
    const std::string text = key.empty() ? "" : tr(key);
    if (t->text != text) t->text = text;
    t->object().setActive(!key.empty());
    // Alone on the panel, the message sits in its middle; under the tiles, at the bottom.
    if (auto* rt = t->object().getComponent<RectTransform>()) rt->anchoredPosition.y = failed ? kPanel.y * 0.5f : kPanel.y - 50;
}

namespace {

// One tile: a frame, the icon, the drawn placeholder with the game's name, a loading mark.
MoregameItemUi& buildTile(Object& parent, const char* name, Vec2 centre, Vec2 size, bool feature) {
    Button& frame = uiButton(parent, name, centre, size, "panel_steel", "");
    Object& o = frame.object();
    if (feature)
        if (auto* skin = o.getComponent<UiImage>()) skin->color = {1.0f, 0.86f, 0.5f, 1};
    MoregameItemUi& tile = o.addComponent<MoregameItemUi>();
    tile.IsFeature = feature;
    tile.button = &frame;
    // The icon is a square with a 20 unit margin left, right and above. The 300 wide feature tile
    // gives side 260 and centre (150, 150); a 190 wide tile gives side 150 and centre (95, 95).
    const float side = size.x - 40;
    const Vec2 iconCentre{size.x * 0.5f, 20 + side * 0.5f};

    UiImage& holder = uiImage(o, "Placeholder", iconCentre, {side, side}, "", {0.12f, 0.14f, 0.22f, 1});
    holder.cornerRadius = 14;
    // The decorative images ignore raycasts so that a tap on the picture still reaches the frame's
    // button.
    holder.raycastTarget = false;
    tile.placeholder = &holder.object();
    UiImage& ring = uiImage(holder.object(), "Ring", {side * 0.5f, side * 0.5f}, {side - 14, side - 14}, "frame_normal");
    ring.raycastTarget = false;
    Text& pname = uiText(holder.object(), "Name", {side * 0.5f, side * 0.5f}, {side - 40, side * 0.5f}, "", feature ? 34 : 26);
    pname.wrap = true;
    Text& loading = uiText(holder.object(), "Loading", {side * 0.5f, side - 26}, {side - 30, 30}, "@moregames.loadingIcon", 20,
                           MenuColors::gold);
    tile.loadingMark = &loading.object();

    Object& iconObj = uiNode(o, "Icon", iconCentre, {side, side});
    RawImage& icon = iconObj.addComponent<RawImage>();
    icon.raycastTarget = false;
    tile.IconView = &icon;
    // A new tile starts with the placeholder visible and the icon hidden, because the icon has no
    // picture yet.
    iconObj.setActive(false);

    // The caption is centred in the strip between the icon's lower edge and the tile's: for the
    // feature tile (20 + 260 + 370) * 0.5 = 325, with a height of 370 - 260 - 30 = 80.
    Text& caption = uiText(o, "Caption", {size.x * 0.5f, (20 + side + size.y) * 0.5f}, {size.x - 24, size.y - side - 30}, "",
                           feature ? 32 : 24);
    tile.txtName = &caption;
    // The placeholder's name follows the caption.
    tile.txtPlaceholderName = &pname;
    if (feature) uiText(o, "Badge", {size.x * 0.5f, -22}, {size.x - 20, 40}, "@moregames.feature", 28, MenuColors::gold);
    return tile;
}

}  // namespace

MoregamesUI& buildMoregamesUI(Object& parent) {
    DialogFrame f = makeDialogFrame(parent, "MoregamesUI", "@moregames.title", "", "", "", kPanel);
    MoregamesUI& ui = f.root->addComponent<MoregamesUI>();
    ui.content = f.content;
    Object& c = *f.content;
    // The frame's own message is switched off because this panel writes to its separate status
    // text.
    f.message->object().setActive(false);

    Object& tiles = uiNode(c, "Tiles", {kPanel.x * 0.5f, kPanel.y * 0.5f + 20}, {kPanel.x, kPanel.y - 120});
    ui.tiles = &tiles;
    // The feature tile must be pushed first, since items[0] is reserved for it.
    ui.items.push_back(&buildTile(tiles, "Feature", {200, 230}, {300, 370}, true));
    const char* names[] = {"Game1", "Game2", "Game3"};
    // The centres fall at x = 462, 662 and 862; with a width of 190 that leaves 10 units between
    // neighbours.
    for (int i = 0; i < 3; ++i)
        ui.items.push_back(&buildTile(tiles, names[i], {462 + i * 200.0f, 250}, {190, 250}, false));

    Text& status = uiText(c, "TxtStatus", {kPanel.x * 0.5f, kPanel.y - 50}, {kPanel.x - 120, 90}, "", 28, MenuColors::ink);
    status.outline = 0;
    status.wrap = true;
    ui.txtStatus = &status;
    ui.btnClose = &uiButton(c, "BtnClose", {kPanel.x - 30, 30}, {76, 76}, "button_red", "X", 40);
    return ui;
}

}  // namespace fb
