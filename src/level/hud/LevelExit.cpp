/*
 * Handles the ways out of a level: to the menu, to the next map by way of the menu, or a restart
 * in place. Both exits share one routine that differs in the sound it stops and in the flag it
 * leaves on the map.
 */
#include "level/hud/LevelExit.h"

#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "data/map/MapControl.h"
#include "level/hud/BagRoom.h"
#include "level/spawner/SpawnManager.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

namespace {
// The level's exit overlay, shown while the next scene loads.
struct ExitOverlay;
using OverlaySlot = SceneSlot<Object, SlotRule::newest, ExitOverlay>;

void leave(bool next) {
    if (Object* o = OverlaySlot::get()) o->setActive(true);
    if (SoundManager* s = SoundManager::Ins()) {
        if (next) s->StopClip(TypeClip::win);
        else s->Stop(TypeAudioGroup::fx);
        s->FadeMusic([] {
            // Looks the manager up again instead of keeping the pointer, which may no longer be
            // valid when the fade ends.
            if (SoundManager* m = SoundManager::Ins()) m->PlayMusic(TypeClip::musicMenu, 1.0f);
        }, 1.7f);
    }
    // Set before the scene load is requested, so the flag is in place when the menu starts.
    if (next)
        if (MapControl* map = MapControl::Ins()) map->isNextMap = true;
    if (GameManager* gm = GameManager::Ins()) gm->LoadScene(kSceneMenu);
}
}  // namespace

void setLevelExitOverlay(Object* overlay) { OverlaySlot::set(overlay); }

void showLevelExitOverlay() {
    if (Object* o = OverlaySlot::get()) o->setActive(true);
}

void exitToMenu() { leave(false); }
void exitToNextLevel() { leave(true); }

bool restartLevel() {
    SpawnManager* s = SpawnManager::Ins();
    if (!s) return false;
    // The map's current hero choice wins over the one the spawner holds.
    HeroType hero = MapControl::Ins() ? MapControl::Ins()->heroType : s->heroType;
    s->CleanMap();
    countBagRoom();  // a win before the restart may have filled slots
    s->ReStartMap(hero);
    return true;
}

}  // namespace fb
