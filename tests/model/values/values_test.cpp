/*
 * Pins down edge cases of the value types: null-aware lists, ordered maps, named enums, clamped
 * arithmetic, random draws, a keyed concurrent list and dates. Tests that depend on local time
 * share a fixture that swaps the process's TZ variable and puts it back afterwards. Chance and the
 * clock are replaced by objects declared inside the test that needs them.
 */
#include "model/values/values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <set>
#include <thread>

#include "model/values/arithmetic.h"
#include "model/values/concurrent_list.h"
#include "model/values/strong_random.h"

namespace model {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int32_t Highest = std::numeric_limits<int32_t>::max();
constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();

// Eleventh gets 11 by following Tenth, and Negative comes last despite its low value, so
// declaration order can be told from numeric order.
NAMED_ENUM(Sparse, First, Tenth = 10, Eleventh, Negative = -2);
FLAGS_ENUM(Bits, None = 0, Low = 1, Middle = 1 << 1, High = 0x10);

/// Puts the process in a zone that is one hour ahead of UTC, and two in summer.
class DateTimeTest : public testing::Test {
protected:
    void SetUp() override {
        // Read before setenv, which may invalidate what getenv returned. Null here means that TZ
        // was not set.
        _previous = std::getenv("TZ");
        // POSIX counts offsets westward, so CET-1 is UTC+1. Summer time starts on March's last
        // Sunday at 02:00, the default hour, and tzset makes the C library take up the change.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        _previous.IsNull() ? unsetenv("TZ") : setenv("TZ", _previous.c_str(), 1);
        tzset();
    }

private:
    String _previous;
};

TEST(Values, MisuseThrowsInsteadOfCrashing) {
    EXPECT_THROW(Shared<std::string>()->clear(), NullError);
    List<int32_t> list;
    EXPECT_THROW(list[0], std::out_of_range);
    EXPECT_THROW(list.back(), std::out_of_range);
}

TEST(Values, AListThatWasEmptiedIsNotNull) {
    List<int32_t> list;
    // Removing from a list that never held anything leaves it null. Once an element has been
    // stored, taking it out again leaves an empty list instead.
    list.RemoveAll([](int32_t) { return true; });
    EXPECT_TRUE(list.IsNull());
    list.push_back(1);
    list.Remove(1);
    EXPECT_FALSE(list.IsNull());
}

TEST(Values, AMapKeepsInsertionOrderThroughRemovals) {
    Map<int32_t> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.Remove("c");
    map["b"] += 10;
    map["c"] = 4;
    // Looking up a missing key gives 0 and adds no entry, as the three pairs below show.
    EXPECT_EQ(map.Get("absent"), 0);
    EXPECT_THAT(map, ElementsAre(Pair("a", 2), Pair("b", 13), Pair("c", 4)));
}

TEST(Values, EnumsKnowTheirNames) {
    EXPECT_THAT(EnumValues<Sparse>(), ElementsAre(Sparse::First, Sparse::Tenth, Sparse::Eleventh, Sparse::Negative));
    EXPECT_EQ(EnumName(Sparse::Eleventh), "Eleventh");
    EXPECT_EQ(EnumName(static_cast<Sparse>(3)), "3");
    auto bits = Bits::Middle;
    bits |= Bits::High;
    EXPECT_EQ(EnumName(bits), "Middle, High");
    // Asks for 1|2 while bits holds 2|16, so one of two flags is not enough.
    EXPECT_FALSE(HasFlag(bits, Bits::Low | Bits::Middle));
    // 5 is Low plus 4, which has no name, so the whole number is written.
    EXPECT_EQ(EnumName(static_cast<Bits>(5)), "5");
    EXPECT_EQ(ParseEnum<Sparse>("Tenth"), Sparse::Tenth);
    EXPECT_EQ(ParseEnum<Sparse>("Tent"), std::nullopt);
}

TEST(Arithmetic, IsDefinedAtTheExtremes) {
    // 0.29 * 100 in doubles is 28.999999999999996, which truncates to 28.
    EXPECT_EQ(PercentOf(29, 100), 28);
    EXPECT_EQ(PercentOf(Highest, Lowest), Lowest);
    EXPECT_EQ(SaturatingSubtract(0, Lowest), Highest);
    EXPECT_EQ(SaturatingMultiply(Lowest, Lowest), Highest);
    EXPECT_EQ(Truncate(std::nan("")), 0);
    EXPECT_EQ(RoundToEven(2.5), 2);
    EXPECT_EQ(RoundToEven(3.5), 4);
}

TEST(StrongRandom, DrawsWithinItsBounds) {
    const ScopedRandom seeded(1);
    std::set<int32_t> exclusive, inclusive;
    for (int i = 0; i < 200; ++i) {
        exclusive.insert(StrongRandom::Next(1, 3));
        inclusive.insert(StrongRandom::Next(1, 3, true));
    }
    EXPECT_THAT(exclusive, ElementsAre(1, 2));
    EXPECT_THAT(inclusive, ElementsAre(1, 2, 3));
    EXPECT_EQ(StrongRandom::Next(4, 4), 4);
    EXPECT_THROW(StrongRandom::Next(5, 4), std::invalid_argument);

    // Takes over from the seeded source and gives the highest draw, at which 100 in 100 still
    // misses.
    const ScopedRandom highest([](int32_t, int32_t upper) { return upper - 1; });
    EXPECT_FALSE(StrongRandom::Chance(100, 100));
    EXPECT_TRUE(StrongRandom::Chance(101, 100));
}

TEST(ConcurrentList, KeysAreNotPositionsAndAreNeverReused) {
    ConcurrentList<std::string> list({"a", "b", "c"});
    list.RemoveKey(1);
    // The first three items hold keys 0 to 2, and the removed key 1 is not given out again. Get
    // takes a position instead, so Get(1) finds "c".
    EXPECT_EQ(list.Add("a"), 3);
    EXPECT_EQ(list.Get(1), "c");
    EXPECT_EQ(list.Get(3), "");
    list.Remove("a");
    EXPECT_THAT(list.Values(), ElementsAre("c", "a"));
}

TEST(ConcurrentList, ThreadsMayAddRemoveAndWalkAtOnce) {
    ConcurrentList<int32_t> list;
    {
        // The threads join at the end of this block, before the totals are read.
        std::vector<std::jthread> threads;
        for (int32_t thread = 1; thread <= 4; ++thread) {
            threads.emplace_back([&list, thread] {
                for (int32_t i = 0; i < 200; ++i) {
                    list.Add(thread);
                    list.RemoveKey(list.Add(0));
                    // Each thread counts its own number, so the result is exact while others
                    // change the list.
                    EXPECT_EQ(list.Where([thread](int32_t item) { return item == thread; }).Count(), i + 1);
                }
            });
        }
    }
    EXPECT_EQ(list.Count(), 800);
    // 4 threads of 200 rounds used two keys a round, 0 to 1599.
    EXPECT_EQ(list.Add(0), 1600);
}

TEST_F(DateTimeTest, ReadsAndWritesEachKind) {
    // Fractions are cut, not rounded, after seven digits. Offsets become local time: 23:00-03:30
    // is 02:30 UTC the next day, hence 03:30+01:00. The last two rows lie on either side of the
    // change to summer time at 01:00 UTC.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
        {"2024-02-29T10:20:30.1200000Z", "2024-02-29T10:20:30.12Z"},
        {"2024-02-29T10:20:30.000000199", "2024-02-29T10:20:30.0000001"},
        {"2021-07-01T12:00:00+02:00", "2021-07-01T12:00:00+02:00"},
        {"2021-01-01T23:00:00-03:30", "2021-01-02T03:30:00+01:00"},
        {"2021-03-28T01:30:00+01:00", "2021-03-28T01:30:00+01:00"},
        {"2021-03-28T01:30:00+00:00", "2021-03-28T03:30:00+02:00"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToIsoString(), written);
    for (const char* text :
         {"", "2023-02-29T00:00:00", "2021-01-01T24:00:00", "0000-01-01T00:00:00", "2021-01-01T00:00",
          "2021-01-01T00:00:00.", "2021-01-01T00:00:00Zx", "2021-01-01T00:00:00+99:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST_F(DateTimeTest, FileTimesCountFrom1601InUtc) {
    constexpr int64_t unixEpoch = 116'444'736'000'000'000;
    EXPECT_EQ(DateTime::FromFileTimeUtc(unixEpoch).ToIsoString(), "1970-01-01T00:00:00Z");
    EXPECT_EQ(DateTime::FromFileTime(unixEpoch).ToIsoString(), "1970-01-01T01:00:00+01:00");
    EXPECT_EQ(DateTime::FromFileTime(unixEpoch).ToFileTimeUtc(), unixEpoch);
    EXPECT_EQ(DateTime::From(1970, 1, 1, 1).ToFileTime(), unixEpoch);
    EXPECT_EQ(DateTime().ToFileTimeUtc(), 0);
    // The largest count reaches some 29,000 years past 1601, so the date stops at the last year.
    EXPECT_EQ(DateTime::FromFileTime(std::numeric_limits<int64_t>::max()).Year(), 9999);
}

TEST_F(DateTimeTest, FollowsAReplacedClockAndTheCalendar) {
    ScopedClock clock(DateTime::From(2024, 2, 28, 23, 0, 0, DateTimeKind::Utc));
    clock.Advance(TimeSpan::FromMinutes(30));
    // 23:30 UTC is already 29 February locally, a day that 2023 lacks, so the result falls back to
    // the 28th.
    EXPECT_EQ(Time::Now().AddYears(-1).ToIsoString(), "2023-02-28T00:30:00+01:00");
    EXPECT_EQ(Time::Now().DayOfWeek(), 4);
    // Local and UTC times are subtracted as instants, so the zone's hour does not show.
    EXPECT_EQ((Time::Now() - DateTime::UtcNow()).Ticks, 0);
}

}  // namespace
}  // namespace model
