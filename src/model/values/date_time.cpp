#include "model/values/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace model {
namespace {

namespace chrono = std::chrono;

constexpr int64_t UnixEpochDay = 719'162;
constexpr int64_t UnixEpoch = UnixEpochDay * TimeSpan::TicksPerDay;
constexpr int64_t FileTimeEpoch = 584'388 * TimeSpan::TicksPerDay;
constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

constexpr int64_t Running = -1;
std::atomic<int64_t> stoppedClock = Running;

chrono::year_month_day DayOf(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int lowest, int highest) { return value >= lowest && value <= highest; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    const auto date = chrono::year(year) / month / day;
    if (!date.ok() || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    return UnixEpoch + chrono::sys_days(date).time_since_epoch().count() * TimeSpan::TicksPerDay +
           ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

/// The zone's offset at an instant, in whole minutes as the text form has it.
int64_t OffsetAtUtc(int64_t utcTicks) {
    const std::time_t seconds = utcTicks / TimeSpan::TicksPerSecond - UnixEpoch / TimeSpan::TicksPerSecond;
    std::tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute : 0;
}

int64_t OffsetAtLocal(int64_t localTicks) {
    return OffsetAtUtc(localTicks - OffsetAtUtc(localTicks - OffsetAtUtc(localTicks)));
}

/// Reads a date's text from the left. A part that is not there marks the whole as failed.
struct Scanner {
    std::string_view Rest;
    bool Failed = false;

    bool Skip(char c) {
        if (!Rest.starts_with(c)) return false;
        Rest.remove_prefix(1);
        return true;
    }
    bool AtDigit() const { return !Rest.empty() && Rest[0] >= '0' && Rest[0] <= '9'; }
    int Digits(int count) {
        int number = 0;
        for (; count > 0 && AtDigit(); --count, Rest.remove_prefix(1)) number = number * 10 + (Rest[0] - '0');
        Failed |= count > 0;
        return number;
    }
    int TwoDigitsAfter(char separator) {
        Failed |= !Skip(separator);
        return Digits(2);
    }
    int64_t Fraction() {
        if (!Skip('.')) return 0;
        int64_t ticks = 0;
        int64_t weight = TimeSpan::TicksPerSecond;
        do {
            weight /= 10;
            ticks += Digits(1) * weight;
        } while (AtDigit());
        return ticks;
    }
    std::optional<int64_t> Offset() {
        const int sign = Skip('+') ? 1 : Skip('-') ? -1 : 0;
        if (sign == 0) return std::nullopt;
        const int hours = Digits(2);
        const int minutes = Skip(':') || AtDigit() ? Digits(2) : 0;
        Failed |= hours > 23 || minutes > 59;
        return TimeSpan::TicksPerMinute * sign * (hours * 60 + minutes);
    }
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto longest = static_cast<double>(MaxTicks);
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TicksPerSecond, -longest, longest))};
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(std::clamp<int64_t>(ticks, 0, MaxTicks)), _kind(kind) {}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) throw std::out_of_range("No such date or time");
    return {*ticks, kind};
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    if (const int64_t stopped = stoppedClock; stopped != Running) return {stopped, DateTimeKind::Utc};
    const chrono::nanoseconds sinceEpoch = chrono::system_clock::now().time_since_epoch();
    return {UnixEpoch + sinceEpoch.count() / 100, DateTimeKind::Utc};
}

DateTime DateTime::FromFileTime(int64_t fileTime) {
    return FromFileTimeUtc(fileTime).ToLocalTime();
}

DateTime DateTime::FromFileTimeUtc(int64_t fileTime) {
    return {FileTimeEpoch + std::clamp<int64_t>(fileTime, 0, MaxTicks), DateTimeKind::Utc};
}

int64_t DateTime::ToFileTime() const {
    return ToUniversalTime().ToFileTimeUtc();
}

int64_t DateTime::ToFileTimeUtc() const {
    return std::max<int64_t>((_kind == DateTimeKind::Local ? ToUniversalTime()._ticks : _ticks) - FileTimeEpoch, 0);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner{text};
    const int year = scanner.Digits(4);
    const int month = scanner.TwoDigitsAfter('-');
    const int day = scanner.TwoDigitsAfter('-');
    const bool hasTime = !scanner.Rest.empty();
    const int hour = hasTime ? scanner.TwoDigitsAfter('T') : 0;
    const int minute = hasTime ? scanner.TwoDigitsAfter(':') : 0;
    const int second = hasTime ? scanner.TwoDigitsAfter(':') : 0;
    const int64_t fraction = scanner.Fraction();
    const auto offset = scanner.Offset();
    const bool utc = !offset && scanner.Skip('Z');

    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks || scanner.Failed || !scanner.Rest.empty()) return std::nullopt;
    if (offset) return DateTime(*ticks + fraction - *offset, DateTimeKind::Utc).ToLocalTime();
    return DateTime(*ticks + fraction, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::ToIsoString() const {
    auto text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const int64_t fraction = _ticks % TimeSpan::TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_kind == DateTimeKind::Utc) text += 'Z';
    if (_kind == DateTimeKind::Local) {
        const int64_t minutes = OffsetAtLocal(_ticks) / TimeSpan::TicksPerMinute;
        text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(DayOf(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(DayOf(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(DayOf(_ticks).day()));
}

DateTime DateTime::ToLocalTime() const {
    return _kind == DateTimeKind::Local ? *this : DateTime(_ticks + OffsetAtUtc(_ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : DateTime(_ticks - OffsetAtLocal(_ticks), DateTimeKind::Utc);
}

DateTime DateTime::AddMonths(int months) const {
    const auto index = static_cast<int>(std::clamp<int64_t>(int64_t{months} + Year() * 12 + Month() - 1, 12, 119'999));
    const int year = index / 12;
    const int month = index % 12 + 1;
    const auto lastDay = static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
    return From(year, month, std::min(Day(), static_cast<int>(lastDay)), 0, 0, 0, _kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
    return AddMonths(std::clamp(years, -10'000, 10'000) * 12);
}

TimeSpan DateTime::operator-(DateTime other) const {
    if (_kind == other._kind || _kind == DateTimeKind::Unspecified || other._kind == DateTimeKind::Unspecified)
        return {_ticks - other._ticks};
    return {ToUniversalTime()._ticks - other.ToUniversalTime()._ticks};
}

ScopedClock::ScopedClock(DateTime now) : _previous(stoppedClock) {
    Set(now);
}

ScopedClock::~ScopedClock() {
    stoppedClock = _previous;
}

void ScopedClock::Set(DateTime now) {
    stoppedClock = now.ToUniversalTime().Ticks();
}

void ScopedClock::Advance(TimeSpan span) {
    Set(DateTime::UtcNow() + span);
}

}  // namespace model
