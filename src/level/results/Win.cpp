/*
 * Pays a win as soon as the panel is activated, then spends the next seconds revealing it.
 * onActivated calls payAndSave first, and the routines and tweens afterwards only display coin,
 * gem, countStar and drops_. A slot index means the same item in listItemCollect, drops_, bagIds_
 * and sold_, so these must keep matching sizes and order. The sale of an item and the doubling
 * video change the saved files later, each from its own click. The animations run in real time, so
 * they do not depend on the time scale.
 */
#include "level/results/Win.h"

#include <algorithm>
#include <cmath>

#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/flow/Config.h"
#include "core/flow/GameManager.h"
#include "core/lang/LanguageManager.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"
#include "core/sound/SoundManager.h"
#include "data/hero/DataControl.h"
#include "data/hero/HeroSlots.h"
#include "data/item/Bag.h"
#include "data/map/DataListMap.h"
#include "data/map/MapControl.h"
#include "data/rewards/RewardSlots.h"
#include "data/wallet/DataCoin.h"
#include "data/wallet/Wallet.h"
#include "heroes/player/PlayerControl.h"
#include "level/hud/LevelExit.h"
#include "level/hud/Pause.h"
#include "level/hud/SlowMotion.h"
#include "level/hud/UIGamePlay.h"
#include "level/results/DetailItemWin.h"
#include "level/results/WinRewards.h"
#include "platform/base/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/store/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSkeleton.h"
#include "platform/ui/UiTweens.h"
#include "services/ads/API.h"

namespace fb {

namespace {
void setText(const Ref<Text>& t, std::string s) {
    if (t) t->text = std::move(s);
}
void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
void showButton(const Ref<Button>& b, bool on) {
    if (b) b->object().setActive(on);
}
// Keeps one decimal: a fill of 0.256 reads 25.6%.
std::string percent(float fraction) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", fraction * 100.0f);
    return buf;
}
// Runs `done` exactly when the panel is in place: after the 0.3 s slide, or at once when there is
// no RectTransform to move, so what follows still starts.
void slideIn(Object& panel, float hiddenX, float shownX, std::function<void()> done) {
    auto* rt = panel.getComponent<RectTransform>();
    if (!rt) {
        if (done) done();
        return;
    }
    rt->anchoredPosition.x = hiddenX;
    auto h = panel.world().tweens().floatTo(
        panel, rt, [rt] { return rt->anchoredPosition.x; }, [rt](float x) { rt->anchoredPosition.x = x; }, shownX,
        0.3f);
    h.setRealTime();
    if (done) h.onComplete(std::move(done));
}
}  // namespace

void Win::onStart() {
    auto wire = [](const Ref<Button>& b, std::function<void()> fn) {
        if (b) b->onClick.add(std::move(fn));
    };
    wire(btnHome, [this] { OnClickHome(); });
    wire(btnNext, [this] { OnClickNext(); });
    wire(btnReplay, [this] { OnClickReplay(); });
    wire(btnReward, [this] { OnClickReward(); });
    for (size_t i = 0; i < listItemCollect.size(); ++i) {
        ItemCollectInfo* slot = listItemCollect[i].get();
        if (!slot || !slot->btn) continue;
        // Captures the index and looks the slot up again on the click, so a slot that was filled,
        // emptied or sold since onStart is judged by its present state.
        slot->btn->onClick.add([this, i] {
            ItemCollectInfo* s = listItemCollect[i].get();
            if (!s || s->isNull || !s->itemInfo || !detail) return;
            detail->object().setActive(true);
            detail->SetData(*s->itemInfo, static_cast<int>(i));
        });
    }
}

