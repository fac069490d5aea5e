// Checks of the reward tables: the daily gift, achievements, daily quests, free rewards
// and gift codes.
#include <cmath>
#include <set>

#include "data/check/CheckContext.h"
#include "data/rewards/DailyGift.h"
#include "data/rewards/GiftCodes.h"
#include "data/rewards/Quests.h"

namespace fb::check {

namespace {

std::string fileOf(const char* path) { return std::string(path) + ".json"; }

// An item reward must name a catalogue item, a booster reward a booster.
void checkItem(Context& ctx, const std::string& file, const std::string& f, int id, TypeItem type, TypeItemDetail rarity) {
    // When the catalogue failed to load, the lookup is skipped; otherwise one unreadable file
    // would produce a false report for each item reward.
    if (ctx.catalogueLoaded && !ctx.tables.dataItem.FindItem(id, type, rarity))
        ctx.fail(file, f, "no catalogue item " + std::to_string(id) + " of that kind and rarity");
}
void checkBooster(Context& ctx, const std::string& file, const std::string& f, int id) {
    if (ctx.catalogueLoaded && !ctx.tables.dataItem.FindBoster(id)) ctx.fail(file, f, "no booster " + std::to_string(id));
}

void checkDailyGift(Context& ctx, const DataDailyGift& t) {
    const std::string file = fileOf(RewardTablePaths::DataDailyGift);
    // A wrong number of days does not end the check; the days present are still examined.
    if (t.days.size() != kGiftTotalDays) ctx.fail(file, "days", "the calendar has 15 days");
    for (size_t d = 0; d < t.days.size(); ++d) {
        const auto& list = t.days[d].list;
        if (list.empty() || list.size() > 2) ctx.fail(file, at("days", d), "a day has one or two rewards");
        for (size_t i = 0; i < list.size(); ++i) {
            const DataDailyGiftInfo& r = list[i];
            const std::string f = at("days", d) + "." + at("list", i);
            if (r.reward < 1) ctx.fail(file, f + ".reward", "must be at least 1");
            // Items and boosters carry an id that must resolve in the catalogue. Coins and gems
            // need just the amount, and any other kind is refused.
            if (r.dailyGift == TypeDailyGift::item || r.dailyGift == TypeDailyGift::itemAll)
                checkItem(ctx, file, f + ".idItem", r.idItem, r.typeItem, r.itemDetail);
            else if (r.dailyGift == TypeDailyGift::bosster) checkBooster(ctx, file, f + ".idItem", r.idItem);
            else if (r.dailyGift != TypeDailyGift::coin && r.dailyGift != TypeDailyGift::gem)
                ctx.fail(file, f + ".dailyGift", "not a reward kind");
        }
    }
}

// Allows one entry per quest kind, each with tiers whose targets rise strictly and pay at least 1.
void checkAchievements(Context& ctx, const AchievementData& t) {
    const std::string file = fileOf(RewardTablePaths::AchieData);
    std::set<int> kinds;
    for (size_t i = 0; i < t.listAchievement.size(); ++i) {
        const Achievement& a = t.listAchievement[i];
        const std::string f = at("listAchievement", i);
        // An empty name marks a value outside the known quest kinds. Such a value is not added to
        // the set, so it is never reported as a duplicate too.
        if (typeQuestName(a.typeQuest).empty()) ctx.fail(file, f + ".typeQuest", "not a quest kind");
        else if (!kinds.insert(static_cast<int>(a.typeQuest)).second) ctx.fail(file, f + ".typeQuest", "listed twice");
        if (a.descript.find('*') == std::string::npos) ctx.fail(file, f + ".descript", "has no \"*\" for the progress");
        if (a.listDetail.empty()) ctx.fail(file, f + ".listDetail", "no tiers");
        // Starting at 0 forces the first target to be at least 1.
        int last = 0;
        for (size_t k = 0; k < a.listDetail.size(); ++k) {
            const AchievementDetail& d = a.listDetail[k];
            const std::string df = f + "." + at("listDetail", k);
            if (d.max <= last) ctx.fail(file, df + ".max", "targets must rise from tier to tier");
            if (d.cost < 1) ctx.fail(file, df + ".cost", "must be at least 1");
            // The next tier is compared with this one even if it failed: targets 10, 5, 7 give one
            // report, for the 5.
            last = d.max;
        }
    }
}

void checkDailyQuests(Context& ctx, const DailyQuestData& t) {
    const std::string file = fileOf(RewardTablePaths::DataDailyQuest);
    std::set<int> ids;
    for (size_t i = 0; i < t.listDaily.size(); ++i) {
        const DailyQuestDataInfo& q = t.listDaily[i];
        const std::string f = at("listDaily", i);
        if (!ids.insert(q.id).second) ctx.fail(file, f + ".id", "listed twice");
        if (q.maxValue < 1) ctx.fail(file, f + ".maxValue", "must be at least 1");
        if (q.reward < 1) ctx.fail(file, f + ".reward", "must be at least 1");
        // The field named typeQuest holds the kind of payment here, not a kind of quest.
        if (q.typeQuest != TypeDailyGift::coin && q.typeQuest != TypeDailyGift::gem)
            ctx.fail(file, f + ".typeQuest", "pays coins or gems");
        // The marker is required just for quests that show their progress.
        if (q.isShowDetail && q.des.find('@') == std::string::npos) ctx.fail(file, f + ".des", "has no \"@\" for the progress");
    }
    // The ids from 0 up to and including kAllDoneQuest must all be present, in any order; further
    // ids are allowed.
    for (int id = 0; id <= kAllDoneQuest; ++id)
        if (!ids.count(id)) ctx.fail(file, "listDaily", "no quest " + std::to_string(id));
    // The quest cannot count itself, hence the minus one: in a table of 7 rows its target may be
    // at most 6. If the row is absent, Find returns null and the loop above has already reported
    // it.
    if (const DailyQuestDataInfo* all = t.Find(kAllDoneQuest); all && all->maxValue > static_cast<int>(t.listDaily.size()) - 1)
        ctx.fail(file, "listDaily", "the all-done quest's target exceeds the other quests");
}

void checkFreeRewards(Context& ctx, const FreeRewardData& t) {
    const std::string file = fileOf(RewardTablePaths::DataFreeReward);
    if (t.listData.empty() || t.listData.size() > 5) ctx.fail(file, "listData", "one to five rows");
    for (size_t i = 0; i < t.listData.size(); ++i) {
        const FreeRewardInfo& row = t.listData[i];
        const std::string f = at("listData", i);
        // NaN compares false with everything and would slip through the two range tests, so
        // finiteness is tested first. Both 0 and 59 are accepted.
        if (!std::isfinite(row.timeDelay) || row.timeDelay < 0 || row.timeDelay > 59)
            ctx.fail(file, f + ".timeDelay", "minutes 0..59");
        if (row.listData.empty() || row.listData.size() > 5) ctx.fail(file, f + ".listData", "one to five rewards");
        for (size_t k = 0; k < row.listData.size(); ++k) {
            const RewardInfo& r = row.listData[k];
            const std::string rf = f + "." + at("listData", k);
            // A booster is looked up by id; items are not accepted here, unlike in the daily gift.
            if (r.typeReward == TypeDailyGift::bosster) checkBooster(ctx, file, rf + ".id", r.id);
            else if (r.typeReward != TypeDailyGift::coin && r.typeReward != TypeDailyGift::gem)
                ctx.fail(file, rf + ".typeReward", "pays coins, gems or a booster");
            if (r.reward < 1) ctx.fail(file, rf + ".reward", "must be at least 1");
        }
    }
}

// Checks codes and their rewards. An amount is stored as text, and a reward is either the exact
// word coin or gem or a tag that gives both rarity and item id.
void checkGiftCodes(Context& ctx, const GiftCodeInfors& t) {
    const std::string file = fileOf(RewardTablePaths::GiftCodes);
    std::set<std::string> keys;
    for (size_t i = 0; i < t.GiftCodes.size(); ++i) {
        const GiftCodeInfor& c = t.GiftCodes[i];
        const std::string f = at("GiftCodes", i);
        // Trimming must leave the key unchanged, which rules out white space at its ends. Only a
        // well-formed key enters the set of known keys.
        if (c.Key.empty() || trimCode(c.Key) != c.Key || c.Key.size() > kMaxGiftCodeLength)
            ctx.fail(file, f + ".Key", "a code is 1..32 characters without surrounding white space");
        else if (!keys.insert(c.Key).second) ctx.fail(file, f + ".Key", "listed twice");
        if (c.Values.empty()) ctx.fail(file, f + ".Values", "no rewards");
        for (size_t k = 0; k < c.Values.size(); ++k) {
            const GiftCodeType& v = c.Values[k];
            const std::string vf = f + "." + at("Values", k);
            if (MyUtils::ConvertStringToInt(v.Value) < 1) ctx.fail(file, vf + ".Value", "no amount of at least 1");
            // Currencies need no catalogue lookup, so their check ends with the amount.
            if (v.Type == "coin" || v.Type == "gem") continue;
            // The tag may stand anywhere in the text. If more than one occurs, vkn wins over vkr
            // and vkr over vkl.
            const bool n = v.Type.find("vkn") != std::string::npos, r = v.Type.find("vkr") != std::string::npos,
                       l = v.Type.find("vkl") != std::string::npos;
            if (!n && !r && !l) {
                ctx.fail(file, vf + ".Type", "not coin, gem or an item tag (vkn, vkr, vkl + id)");
                // Without a tag there is no rarity to search with.
                continue;
            }
            const TypeItemDetail rarity = n ? TypeItemDetail::Normal : r ? TypeItemDetail::Rare : TypeItemDetail::Legendary;
            // The whole tag is passed to the conversion for its id: "vkr12" is meant as the rare
            // item 12. This lookup goes by id and rarity without an item kind, which a code does
            // not state.
            if (ctx.catalogueLoaded && !ctx.tables.dataItem.FindItem(MyUtils::ConvertStringToInt(v.Type), rarity))
                ctx.fail(file, vf + ".Type", "no catalogue item of that id and rarity");
        }
    }
}

}  // namespace

// Loads the tables one by one. One that cannot be read is reported by load and skipped, and the
// others are still checked.
void checkRewards(Context& ctx) {
    if (auto t = ctx.load<DataDailyGift>(RewardTablePaths::DataDailyGift)) checkDailyGift(ctx, *t);
    if (auto t = ctx.load<AchievementData>(RewardTablePaths::AchieData)) checkAchievements(ctx, *t);
    if (auto t = ctx.load<DailyQuestData>(RewardTablePaths::DataDailyQuest)) checkDailyQuests(ctx, *t);
    if (auto t = ctx.load<FreeRewardData>(RewardTablePaths::DataFreeReward)) checkFreeRewards(ctx, *t);
    if (auto t = ctx.load<GiftCodeInfors>(RewardTablePaths::GiftCodes)) checkGiftCodes(ctx, *t);
}

}  // namespace fb::check
