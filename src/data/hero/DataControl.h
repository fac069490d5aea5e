// The process-wide data hub: the hero roster, the item catalogue with its upgrade
// tables, the experience curve and the drop table, and the values derived from them.
// The tables are read from the resource store when the component is created.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/hero/GameTables.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class DataControl : public Component {
public:
    static DataControl* Ins() { return Slot::get(); }

    std::vector<float> listNextExp;
    ItemInfoUpgrade dataItemUpgrade;
    DataItem dataItem;
    HeroesData dataHero;
    // Tables that could not be read ("<path>: <reason>"); those tables are empty.
    std::vector<std::string> loadErrors;

    // Takes the slot (or destroys this duplicate), loads the tables and every
    // hero's progress.
    void onCreated() override;
    // Replaces the tables (tests and tools).
    void setTables(GameTables tables);

    // The drop table.
    const DataItemDrop& dataItemDrop() const { return dataItemDrop_; }

    float GetNextExp(int level) const;
    void SetDoubleCoin();
    void SetDoubleExp();
    bool GetDoubleCoin() const;
    bool GetDoubleExp() const;
    int64_t GetSellItem(int id, TypeItemDetail rarity, int level) const;
    int GetDamageUpgrade(TypeItem typeItem, const ItemInfo& item, int level) const;
    int GetHpUpgrade(TypeItem typeItem, const ItemInfo& item, int level) const;
    int GetHitUpgrade(TypeItem typeItem, const ItemInfo& item, int level) const;
    int GetRateUpgrade(TypeItem typeItem, const ItemInfo& item, int level) const;

    // The first roster entry of that type; null when absent.
    HeroInfo* FindHero(HeroType t);
    HeroInfo* LoadDataHero(HeroType t) { return FindHero(t); }
    // That entry when its progress says unlocked; null otherwise.
    HeroInfo* FindHeroUnlock(HeroType t);
    bool GetHeroUnlock(HeroType t);
    std::vector<HeroInfo*> FindAllHeroUnlock();
    // The number of hero types 0..5 with an unlocked entry.
    int CountHeroUnlock();
    // Loads every hero's progress file into its heroInfo2.
    void LoadAllHeroProgress();

    // Adds `amount` to the wallet (data/wallet/Wallet.h: a spend larger than the balance
    // is refused, false and nothing saved; additions saturate). isPlayAudio has no effect.
    bool SaveDataCoin(int64_t amount, bool isPlayAudio = false);
    bool SaveDataGem(int64_t amount, bool isPlayAudio = false);
    // The coin balance when `coin`, else the gem balance.
    int64_t GetDataCoin(bool coin) const;

    // Continues the experience curve's last growth factor (authoring).
    void UpdateDataExp();

private:
    using Slot = SceneSlot<DataControl, SlotRule::process>;
    DataItemDrop dataItemDrop_;
};

}  // namespace fb