void Win::onActivated() {
    World& w = world();
    // Cancelled before the time scale and the fixed step are set, so the values written here are
    // the ones that remain.
    if (SlowMotion* sm = slowMotion()) sm->Cancel();
    w.time().setTimeScale(1);
    w.time().setFixedDeltaTime(SlowMotion::kBaseFixedStep);
    for (auto& s : star) show(s, false);

    PlayerControl* hero = PlayerControl::Main();
    // Without a hero this is 0, which still stands for one star.
    countStar = hero ? countStarFromHp(hero->currentHP, hero->hp) : 0;
    MapControl* map = MapControl::Ins();
    // The panel works from these copies; OnClickReplay writes them back into MapControl.
    levelBK = map ? map->level : 0;
    stageBK = map ? map->stage : 0;
    setText(txtLevel, levelLine(levelBK, stageBK));

    for (auto& slot : listItemCollect)
        if (slot) slot->SetEmty();
    show(txtWarning, false);
    // Hidden until the end of DropRoutine, so the player cannot leave through them during the
    // reveal.
    showEndButtons(false);
    showButton(btnReward, false);
    if (hero) {
        setText(txtExp, trf("win.heroLevel", {std::to_string(hero->level)}));
        // A threshold of 0 gives an empty bar instead of a division by zero.
        const float fill = hero->nextExp > 0 ? std::clamp(hero->exp / hero->nextExp, 0.0f, 1.0f) : 0;
        if (sliderExp) sliderExp->fillAmount = fill;
        setText(txtPercent, percent(fill));
    }
    countRandItem = 0;
    // Must come before the layout, the gem text and the routines, because it fills in coin, gem,
    // drops_ and countRandItem.
    payAndSave();
    FitItemRow(static_cast<int>(drops_.size()));

    setText(txtGem, " " + std::to_string(gem));
    setText(txtCoin, " 0");
    if (goLeft)
        slideIn(*goLeft, kHiddenX, kShownX, [this] {
            // Three stars take 0.3 s each, 0.9 s in all, so the 1.2 s delay on the coins lets the
            // last one land first.
            startRoutine("stars", StarRoutine());
            countCoin(0, coin, 1.2f);
        });
    setText(txtMaxHit, " " + std::to_string(UIGamePlay::Ins() ? UIGamePlay::Ins()->totalComboHit() : 0));
    // The doubling video leaves the button disabled, so a later win has to enable it again. This
    // comes before the coin count ends, where countCoin reads the flag.
    if (btnReward) btnReward->interactable = true;
    startRoutine("entrance", EntranceRoutine());
    startRoutine("drops", DropRoutine());
}

// The one step that saves the whole win: the bag, the wallet, the hero and the campaign
// go to disk together or not at all, so a kill never leaves rewards paid for a level
// that is not passed.
void Win::payAndSave() {
    DataControl* dc = DataControl::Ins();
    PlayerControl* hero = PlayerControl::Main();
    DataListMap saved;
    // When the campaign cannot be read, or the level lies outside its lists, `won` stays a default
    // DataLevel. An unreadable campaign is also kept out of the batch.
    const bool haveMap = loadDataMap(saved);
    DataLevel won;
    if (haveMap && stageBK < static_cast<int>(saved.listStage.size()) &&
        levelBK < static_cast<int>(saved.listStage[stageBK].listLevel.size()))
        won = saved.listStage[stageBK].listLevel[levelBK];
    const DataItemDropInfo* entry = dc ? dc->dataItemDrop().Find(stageBK, levelBK) : nullptr;
    WinPay pay = computeWinPay(won, entry, hero ? hero->coinCollect : 0, countStar, dc && dc->GetDoubleCoin());
    coin = pay.coin;
    gem = pay.gem;
    isRewarded = pay.isRewarded;

    drops_ = dc ? rollWinDrops(dc->dataItemDrop(), stageBK, levelBK, dc->dataItem) : std::vector<const ItemInfo*>{};
    // Drops beyond the number of slots are discarded before anything is paid: six drops with five
    // slots leave five. DropRoutine relies on this when it indexes listItemCollect without a
    // check.
    if (drops_.size() > listItemCollect.size()) drops_.resize(listItemCollect.size());
    // Both lists are sized to drops_ before batchBag runs, since it indexes them by drop slot.
    // Resetting them also forgets the previous win's bag entries.
    bagIds_.assign(drops_.size(), 0);
    sold_.assign(drops_.size(), false);
    countRandItem = static_cast<int>(drops_.size());

    SaveBatch batch;
    batchBag(batch);
    DataCoin wallet;
    // A wallet that cannot be read is left out of the batch, so the file is not overwritten with a
    // fresh one.
    if (MyUtils::LoadGameData(SaveFiles::DataCoin, wallet, kSentinelPassword)) {
        wallet.coin = addCapped(wallet.coin, coin);
        wallet.gem = addCapped(wallet.gem, gem);
        batch.add(SaveFiles::DataCoin, wallet);
    }
    if (hero) hero->SaveExp(&batch);
    if (haveMap) {
        // countStar is stars minus one, so 0..2 is passed on as 1..3.
        saved.OpenNextMap(stageBK, levelBK, false, countStar + 1);
        batch.add(SaveFiles::DataMap, saved);
        // The shared campaign gets the same data as the batch, so code that reads MapControl sees
        // this win's result.
        if (MapControl* map = MapControl::Ins()) map->dataMap = saved;
    }
    batch.commit();
}

