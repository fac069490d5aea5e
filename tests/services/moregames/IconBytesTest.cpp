// Downloaded icon bytes: the body cap, the picture cap and broken bytes (never a crash),
// the painted icon recipes, and the local host keeping to its folder.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <fstream>

#include "platform/draw/Image.h"
#include "platform/draw/ImageCodec.h"
#include "platform/store/StoreTestSupport.h"
#include "services/moregames/MoregameCheck.h"
#include "services/moregames/MoregameFetch.h"
#include "services/moregames/MoregameIcons.h"
#include "services/moregames/Moregames.h"

namespace fb {

namespace {

// Paints one flat colour and encodes it with the project's own encoder, so the test needs no
// picture files. The surface belongs to this function and is freed once the bytes are copied out.
std::string pngOf(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 40, 90));
    std::string png = encodePng(s);
    SDL_FreeSurface(s);
    return png;
}

// Writes the highest byte first, as PNG stores its numbers: 100000 is 0x000186a0 and becomes 00 01
// 86 a0. The string must already hold at least at + 4 bytes, because nothing here makes it longer.
void putBigEndian(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
}

// A valid picture whose header claims another size (the checksum no longer matches).
std::string withHeaderSize(uint32_t w, uint32_t h) {
    std::string s = pngOf(8, 8);
    // The width follows the 8-byte signature and the header chunk's 4-byte length and 4-byte type,
    // hence 16; the height comes 4 bytes later.
    putBigEndian(s, 16, w);
    putBigEndian(s, 20, h);
    return s;
}

struct BytesCase {
    const char* name;
    std::string bytes;
    // Decides both checks in the loop: true asks for an image and an empty error, false for no
    // image and a filled one.
    bool decodes;
};

}  // namespace

TEST(IconBytes, EveryKindOfBadBodyIsRefusedWithoutACrash) {
    const std::string good = pngOf(64, 32);
    // The cases below rely on this length: the cut at 40 bytes has to remove something, and size()
    // - 12 must not wrap below zero.
    ASSERT_GT(good.size(), 40u);
    std::string flipped = good;
    // Damages every third byte but spares the first 40 and the last 12, so the signature, the
    // header and the closing chunk stay whole and the fault lies between them.
    for (size_t i = 40; i < flipped.size() - 12; i += 3) flipped[i] = static_cast<char>(flipped[i] ^ 0x5a);
    // Starts with a complete, valid picture, so a decoder that ignored the body's length and the
    // bytes after the end could accept it.
    std::string oversized = good + std::string(300 * 1024, '\0');
    // The rows at 512 and 513 pixels pin the side limit from both sides: the first still decodes,
    // the second is one pixel over.
    const BytesCase cases[] = {
        {"a good picture", good, true},
        {"the largest allowed picture", pngOf(512, 512), true},
        {"empty", "", false},
        {"not an image", "<html><body>Not found</body></html>", false},
        {"the signature only", good.substr(0, 8), false},
        {"truncated in the header", good.substr(0, 20), false},
        {"truncated after the header", good.substr(0, 40), false},
        {"truncated in the data", good.substr(0, good.size() / 2), false},
        {"broken data", flipped, false},
        {"huge dimensions", withHeaderSize(100000, 100000), false},
        {"2^31 wide", withHeaderSize(0x80000000u, 1), false},
        {"one pixel too wide", pngOf(513, 4), false},
        {"zero size", withHeaderSize(0, 0), false},
        {"a body above the cap", oversized, false},
    };
    for (const BytesCase& c : cases) {
        DecodedImage d = decodePng(c.bytes);
        EXPECT_EQ(static_cast<bool>(d.image), c.decodes) << c.name << ": " << d.error;
        EXPECT_EQ(d.error.empty(), c.decodes) << c.name;
    }
    DecodedImage d = decodePng(good);
    ASSERT_TRUE(d.image);
    EXPECT_EQ(d.image->width(), 64);
    EXPECT_EQ(d.image->height(), 32);
    // One byte less than the picture needs, while 512 by 512 leaves ample room for 64 by 32, so
    // only the byte limit can refuse it.
    EXPECT_FALSE(decodePng(good, {good.size() - 1, 512, 512}).image);  // the caller's cap
}

