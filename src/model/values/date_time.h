#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t Ticks = 0;

    /// These saturate at the length of the calendar.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }

    /// The components, as a countdown shows them.
    int32_t Days() const { return static_cast<int32_t>(Ticks / TicksPerDay); }
    int32_t Hours() const { return static_cast<int32_t>(Ticks / TicksPerHour % 24); }
    int32_t Minutes() const { return static_cast<int32_t>(Ticks / TicksPerMinute % 60); }
    int32_t Seconds() const { return static_cast<int32_t>(Ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A calendar time in ticks from year 1, with a kind. Results are held within the years 1 to 9999.
/// A UTC and a local time are compared and subtracted as instants, any other pair by their ticks.
class DateTime {
public:
    DateTime() = default;
    DateTime(int64_t ticks, DateTimeKind kind);

    /// Throws std::out_of_range for a day or a time that does not exist.
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime Now();
    static DateTime UtcNow();

    /// A file time counts ticks from 1601-01-01 UTC. FromFileTime gives a local time, FromFileTimeUtc a UTC one.
    static DateTime FromFileTime(int64_t fileTime);
    static DateTime FromFileTimeUtc(int64_t fileTime);
    /// A time of unspecified kind counts as local for the first and as UTC for the second. Before 1601 gives 0.
    int64_t ToFileTime() const;
    int64_t ToFileTimeUtc() const;

    /// ISO 8601. A text with an offset becomes a local time.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToIsoString() const;

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::TicksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan span) const { return {_ticks + span.Ticks, _kind}; }
    DateTime operator-(TimeSpan span) const { return {_ticks - span.Ticks, _kind}; }
    TimeSpan operator-(DateTime other) const;
    bool operator==(DateTime other) const { return (*this - other).Ticks == 0; }
    std::strong_ordering operator<=>(DateTime other) const { return (*this - other).Ticks <=> 0; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// The model's clock.
struct Time {
    static DateTime Now() { return DateTime::Now(); }
};

/// Stops the clock of the whole process at a chosen time while it lives.
class ScopedClock {
public:
    explicit ScopedClock(DateTime now = DateTime::UtcNow());
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
    ~ScopedClock();

    void Set(DateTime now);
    void Advance(TimeSpan span);

private:
    int64_t _previous;
};

}  // namespace model