// Adds the saved bag to `batch` (nothing when it cannot be read) with the held items
// put in, in slot order while there is room, and the sold ones taken back out.
void Win::batchBag(SaveBatch& batch) {
    DataItem2 bag;
    if (!MyUtils::LoadGameData(SaveFiles::DataItem, bag, kSentinelPassword)) return;
    // Measured against this win's drops only, not against the size of the bag: entries already
    // made for this win use up part of it.
    const int room = MapControl::Ins() ? MapControl::Ins()->countSlot : 0;
    // Sold drops leave through the bag's one removal path, so no hero slot keeps their ids.
    std::vector<int> sold;
    for (size_t i = 0; i < drops_.size(); ++i)
        if (bagIds_[i] && sold_[i]) {
            // An entry that is no longer in the bag is not queued for removal. Its id is cleared
            // either way, so the next pass does not handle it again.
            if (bag.FindItem(bagIds_[i])) sold.push_back(bagIds_[i]);
            bagIds_[i] = 0;
        }
    if (DataControl* dc = DataControl::Ins(); dc && !sold.empty()) removeBagEntries(bag, sold, dc->dataHero, batch);
    int added = 0;
    for (size_t i = 0; i < drops_.size(); ++i)
        if (bagIds_[i]) ++added;
    bool any = false;
    // With room for 2 and drops A, B and C, the first pass stores A and B. If A is then sold,
    // `added` falls to 1 and this loop gives the freed place to C.
    for (size_t i = 0; i < drops_.size() && added < room; ++i) {
        // A null drop, one whose draw failed, takes no room and gets no bag id. Items that already
        // have an id are skipped, so repeated calls do not store them twice.
        if (!drops_[i] || sold_[i] || bagIds_[i]) continue;
        const ItemInfo& item = *drops_[i];
        bagIds_[i] = bag.Add(item.id, item.typeItem, item.typeItemDetail).id;
        ++added;
        any = true;
    }
    if (any) Preferences::global().setInt(PrefsKeys::Noti(10), 10);
    batch.add(SaveFiles::DataItem, bag);
}

void Win::onDeactivated() {
    if (GameManager* gm = GameManager::Ins()) gm->gameState = GameState::playing;
    // onActivated starts the routines afresh, so none may carry on from an earlier showing.
    stopAllRoutines();
}

