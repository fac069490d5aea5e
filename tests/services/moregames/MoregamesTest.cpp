// The more-games list: the spreadsheet's CSV, the link filter, the draw pool's rotation.
#include <gtest/gtest.h>

#include <set>

#include "platform/base/Random.h"
#include "platform/device/Device.h"
#include "services/moregames/Moregames.h"

namespace fb {

// The host handed to openGameLink and MoregamePool::prepare; the expected page addresses below are
// built from it, so the two stay in step.
constexpr const char* kHost = "https://play.example.com";

TEST(MoregameCsv, HeaderSkippedShortRowsSkippedEndsAtAnEmptyFirstCell) {
    // The columns run name, link, icon, feature, while MoregameInfor is filled as name, icon,
    // link, so the expected value below swaps the last two. The rows mix \r\n and \n endings, and
    // both must parse.
    const char* csv =
        "Name,Link,Icon,Feature\r\n"
        "Sky Run,com.maker.sky,https://cdn.example.com/sky,false\r\n"
        "Short,com.maker.short,https://cdn.example.com/short.png\r\n"  // three cells: skipped
        "Cave,com.maker.cave,https://cdn.example.com/cave.png,TRUE\n"
        ",,,\n"
        "After,com.maker.after,https://cdn.example.com/after,false\n";
    MoregameInfors list = parseMoregameCsv(csv);
    // Sky Run and Cave remain: Short has too few cells, and After is not reached because the row
    // of empty cells ends the list.
    ASSERT_EQ(list.Moregames.size(), 2u);
    // The sheet gives the icon as .../sky and the parser appends .png; Cave's icon already ends in
    // .png and must not get a second one.
    EXPECT_EQ(list.Moregames[0], (MoregameInfor{"Sky Run", "https://cdn.example.com/sky.png", "com.maker.sky"}));
    EXPECT_EQ(list.Moregames[1].GameName, "Cave");
    EXPECT_EQ(list.Moregames[1].IconLink, "https://cdn.example.com/cave.png");
    // The feature cell is matched whatever its case: TRUE on Cave's row makes it the featured
    // game.
    EXPECT_EQ(list.Feature, list.Moregames[1]);
    EXPECT_TRUE(parseMoregameCsv("").Moregames.empty());
    EXPECT_TRUE(parseMoregameCsv("Name,Link,Icon,Feature").Moregames.empty());
}

struct LinkCase {
    const char* url;
    bool safe;
};

class LinkFilter : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkFilter, OnlyHttpsAndStoreAddresses) { EXPECT_EQ(isSafeGameLink(GetParam().url), GetParam().safe) << GetParam().url; }

INSTANTIATE_TEST_SUITE_P(
    Urls, LinkFilter,
    ::testing::Values(LinkCase{"https://play.example.com/store/apps/details?id=com.maker.sky", true},
                      LinkCase{"market://details?id=com.maker.sky", true},
                      LinkCase{"itms-apps://itunes.example.com/app/id123", true},
                      LinkCase{"http://play.example.com/x", false}, LinkCase{"file:///etc/passwd", false},
                      LinkCase{"javascript:alert(1)", false}, LinkCase{"https://", false}, LinkCase{"", false},
                      LinkCase{"https://a.example.com/x y", false}, LinkCase{"https://a.example.com/$(rm -rf ~)", false},
                      LinkCase{"https://a.example.com/\";touch x;\"", false}, LinkCase{"https://a.example.com/\nx", false},
                      LinkCase{"com.maker.sky", false}));

TEST(MoregameLinks, AnAndroidTileOpensItsAppPageAndABadLinkNothing) {
    // The device's list of opened addresses is shared by the whole process, so the test counts
    // from its present length instead of from zero.
    const size_t before = Device::global().openedUrls().size();
    // The trailing \r, as a cell at the end of a \r\n row could carry, must be dropped before the
    // id goes into the page address.
    EXPECT_TRUE(openGameLink("com.maker.sky\r", true, kHost));
    ASSERT_EQ(Device::global().openedUrls().size(), before + 1);
    EXPECT_EQ(Device::global().openedUrls().back(), std::string(kHost) + "/store/apps/details?id=com.maker.sky");
    // A link that is already a full address opens unchanged, without a second host in front.
    EXPECT_TRUE(openGameLink(std::string(kHost) + "/store/apps/details?id=com.maker.cave", true, kHost));
    EXPECT_EQ(Device::global().openedUrls().back(), std::string(kHost) + "/store/apps/details?id=com.maker.cave");
    EXPECT_FALSE(openGameLink("javascript:alert(1)", false, kHost));
    EXPECT_FALSE(openGameLink("com.maker.sky; rm -rf ~", true, kHost));
    // Still two more than at the start: the refused links returned false and also opened nothing.
    EXPECT_EQ(Device::global().openedUrls().size(), before + 2);
}

// Five entries, one of them com.maker.own; the pool tests name that one as their own game, which
// leaves four to draw. The featured game is also the first entry of the list.
MoregameInfors fourGames() {
    MoregameInfors list;
    for (const char* id : {"com.maker.a", "com.maker.b", "com.maker.own", "com.maker.c", "com.maker.d"})
        list.Moregames.push_back({id, std::string("https://cdn.example.com/") + id + ".png", id});
    list.Feature = list.Moregames[0];
    return list;
}

TEST(MoregamePool, OwnGameRemovedEachTileADifferentGameThenTheOldestComesBack) {
    MoregamePool pool;
    Random random;
    random.setSeed(3);
    pool.prepare(fourGames(), "com.maker.own", true, kHost);
    ASSERT_TRUE(pool.loaded());
    EXPECT_EQ(pool.available(), 4u);
    std::vector<std::string> drawn;
    // draw returns an optional, dereferenced here without a check because the pool is loaded and
    // holds four games.
    for (int i = 0; i < 4; ++i) drawn.push_back(pool.draw(random)->GameLink);
    // A set drops duplicates, so a size of four proves that no game was drawn twice.
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 4u);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "com.maker.own"), 0);
    // The pool is empty: the oldest used game goes back and is given again.
    EXPECT_EQ(pool.draw(random)->GameLink, drawn[0]);
    // Reuse follows the order of the first draws, not the random source: the fifth draw repeats
    // the first and the sixth repeats the second.
    EXPECT_EQ(pool.draw(random)->GameLink, drawn[1]);
}

TEST(MoregamePool, ASecondReadyCallKeepsThePool) {
    MoregamePool pool;
    Random random;
    random.setSeed(5);
    pool.prepare(fourGames(), "com.maker.own", true, kHost);
    const std::string first = pool.draw(random)->GameLink;
    pool.prepare(fourGames(), "com.maker.own", true, kHost);  // the remote settings report ready again
    // Four games less the one drawn. Had the second prepare refilled the pool, this would be 4 and
    // the first game could turn up again in the next three draws.
    EXPECT_EQ(pool.available(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NE(pool.draw(random)->GameLink, first);
    // A pool that was never prepared has nothing to give back either, so draw returns an empty
    // optional.
    EXPECT_FALSE(MoregamePool().draw(random).has_value());
}

}  // namespace fb
