#pragma once
#include <cstdint>
#include <compare>

namespace qb {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time of day in ticks of 100 ns since 0001-01-01 00:00 (proleptic
// Gregorian), with the kind saying whether it is UTC, local time or unspecified. Local
// conversions use the zone of Clock.
class DateTime {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 864'000'000'000;
  // 1970-01-01 00:00.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

  static DateTime UtcNow();
  static DateTime Now();
  // Midnight of the current local date.
  static DateTime Today() { return Now().Date(); }

  static bool IsLeapYear(int year);
  // 28 to 31; month 1 to 12.
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // 0 Sunday to 6 Saturday.
  int DayOfWeek() const;
  // Seconds since the date's midnight.
  int SecondOfDay() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerSecond); }

  // Midnight of the same date, same kind.
  DateTime Date() const { return {ticks_ - ticks_ % kTicksPerDay, kind_}; }
  DateTime AddTicks(int64_t ticks) const { return {ticks_ + ticks, kind_}; }
  DateTime AddSeconds(int64_t seconds) const { return AddTicks(seconds * kTicksPerSecond); }
  DateTime AddDays(int64_t days) const { return AddTicks(days * kTicksPerDay); }
  // The same day of month and time of day, months later (or earlier), with the day clamped to
  // the target month's length: January 31 plus one month is February 28 or 29.
  DateTime AddMonths(int months) const;
  // Whole days from the date of `from` to the date of `to` (negative when `to` is earlier);
  // both are read as they stand, so pass two local dates.
  static int64_t DaysBetween(const DateTime& from, const DateTime& to);

  // A local or unspecified time is taken as local time; a UTC one is returned unchanged.
  DateTime ToUniversalTime() const;
  // A UTC or unspecified time is taken as UTC; a local one is returned unchanged.
  DateTime ToLocalTime() const;

  // Compares the ticks only, as the kind is not part of the instant's order.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

 private:
  struct Civil {
    int year, month, day;
  };
  Civil ToCivil() const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace qb