// Shows the count over 0.6 s after `delay`, then decides whether to offer the doubling video. It
// only changes what is displayed; the money has been saved by then.
void Win::countCoin(int64_t from, int64_t to, float delay) {
    if (!txtCoin) return;
    Ref<Text> text = txtCoin;
    auto h = world().tweens().value(object(), static_cast<float>(from), static_cast<float>(to), 0.6f, [text](float v) {
        if (Text* t = text.get()) t->text = " " + std::to_string(std::lround(v));
    });
    h.setRealTime().setDelay(delay).onComplete([this, text, to] {
        // The tween counts in floats, which cannot hold each whole number above 16,777,216, so the
        // last step writes the exact amount from the integer.
        if (Text* t = text.get()) t->text = " " + std::to_string(to);
        // OnClickReward disables the button before it starts its own count, so that second count
        // ends here and makes no new offer.
        if (!btnReward || !btnReward->interactable) return;
        // A first clear always offers the video; a repeated win does so about three times in ten.
        showButton(btnReward, !isRewarded || Random::global().value01() < 0.3f);
    });
}

void Win::showEndButtons(bool on) {
    showButton(btnHome, on);
    showButton(btnNext, on);
    showButton(btnReplay, on);
}

Routine Win::StarRoutine() {
    // Stars begin at four times their size and shrink into place, one after another.
    for (auto& s : star)
        if (s) s->transform().setLocalScale({4, 4});
    for (int i = 0; i < 3; ++i) {
        if (!star[i]) continue;
        // countStar is the index of the last star earned: a value of 1 shows stars 0 and 1 and
        // hides star 2.
        if (i > countStar) {
            star[i]->setActive(false);
            continue;
        }
        star[i]->setActive(true);
        world().tweens().scale(star[i]->transform(), {1, 1}, 0.3f).setEase(Ease::Linear).setRealTime();
        co_await WaitRealSeconds{0.3f};
    }
}

// Hides the ribbon in its first pose, waits 0.3 s, then shows it and plays the entrance.
Routine Win::EntranceRoutine() {
    if (!aniWin || !aniWin->state()) {
        logLine("aniWin hoặc AnimationState NULL");
        co_return;
    }
    prepareRibbon(*aniWin, aniShowWin);
    co_await WaitRealSeconds{0.3f};
    aniWin->object().setActive(true);
    // The object gets one frame after being switched on before its animation state is used. The
    // ribbon is checked again because it may have gone during the waits.
    co_await NextFrame{};
    if (!aniWin || !aniWin->state()) {
        logLine("AnimationState NULL sau khi enable");
        co_return;
    }
    playRibbon(*aniWin, aniShowWin);
}

// Reveals the drops one at a time and brings up the end buttons last. The waits add up to 1.7 s,
// 1.1 s per drop and 1.0 s more: 2.7 s with no drops, 6.0 s with three.
Routine Win::DropRoutine() {
    co_await WaitRealSeconds{1.7f};
    for (size_t i = 0; i < drops_.size(); ++i) {
        co_await WaitRealSeconds{1.0f};
        ItemCollectInfo* slot = listItemCollect[i].get();
        if (slot && slot->eff) slot->eff->play();
        co_await WaitRealSeconds{0.1f};
        // sold_ is read after the waits, so an item sold in the meantime is not put back into its
        // slot.
        if (slot && drops_[i] && !sold_[i]) slot->SetData(*drops_[i], iconSlotItem);
    }
    // The bag warning waits until the drops have been revealed.
    ViewSlotItem();
    co_await WaitRealSeconds{1.0f};
    struct RateLevel {
        int stage, level;
        const char* key;
    };
    for (const RateLevel& r : {RateLevel{0, 10, PrefsKeys::RateMap10}, RateLevel{1, 6, PrefsKeys::RateMap26},
                               RateLevel{1, 9, PrefsKeys::RateMap29}}) {
        Preferences& prefs = Preferences::global();
        if (stageBK != r.stage || levelBK != r.level) continue;
        // A level asks at most once, because its own key is set before the prompt opens. A nonzero
        // Rate value silences all three levels.
        if (prefs.getInt(r.key) != 0 || prefs.getInt(PrefsKeys::Rate) != 0) continue;
        prefs.setInt(r.key, 1);
        if (showRatePrompt) showRatePrompt();
    }
    showEndButtons(true);
}

