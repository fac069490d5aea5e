// Every preferences key the game uses, letter for letter, with the defaults that
// differ from 0 / empty. A key composed of parts has a function building it.
#pragma once
#include <string>
#include <string_view>

namespace fb::PrefsKeys {

namespace detail {
inline std::string join(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string key;
    key.reserve(a.size() + b.size() + c.size());
    key.append(a).append(b).append(c);
    return key;
}
inline std::string join(std::string_view a, int n, std::string_view c = {}) { return join(a, std::to_string(n), c); }
}  // namespace detail

// ---- Flow, tutorial and language ----
inline constexpr const char* IntroStart = "IntroStart";    // int: tutorial progress 0..3
inline constexpr const char* IntroUpgradeUsed = "IntroUpgradeUsed";  // int: 1 once the tutorial's free upgrade was taken
inline constexpr const char* indexTextTip = "indexTextTip";  // int: loading tip shown
inline constexpr const char* DateEnergy = "DateEnergy";    // timestamp: written at exit
inline constexpr const char* IsSelectedLanguage = "IsSelectedLanguage";  // int: 1 once chosen
inline constexpr const char* SelectedLanguage = "SelectedLanguage";      // int: LanguageType
// Int: 1 keeps the level's on-screen controls shown while a keyboard or pad plays.
inline constexpr const char* ControlsAlwaysOn = "ControlsAlwaysOn";

// ---- Daily events ----
inline constexpr const char* TagStarterPack = "starterpack";
inline constexpr const char* TagDailyQuest = "dailyquest";
inline constexpr const char* TagFreeReward = "freereward";
// Short date: the day the tagged daily event last ran.
inline std::string CurrentDayData(std::string_view tag) { return detail::join("CurrentDayData", tag); }

// ---- Campaign, heroes and boosters ----
inline constexpr const char* UpdateDataMap = "UpdateDataMap";  // int: 1 once the shipped map was merged
inline constexpr const char* DataHeroEquip = "DataHeroEquip";  // int: HeroType chosen for play
inline constexpr int kDefaultDataHeroEquip = 1;
inline constexpr const char* BuyDoubleCoin = "BuyDoubleCoin";  // int: 1 once owned
inline constexpr const char* BuyDoubleExp = "BuyDoubleExp";    // int: 1 once owned
// Int: upgrade level of a hero's skill; `heroName` is the HeroType name ("Player2").
inline std::string Skill(std::string_view heroName, int skillNumber) {
    return detail::join("Skill", heroName, std::to_string(skillNumber));
}
// Int: booster ticked for the next level (2 ticked, 1 unticked, 0 never set); ids 0..5.
inline std::string SkillUse(int boosterId) { return detail::join("Skill", boosterId, "use"); }
// Int: boosters of that kind owned.
inline std::string CountBuyBosster(int boosterId) { return detail::join("CountBuyBosster", boosterId); }
// Int: 1 once the booster's first free video purchase was used.
inline std::string PlayBuySkill(int boosterId) { return detail::join("PlayBuySkill", boosterId); }
// Int: 1 once that level's briefing was opened.
inline std::string StageLevel(int stage, int level) {
    return detail::join("Stage", stage, detail::join("level", level));
}

// ---- Survival ----
inline constexpr const char* LastWave = "LastWave";    // int: wave reached in the last run
inline constexpr const char* HightWave = "HightWave";  // int: best wave reached
inline constexpr int kDefaultLastWave = 1;
inline constexpr int kDefaultHightWave = 1;

// ---- Notification marks ----
// Int per group (10 equipment, 20 daily gift, 30 achievement, 40 daily quest):
// the group number means shown, the group number + 1 hidden.
inline std::string Noti(int group) { return detail::join("noti", group); }
inline constexpr int kDefaultNoti10 = 11;
inline constexpr int kDefaultNoti30 = 31;

// ---- Rating ----
inline constexpr const char* Rate = "Rate";            // int: 1 once the player agreed to rate
inline constexpr const char* CountRate = "CountRate";  // int: 0 when the player declined
inline constexpr const char* RateMap10 = "RateMap10";  // int: 1 once prompted after that level
inline constexpr const char* RateMap26 = "RateMap26";
inline constexpr const char* RateMap29 = "RateMap29";

// ---- First visits and offers ----
inline constexpr const char* PlayFirstTime = "PlayFirstTime";  // int: 1 once the starter pack was offered
inline constexpr const char* PlayFirstLose = "PlayFirstLose";  // int: 1 after the first loss, 2 once offered
inline constexpr const char* DATASTARTERPACK = "DATASTARTERPACK";  // int: 1 once obtained
inline constexpr const char* BuyChristmas = "BuyChristmas";        // int: 1 once obtained
inline constexpr const char* BuyInvestment = "BuyInvestment";      // int: 1 while owned
inline constexpr const char* InvestmentDay = "InvestmentDay";      // int: payout days counted
inline constexpr const char* investment = "investment";            // timestamp: last payout
// Int: 1 once that pack was obtained.
inline std::string PackBuy(std::string_view packName) { return detail::join(packName, "buy"); }
inline constexpr const char* IsRemoveAds = "IsRemoveAds";  // int: 1 once ads were removed
// Int: 1 while the store's own record says the player owns that one-time product.
inline std::string StoreReceipt(std::string_view productId) { return detail::join("StoreReceipt", productId); }

// ---- Bag ----
// Int: unlocked bag slots in that tab (0, 1, 2).
inline std::string DataSlot(int tab) { return detail::join("DataSlot", tab); }
inline constexpr int kDefaultDataSlot = 15;

// ---- Gift codes ----
// Int: 1 once that code was redeemed.
inline std::string GetGiftCode(std::string_view code) { return detail::join("GetGiftCode", code); }

// ---- Daily gift ----
// Int: 0 locked, 1 claimable, 2 claimed.
inline std::string DataDayGiftClame(int day) { return detail::join("DataDayGiftClame", day); }
inline constexpr const char* DataDayGiftClameall = "DataDayGiftClameall";  // int: 1 while a gift waits
inline constexpr int kInitialDataDayGiftClameall = -1;  // where first initialised; else 0
inline constexpr const char* DataDateGift = "DataDateGift";  // int: the current gift day
inline constexpr int kDefaultDataDateGift = 1;
inline constexpr const char* DataDateTimeGift1 = "DataDateTimeGift1";  // timestamp: gift day began
inline constexpr const char* kDefaultDataDateTimeGift1 = "empty";

// ---- Quests and achievements ----
// Int: progress of that daily quest, and 1 once its reward was claimed.
inline std::string DataDailyQuest(int questId) { return detail::join("DataDailyQuest", questId); }
inline std::string DataDailyQuestReward(int questId) { return detail::join("DataDailyQuest", questId, "reward"); }
inline constexpr const char* CompleteAllDaiQuest = "CompleteAllDaiQuest";  // int: 1 once posted
// Int: achievement progress per TypeQuest name (e.g. "breaker1current").
inline std::string QuestCurrent(std::string_view typeName) { return detail::join(typeName, "current"); }
inline std::string QuestCurIndexMax(std::string_view typeName) { return detail::join(typeName, "curIndexMax"); }
inline std::string QuestIsCompleted(std::string_view typeName) { return detail::join(typeName, "isCompleted"); }
inline std::string QuestIsReward(std::string_view typeName) { return detail::join(typeName, "isReward"); }
inline constexpr const char* FisrtPlayerHero = "FisrtPlayerHero";  // int: 1 once posted

// ---- Free rewards ----
// Int: 1 once that row was claimed.
inline std::string DataFreeReward(int rowId) { return detail::join("DataFreeReward", rowId); }
// Timestamp: start of that row's waiting time (absent until it starts).
inline std::string CountTimeFree(int rowId) { return detail::join("CountTimeFree", rowId); }
// Float: remaining waiting seconds of that row.
inline std::string CurCountTimeFree(int rowId) { return detail::join("CurCountTimeFree", rowId); }

// ---- Timestamps ----
// What a timestamp key reads as before it is first written.
inline constexpr const char* kEmptyTimestamp = "empty";

}  // namespace fb::PrefsKeys
