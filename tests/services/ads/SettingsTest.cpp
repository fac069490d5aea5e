// The ads settings file: its defaults are the shipped settings, and a file that is missing
// or bad gives them with one log line that names the file and the fault.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/store/RecordJson.h"
#include "platform/store/Resources.h"
#include "platform/store/StoreTestSupport.h"
#include "services/ads/AdsSettings.h"

namespace fb::test {

namespace fs = std::filesystem;

nlohmann::json asJson(const AdsSettings& s) { return nlohmann::json::parse(toJson(s)); }

TEST(AdsSettingsFile, TheDefaultsAreTheShippedSettings) {
    const auto shipped = nlohmann::json::parse(readFile(fs::path(FB_SOURCE_DIR) / "content" / "AdsSettings.json"));
    EXPECT_EQ(asJson(AdsSettings{}), shipped);
    EXPECT_TRUE(adsSettingsProblems(AdsSettings{}).empty());
}

TEST(AdsSettingsFile, AMissingOrBadFileGivesTheShippedDefaultsWithOneLogLine) {
    struct Case {
        const char* text;   // null: no file
        const char* named;  // in the log line
    } cases[] = {
        {nullptr, "no resource"},
        {"{\"appId\": ", "not valid JSON"},
        {"{\"network\": {\"rewardedSeconds\": \"long\"}}", "network.rewardedSeconds"},
        {"{\"network\": {\"loadSeconds\": -1}}", "network.loadSeconds"},
        {"{\"consent\": {\"status\": \"maybe\"}}", "consent.status"},
        {"{\"rewardedUnitId\": \"\"}", "rewardedUnitId"},
        {"{\"network\": {\"paidValueMicros\": -5}}", "network.paidValueMicros"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        TempDir content;
        if (c.text) writeFile(content.path() / "AdsSettings.json", c.text);
        Resources::setGlobalRoot(content.path());
        LogCapture log;
        EXPECT_EQ(asJson(loadAdsSettings()), asJson(AdsSettings{}));
        EXPECT_EQ(asJson(loadAdsSettings()), asJson(AdsSettings{}));  // every ads component reads them
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("AdsSettings.json"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.named), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("shipped defaults"), std::string::npos) << log.lines[0];
    }
    // A good file that changes a value is read as it is, without a word.
    TempDir content;
    writeFile(content.path() / "AdsSettings.json", "{\"network\": {\"rewardedSeconds\": 3}}");
    Resources::setGlobalRoot(content.path());
    LogCapture log;
    EXPECT_EQ(loadAdsSettings().network.rewardedSeconds, 3.0f);
    EXPECT_TRUE(log.lines.empty());
    Resources::setGlobalRoot(fs::path(FB_SOURCE_DIR) / "content");
}

}  // namespace fb::test
