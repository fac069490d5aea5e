/*
 * Checks the helpers for stored times, day stamps, number parsing and wrapped Base64. The time
 * tests use the fixture's clock, which moves only when a test advances it, so elapsed times can be
 * compared exactly. Times pass through the preferences as text, so the strict timestamp format is
 * tested here as well.
 */
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveTestSupport.h"
#include "core/save/TimeStamp.h"

namespace fb {
namespace {

using test::LogCapture;

class MyUtilsTime : public test::SaveStoreTest {};

TEST_F(MyUtilsTime, TimeFromNowOnAnAbsentKeyStoresNowAndIsZero) {
    // The first call on a key starts the count: it stores the current time and returns zero, and
    // later calls measure from that stamp.
    EXPECT_EQ(MyUtils::GetTimeFromNow("DataDateTimeGift1"), std::chrono::seconds(0));
    EXPECT_EQ(Preferences::global().getString("DataDateTimeGift1"), "2026##03##07 09*05*00");
    clock->advance(90);
    EXPECT_EQ(MyUtils::GetTimeFromNow("DataDateTimeGift1"), std::chrono::seconds(90));
    clock->advance(-3600);  // the device clock went back
    // The result may be negative, here -3510 seconds; it is not clamped and the stamp is not
    // moved.
    EXPECT_EQ(MyUtils::GetTimeFromNow("DataDateTimeGift1"), std::chrono::seconds(90 - 3600));
}

TEST_F(MyUtilsTime, TimeFromNowReadsWhatSetTimeNowStored) {
    MyUtils::SetTimeNow("investment");
    clock->advance(2 * 86400 + 61);
    EXPECT_EQ(MyUtils::GetTimeFromNow("investment"), std::chrono::seconds(2 * 86400 + 61));
}

TEST_F(MyUtilsTime, TimeFromNowReportsTextThatIsNotATimestamp) {
    Preferences::global().setString("investment", "07/03/2026 09:05");
    LogCapture log;
    std::string error;
    // Unreadable text gives zero, just like a first call, so a caller who must tell them apart
    // needs the error text.
    EXPECT_EQ(MyUtils::GetTimeFromNow("investment", &error), std::chrono::seconds(0));
    EXPECT_NE(error.find("investment"), std::string::npos);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(MyUtilsTime, DailyEventDayStamps) {
    EXPECT_EQ(MyUtils::GetDayNow(), "3/7/2026");
    // An absent stamp reads as empty text, which differs from any day and so counts as a new day.
    EXPECT_EQ(MyUtils::GetCurrentDay(PrefsKeys::TagDailyQuest), "");
    MyUtils::SetCurrentDay(PrefsKeys::TagDailyQuest);
    EXPECT_EQ(Preferences::global().getString("CurrentDayDatadailyquest"), "3/7/2026");
    EXPECT_EQ(MyUtils::GetCurrentDay(PrefsKeys::TagDailyQuest), MyUtils::GetDayNow());
    clock->advance(86400 * 30);
    // Thirty days from 7 March: 24 reach the end of the month and 6 more give 6 April. Month and
    // day carry no leading zeros.
    EXPECT_EQ(MyUtils::GetDayNow(), "4/6/2026");
    EXPECT_NE(MyUtils::GetCurrentDay(PrefsKeys::TagDailyQuest), MyUtils::GetDayNow());
}

TEST(TimeStamp, FormatsAndParsesExactly) {
    LocalTime t{2026, 3, 7, 9, 5, 0};
    EXPECT_EQ(formatTimestamp(t), "2026##03##07 09*05*00");
    EXPECT_EQ(formatTimestamp({2024, 12, 31, 23, 59, 59}), "2024##12##31 23*59*59");
    LocalTime back;
    ASSERT_TRUE(parseTimestamp("2026##03##07 09*05*00", back));
    EXPECT_EQ(formatTimestamp(back), "2026##03##07 09*05*00");
    EXPECT_TRUE(parseTimestamp("2024##02##29 00*00*00", back));

    // Fields have a fixed width and must hold digits only, so a missing zero, a sign or a trailing
    // space is refused. Ranges follow the calendar: 29 February passes in 2024 but not in 2025.
    const char* bad[] = {"",
                         "empty",
                         "2026##3##07 09*05*00",
                         "2026##03##07 9*05*00",
                         "2026-03-07 09:05:00",
                         "2026##03##07 09*05*00 ",
                         "2026##13##07 09*05*00",
                         "2025##02##29 09*05*00",
                         "2026##04##31 09*05*00",
                         "2026##03##07 24*00*00",
                         "2026##03##07 09*60*00",
                         "2026##03##07 09*05*6x",
                         "+026##03##07 09*05*00"};
    for (const char* text : bad) {
        // A failed parse must leave the output as it was, which the year of 1 shows.
        LocalTime untouched{1, 1, 1, 1, 1, 1};
        EXPECT_FALSE(parseTimestamp(text, untouched)) << text;
        EXPECT_EQ(untouched.year, 1) << text;
    }
}

TEST(MyUtils, Suffixes) {
    // Only 1, 2 and 3 have their own endings; 21 and 22 get "th" too.
    const std::pair<int, const char*> cases[] = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"},
                                                 {21, "th"}, {22, "th"}, {0, "th"}, {-1, "th"}};
    for (auto [day, suffix] : cases) EXPECT_EQ(MyUtils::GetSuffix(day), suffix) << day;
}

TEST(MyUtils, ConvertStringToIntTakesTheFirstRunOfDigits) {
    // A minus sign is skipped as a non-digit, so "-5" gives 5. Runs too large for an int stop at
    // 2147483647 instead of wrapping.
    const std::pair<const char*, int> cases[] = {
        {"12abc34", 12}, {"level7", 7},      {"Stage 03 level 9", 3}, {"no digits", 0}, {"", 0},
        {"-5", 5},       {"007", 7},         {"99999999999", 2147483647}, {"x2147483647y", 2147483647},
    };
    for (auto [text, value] : cases) EXPECT_EQ(MyUtils::ConvertStringToInt(text), value) << text;
}

TEST(MyUtils, Base64BreaksLinesEvery76Characters) {
    std::string text(200, '\0');
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('A' + i % 50);
    const std::string encoded = MyUtils::EncodeBase64(text);
    // 200 bytes -> 268 characters -> lines of 76, 76, 76 and 40.
    size_t start = 0;
    std::vector<size_t> lengths;
    for (size_t nl; (nl = encoded.find('\n', start)) != std::string::npos; start = nl + 1) lengths.push_back(nl - start);
    // The last line has no line break after it, so the loop misses it and its length is added
    // here.
    lengths.push_back(encoded.size() - start);
    EXPECT_EQ(lengths, (std::vector<size_t>{76, 76, 76, 40}));
    EXPECT_EQ(MyUtils::DecodeBase64(encoded), text);
    // 57 bytes make 19 groups of 4 characters, exactly one full line, and no break may follow it.
    EXPECT_EQ(MyUtils::EncodeBase64(std::string(57, 'q')).find('\n'), std::string::npos);  // exactly 76
    EXPECT_FALSE(MyUtils::DecodeBase64("not base64!").has_value());
}

}  // namespace
}  // namespace fb