TEST(IconBytes, RecipesPaintIconsAndBadRecipesSaySo) {
    const std::string png = paintMoregameIcon(R"({"sprite":"gem","top":"#8e5cd9","bottom":"#2a1150","ring":"#f4c6ff"})");
    // A painted icon is PNG bytes like a downloaded one, so it has to pass the same decoder and
    // its limits.
    DecodedImage d = decodePng(png);
    ASSERT_TRUE(d.image) << d.error;
    EXPECT_EQ(d.image->width(), kMoregameIconPixels);
    EXPECT_EQ(d.image->height(), kMoregameIconPixels);
    // In turn: no text, an array instead of an object, missing colours, an unknown sprite, and a
    // colour that is not written as #rrggbb.
    for (const char* bad : {"", "[1,2]", "{\"sprite\":\"gem\"}", R"({"sprite":"nope","top":"#000000","bottom":"#000000","ring":"#000000"})",
                            R"({"sprite":"gem","top":"red","bottom":"#000000","ring":"#000000"})"}) {
        std::string error;
        EXPECT_TRUE(paintMoregameIcon(bad, &error).empty()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(LocalHost, ServesItsFolderOnlyAndTheFetchCapsBodies) {
    LocalWebHost host(std::filesystem::path(FB_SOURCE_DIR) / "content" / "moregames");
    EXPECT_TRUE(host.get("https://docs.example.com/spreadsheet/ccc?key=fiveblades-moregames-android&usp=sharing&output=csv&id=KEY&gid=0").ok);
    EXPECT_TRUE(host.get("https://cdn.example.com/moregames/gem_miner.png").ok);
    // Covers plain http, a missing file, paths that climb out of the folder both in the address
    // and in the key, a trailing slash, another scheme, and addresses with no host or nothing at
    // all.
    for (const char* url : {"http://cdn.example.com/moregames/gem_miner.png", "https://cdn.example.com/moregames/missing.png",
                            "https://cdn.example.com/../../AdsSettings.json", "https://cdn.example.com/moregames/gem_miner.json/",
                            "https://docs.example.com/spreadsheet/ccc?key=../x&gid=0", "file:///etc/passwd", "https://", ""})
        EXPECT_FALSE(host.get(url).ok) << url;

    // Answers each address with 300 KB (307200 bytes), which lies between the two limits tried
    // below: over 256 KB (262144) and under 512 KB (524288).
    class BigHost : public WebHost {
        FetchResult get(const std::string&) override { return {true, std::string(300 * 1024, 'x'), {}}; }
    };
    // An object of the test's own, so the outcomes set on it cannot leak into tests that use
    // WebFetch::global().
    WebFetch fetch;
    fetch.setHost(std::make_shared<BigHost>());
    FetchResult r = fetch.get("https://cdn.example.com/big.png", 256 * 1024, true);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Body too large.");
    EXPECT_TRUE(fetch.get("https://cdn.example.com/big.png", 512 * 1024, true).ok);
    // The last argument marks an icon request: with noicons the call passing true fails while the
    // one passing false still gets its list.
    fetch.outcome = MoregamesOutcome::noicons;
    EXPECT_FALSE(fetch.get("https://cdn.example.com/big.png", 512 * 1024, true).ok);
    EXPECT_TRUE(fetch.get("https://docs.example.com/list", 512 * 1024, false).ok);
    fetch.outcome = MoregamesOutcome::fail;
    EXPECT_EQ(fetch.get("https://docs.example.com/list", 512 * 1024, false).error, "No connection.");
}

// The content check finds a list without games, a refused link, a missing icon and bytes
// that are no picture; the shipped folder (a feature and at least five games) has none.
TEST(MoregameCheck, ReportsEveryBadGameAndPassesTheShippedFolder) {
    EXPECT_TRUE(moregamesProblems(std::filesystem::path(FB_SOURCE_DIR) / "content").empty());
    LocalWebHost shipped(std::filesystem::path(FB_SOURCE_DIR) / "content" / "moregames");
    // Reads the list through the host, as the game does, so the shipped sheet must be both
    // reachable by its key and parseable.
    MoregameInfors games = parseMoregameCsv(shipped.get("https://docs.example.com/spreadsheet/ccc?key=fiveblades-moregames-android&gid=0").body);
    EXPECT_GE(games.Moregames.size(), 5u);
    EXPECT_FALSE(games.Feature.GameName.empty());

    test::TempDir dir;
    const std::filesystem::path folder = dir.path() / "moregames";
    std::filesystem::create_directories(folder / "icons");
    // One clean row, then three with a single fault each. The spaced link shares the good icon, so
    // the link alone is to blame for its report.
    std::ofstream(folder / "sheet_a_0.csv") << "Name,Link,Icon,Feature\n"
                                               "Good,com.x.good,https://cdn.example.com/good.png,true\n"
                                               "Spaced,com.x bad,https://cdn.example.com/good.png,false\n"
                                               "Lost,com.x.lost,https://cdn.example.com/lost.png,false\n"
                                               "Junk,com.x.junk,https://cdn.example.com/junk.png,false\n";
    std::ofstream(folder / "sheet_b_0.csv") << "Name,Link,Icon,Feature\n";
    // There is no good.png in the folder, only this recipe, and the clean row must still pass: the
    // host has to paint the icon when it is asked for.
    std::ofstream(folder / "icons" / "good.json") << R"({"sprite":"gem","top":"#000000","bottom":"#000000","ring":"#ffffff"})";
    std::ofstream(folder / "icons" / "junk.png") << "not a picture";
    std::vector<std::string> lines;
    for (const MoregameProblem& p : moregamesProblems(dir.path())) lines.push_back(p.file + ": " + p.message);
    // An assertion, because the lines below index four entries and would read past a shorter list.
    ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
    // Reports follow the sheets in name order and the rows within a sheet, so a change to that
    // order breaks these checks.
    EXPECT_EQ(lines[0], "moregames/sheet_a_0.csv: Spaced: link refused: com.x bad");
    EXPECT_EQ(lines[1], "moregames/sheet_a_0.csv: Lost: icon: Not found.");
    EXPECT_EQ(lines[2], "moregames/sheet_a_0.csv: Junk: icon: not a PNG image");
    EXPECT_EQ(lines[3], "moregames/sheet_b_0.csv: no games");
    // A folder that does not exist counts as one problem to report; it must neither throw nor pass
    // as having no faults.
    EXPECT_EQ(moregamesProblems(dir.path() / "nothing").size(), 1u);
}

}  // namespace fb