// Slots are spaced evenly around kRowCentreX: three drops put them at x 330, 450 and 570, two at
// 390 and 510. Slots past `count` continue the same spacing to the right.
void Win::FitItemRow(int count) {
    const bool withItems = count > 0;
    if (itemRow) itemRow->setActive(withItems);
    // The slots in use, centred on the row.
    for (int i = 0; i < static_cast<int>(listItemCollect.size()); ++i)
        if (listItemCollect[size_t(i)])
            if (auto* rt = listItemCollect[size_t(i)]->object().getComponent<RectTransform>())
                rt->anchoredPosition.x = kRowCentreX + (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * kSlotPitch;
    RectTransform* slide = goLeft ? goLeft->getComponent<RectTransform>() : nullptr;
    RectTransform* row = endRow ? endRow->getComponent<RectTransform>() : nullptr;
    if (!slide || !row) return;
    // The original layout is taken once, with a height of 0 meaning not taken yet. The lines below
    // overwrite these values, so reading them on each call would cut an already shortened panel
    // again.
    if (fullHeight_ <= 0) fullHeight_ = slide->sizeDelta.y, endRowY_ = row->anchoredPosition.y, slideY_ = slide->anchoredPosition.y;
    // The panel's top comes down: the end buttons stay where the player's hand is.
    const float cut = withItems ? 0.0f : kItemRowHeight;
    // With nothing dropped the cut is 150. A rectangle placed by its centre then draws in 75 at
    // both ends, and the shift of 75 puts one edge back where it was. The end row moves by the
    // whole 150 to make up for the panel's change.
    slide->sizeDelta.y = fullHeight_ - cut;
    slide->anchoredPosition.y = slideY_ + cut * 0.5f;
    row->anchoredPosition.y = endRowY_ - cut;
    if (Object* frame = goLeft->findChild("Panel"))
        if (auto* rt = frame->getComponent<RectTransform>()) {
            // The frame is a separate child, so it is given the panel's new height and centred at
            // half of it.
            rt->sizeDelta.y = slide->sizeDelta.y;
            rt->anchoredPosition.y = slide->sizeDelta.y * 0.5f;
        }
}

void Win::ViewSlotItem() {
    const int room = MapControl::Ins() ? MapControl::Ins()->countSlot : 0;
    // Held items are compared with the room: three held with room for 2 shows the warning, and
    // selling one hides it again.
    show(txtWarning, room < countRandItem);
}

void Win::SellItem(int i, int64_t price) {
    // A slot without a drop, or one already sold, is ignored, so a second click is not paid twice.
    if (i < 0 || i >= static_cast<int>(drops_.size()) || sold_[i]) return;
    sold_[i] = true;
    if (i < static_cast<int>(listItemCollect.size()) && listItemCollect[i]) listItemCollect[i]->SetEmty();
    --countRandItem;
    // The price and the bag change land together: a kill never pays for an item that stays.
    SaveBatch batch;
    // sold_ is already set, so this pass takes the item out and may store a drop that had found no
    // room.
    batchBag(batch);
    DataCoin wallet;
    // A price of 0 leaves the wallet alone, but the bag change is still saved.
    if (price > 0 && MyUtils::LoadGameData(SaveFiles::DataCoin, wallet, kSentinelPassword)) {
        wallet.coin = addCapped(wallet.coin, price);
        batch.add(SaveFiles::DataCoin, wallet);
    }
    if (!batch.empty()) batch.commit();
    ViewSlotItem();
}

// Moves the bar to the new ratio in 0.6 s. If it ends full, it drops to empty, climbs to the
// hero's current ratio and plays the level-up text.
void Win::UpdateExp(float exp, float nextExp) {
    if (!sliderExp) return;
    Ref<UiImage> bar = sliderExp;
    Ref<Text> pct = txtPercent;
    // Experience past the threshold fills the bar; the level-up below starts it again.
    const float target = nextExp > 0 ? std::clamp(exp / nextExp, 0.0f, 1.0f) : 0;
    Tweens& tw = world().tweens();
    // The bar is the tween's target, so this stops an earlier fill that would otherwise write
    // fillAmount alongside the new one.
    tw.kill(bar.get());
    auto h = tw.floatTo(
        object(), bar.get(), [bar] { return bar ? bar->fillAmount : 0.0f; },
        [bar, pct](float v) {
            if (UiImage* b = bar.get()) b->fillAmount = v;
            if (Text* t = pct.get()) t->text = percent(v);
        },
        target, 0.6f);
    h.setRealTime().onComplete([this, bar] {
        UiImage* b = bar.get();
        // Only a full bar counts as a level-up; anything less ends here.
        if (!b || b->fillAmount < 1.0f) return;
        b->fillAmount = 0;
        PlayerControl* hero = PlayerControl::Main();
        // Read from the hero at this moment, not from the arguments. UpdateExp(130, 100) fills the
        // bar to 1, and if the hero now holds 30 of 150 it climbs again from 0 to 20.0%.
        float next = hero && hero->nextExp > 0 ? hero->exp / hero->nextExp : 0;
        Ref<Text> text = txtPercent;
        world().tweens().floatTo(
            object(), b, [b] { return b->fillAmount; },
            [b, text](float v) {
                b->fillAmount = v;
                if (Text* t = text.get()) t->text = percent(v);
            },
            std::clamp(next, 0.0f, 1.0f), 0.3f).setRealTime();
        if (hero) setText(txtExp, trf("win.heroLevel", {std::to_string(hero->level)}));
        if (!txtLevelUp) return;
        Object& up = txtLevelUp->object();
        up.setActive(true);
        // The fade below ends at alpha 0, so the colour has to be put back for the next level-up.
        txtLevelUp->color = Config::colorNormal;
        if (auto* rt = up.getComponent<RectTransform>()) {
            rt->anchoredPosition.y = 132;
            world().tweens().floatTo(up, rt, [rt] { return rt->anchoredPosition.y; },
                                     [rt](float y) { rt->anchoredPosition.y = y; }, 200, 1.0f).setRealTime();
        }
        // The fade ends 1.6 s later, so the label is held through a Ref and checked before it is
        // hidden.
        Ref<Object> handle(&up);
        fadeTo(*txtLevelUp, 0, 1.0f).setDelay(0.6f).setRealTime().onComplete([handle] {
            if (Object* o = handle.get()) o->setActive(false);
        });
    });
}

void Win::OnClickReward() {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    API* api = API::Instance();
    if (!api) return;
    api->ShowReward(Ref<Component>(this), [this](bool ok) {
        // A video that was not completed pays nothing and leaves the button usable.
        if (!ok) return;
        EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::ViewAdsX2);
        if (btnReward) btnReward->interactable = false;
        // The win itself is already in the wallet, so only the same amount again is added. With
        // coin at 500, another 500 is paid and the text counts from 500 to 1000. The fields are
        // doubled last because the lines before need the single amounts.
        addToWallet(coin, gem);
        countCoin(coin, 2 * coin, 0);
        setText(txtGem, " " + std::to_string(2 * gem));
        coin *= 2;
        gem *= 2;
    });
}

void Win::OnClickHome() { exitToMenu(); }
void Win::OnClickNext() { exitToNextLevel(); }

void Win::OnClickReplay() {
    if (SoundManager* s = SoundManager::Ins()) s->Stop(TypeAudioGroup::fx);
    if (MapControl* map = MapControl::Ins()) {
        // Written back before restartLevel, so the shared stage and level are those of this win
        // even if they changed while the panel was open.
        map->stage = stageBK;
        map->level = levelBK;
    }
    // Hiding the panel first lets onDeactivated set the game state to playing and stop the reveal
    // before the level restarts.
    object().setActive(false);
    restartLevel();
    if (SoundManager* s = SoundManager::Ins()) s->PlayMusic(TypeClip::musicGamePlay, 0.6f);
}

}  // namespace fb
