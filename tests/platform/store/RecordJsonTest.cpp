/*
 * Checks the JSON writer and reader for structs registered with FB_RECORD, using small sample
 * records. Round trips send a filled record through toJson and back through fromJson, while
 * handwritten text covers missing keys, short arrays and bad input. A refused read has to name the
 * path of the offending field and leave the target as it was. checkedJson is the writer that can
 * fail: it gives no text when a number is not finite. The defaults of the sample structs are part
 * of the tests, so changing one changes expected results.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "platform/store/RecordJson.h"

namespace fb {
namespace {

// The values have gaps, so writing an enumerator's position instead of its value would show: sword
// is second in the list but has to appear as 3.
enum class Kind { none = 0, sword = 3, bow = 7 };

struct Inner {
    int a = 1;
    std::string b = "x";
    bool operator==(const Inner&) const = default;
};
FB_RECORD(Inner, a, b)

// A record with every kind of field the reader and writer support.
struct Everything {
    // Several defaults are not zero, so a key missing from the text can be told apart from a field
    // that was merely cleared.
    int i = 5;
    int64_t big = 0;
    float f = 0.5f;
    double d = 0.25;
    bool flag = false;
    std::string text = "hi";
    Kind kind = Kind::sword;
    Inner inner;
    std::vector<int> ints;
    std::array<float, 3> trio{1, 2, 3};
    std::vector<Inner> inners;
    std::map<std::string, int> counts;
    bool operator==(const Everything&) const = default;
};
// The order in this list is the key order that the expected text below relies on.
FB_RECORD(Everything, i, big, f, d, flag, text, kind, inner, ints, trio, inners, counts)

struct Numbers {
    std::vector<float> floats;
    std::vector<double> doubles;
};
FB_RECORD(Numbers, floats, doubles)

TEST(RecordJson, WritesKeysInDeclarationOrderAndEnumsAsIntegers) {
    Everything e;
    EXPECT_EQ(toJson(e),
              R"({"i":5,"big":0,"f":0.5,"d":0.25,"flag":false,"text":"hi","kind":3,"inner":{"a":1,"b":"x"},)"
              R"("ints":[],"trio":[1.0,2.0,3.0],"inners":[],"counts":{}})");
}

TEST(RecordJson, RoundTripsEveryFieldKind) {
    Everything e;
    e.i = -42;
    // This is 2^53 + 1, which a double cannot hold: a reader that went through one would return
    // 9007199254740992.
    e.big = 9007199254740993LL;
    e.f = 0.1f;
    e.d = 1.0 / 3.0;
    e.flag = true;
    // The quote needs escaping in JSON, and the last two bytes are one accented letter in UTF-8.
    e.text = "quote \" and unicode \xc3\xa9";
    e.kind = Kind::bow;
    e.inner = {9, "nine"};
    e.ints = {3, 1, 2};
    e.trio = {0.3f, -7.25f, 1e-30f};
    e.inners = {{1, "a"}, {2, "b"}};
    e.counts = {{"z", 1}, {"a", 2}};
    Everything back;
    std::string error;
    ASSERT_TRUE(fromJson(toJson(e), back, &error)) << error;
    EXPECT_EQ(back, e);
}

TEST(RecordJson, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    Everything e;
    e.i = 77;  // a filled record is replaced by a fresh one, not merged
    // The inner object sets only b, so its a keeps the default 1: defaults apply at each level.
    // The unknown key is skipped together with everything nested in it.
    ASSERT_TRUE(fromJson(R"({"text":"set","unknown":[1,{"x":2}],"inner":{"b":"only b"}})", e));
    EXPECT_EQ(e.i, 5);
    EXPECT_EQ(e.text, "set");
    EXPECT_EQ(e.inner.a, 1);
    EXPECT_EQ(e.inner.b, "only b");
    EXPECT_EQ(e.kind, Kind::sword);
}

TEST(RecordJson, ShortFixedArrayKeepsDefaultsForTheRest) {
    Everything e;
    // Values fill the array from the front, so [9] over {1, 2, 3} gives {9, 2, 3}. Too few are
    // accepted; too many are refused, as the four-value trio in the next test shows.
    ASSERT_TRUE(fromJson(R"({"trio":[9]})", e));
    EXPECT_EQ(e.trio, (std::array<float, 3>{9, 2, 3}));
}

TEST(RecordJson, RejectsWrongTypesAndLeavesTheRecordUntouched) {
    struct Case {
        const char* text;
        const char* where;  // expected start of the error message
    };
    // Types are matched strictly: 3000000000 is above the int limit of 2147483647, 1.0 is no
    // integer even though it is whole, and null is an error, not a missing key. Nested errors join
    // names with dots and indexes, as in inners[0].b.
    const Case cases[] = {
        {R"({"i":"5"})", "i:"},
        {R"({"i":5.5})", "i:"},
        {R"({"i":3000000000})", "i:"},
        {R"({"big":1.0})", "big:"},
        {R"({"f":"0.5"})", "f:"},
        {R"({"f":1e301})", "f:"},   // beyond a float: would become infinity
        {R"({"flag":1})", "flag:"},
        {R"({"text":5})", "text:"},
        {R"({"kind":"bow"})", "kind:"},
        {R"({"inner":[1]})", "inner:"},
        {R"({"inner":{"a":true}})", "inner.a:"},
        {R"({"ints":{}})", "ints:"},
        {R"({"ints":[1,"2"]})", "ints[1]:"},
        {R"({"trio":[1,2,3,4]})", "trio:"},
        {R"({"inners":[{"b":1}]})", "inners[0].b:"},
        {R"({"counts":{"k":"v"}})", "counts.k:"},
        {R"({"i":null})", "i:"},
        {R"([1,2])", "expected an object"},
        {R"({"i":5)", "not valid JSON"},
        {"", "not valid JSON"},
    };
    for (const Case& c : cases) {
        Everything e;
        // 1234 differs from the default 5, so the check catches a record reset to its defaults as
        // well as one that was partly read.
        e.i = 1234;
        std::string error;
        EXPECT_FALSE(fromJson(c.text, e, &error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the expected path.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.text << " -> " << error;
        EXPECT_EQ(e.i, 1234) << c.text;
    }
}

TEST(RecordJson, FloatsAndDoublesReadBackBitForBit) {
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 rng(1);
    Numbers n;
    while (n.floats.size() < 20000) {
        // Random bits, unlike evenly spread values, reach all magnitudes, tiny subnormals and both
        // signs. They also produce NaN and infinities, which are dropped below because JSON cannot
        // hold them.
        float f = std::bit_cast<float>(static_cast<uint32_t>(rng()));
        double d = std::bit_cast<double>(static_cast<uint64_t>(rng()));
        if (std::isfinite(f)) n.floats.push_back(f);
        if (std::isfinite(d)) n.doubles.push_back(d);
    }
    Numbers back;
    ASSERT_TRUE(fromJson(toJson(n), back));
    ASSERT_EQ(back.floats.size(), n.floats.size());
    ASSERT_EQ(back.doubles.size(), n.doubles.size());
    for (size_t k = 0; k < n.floats.size(); ++k) {
        // Comparing bits also tells -0.0 from 0.0, which == treats as equal.
        ASSERT_EQ(std::bit_cast<uint32_t>(back.floats[k]), std::bit_cast<uint32_t>(n.floats[k])) << n.floats[k];
    }
    for (size_t k = 0; k < n.doubles.size(); ++k) ASSERT_EQ(back.doubles[k], n.doubles[k]);
}

// The shortest text of the largest float (3.4028235e38) is a little above it as a
// double, yet reads back to it; one step further is out of range.
TEST(RecordJson, TheLargestFloatsReadBackAndBeyondThemIsRefused) {
    Numbers n;
    // min() is the smallest positive normal float, not the most negative one, so the lower end is
    // listed as -max().
    n.floats = {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min()};
    Numbers back;
    ASSERT_TRUE(fromJson(toJson(n), back)) << toJson(n);
    ASSERT_EQ(back.floats, n.floats);
    // The largest float is about 3.40282347e38 and the rounding limit above it about
    // 3.40282357e38. 3.4028235e38 is below that limit and rounds to the largest float;
    // 3.4028236e38 is above it and is refused.
    EXPECT_FALSE(fromJson(R"({"floats":[3.4028236e38]})", back));
    EXPECT_FALSE(fromJson(R"({"floats":[-1e39]})", back));
}

TEST(RecordJson, FloatsAreWrittenInTheirShortestForm) {
    Numbers n;
    // Widened to a double, 0.1f would print as 0.10000000149011612, so the writer has to pick
    // digits by float precision. Whole values keep a decimal part, as 100.0 does.
    n.floats = {0.1f, 1.5f, 100.0f, -2.75f};
    EXPECT_EQ(toJson(n), R"({"floats":[0.1,1.5,100.0,-2.75],"doubles":[]})");
}

// NaN and infinities have no JSON form: the checked writer refuses them, naming the field,
// so no save can produce a file its reader turns down.
TEST(RecordJson, CheckedWriterRefusesNonFiniteNumbersAndNamesTheField) {
    struct Case {
        const char* field;
        // Breaks one field of a default record, so the error has only that field to name.
        std::function<void(Everything&)> spoil;
    };
    const Case cases[] = {
        {"f", [](Everything& e) { e.f = std::numeric_limits<float>::quiet_NaN(); }},
        {"d", [](Everything& e) { e.d = -std::numeric_limits<double>::infinity(); }},
        {"trio[2]", [](Everything& e) { e.trio[2] = std::numeric_limits<float>::infinity(); }},
    };
    for (const Case& c : cases) {
        Everything e;
        c.spoil(e);
        std::string error;
        EXPECT_FALSE(checkedJson(e, &error).has_value()) << c.field;
        EXPECT_EQ(error, std::string(c.field) + ": not a finite number");
        Everything back;
        EXPECT_FALSE(fromJson(toJson(e), back)) << "the unchecked text is refused by the reader";
    }
    // The finite entries ahead of the NaN show that the reported index points at the bad element
    // and not just at the list.
    Numbers n{{1.5f}, {0.0, std::nan("")}};
    std::string error;
    EXPECT_FALSE(checkedJson(n, &error).has_value());
    EXPECT_EQ(error, "doubles[1]: not a finite number");
    Everything fine;
    EXPECT_EQ(checkedJson(fine), toJson(fine));
}

}  // namespace
}  // namespace fb
