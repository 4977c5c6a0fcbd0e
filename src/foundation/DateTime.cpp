/*
 * Converts between calendar fields and a single tick count. The field constructor validates its
 * input and goes through DaysFromCivil; ToCivil runs the same arithmetic backwards for the year,
 * month and day getters, while the time-of-day getters need only remainders of the ticks. Current
 * time and zone offsets come from Clock.
 */
#include "foundation/DateTime.h"

#include "foundation/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace qb {

namespace {
// Days from 0001-01-01 to the given date (proleptic Gregorian), after H. Hinnant's algorithm.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years start in March here, so a leap day falls at the year's end: 2024-02-29 counts as year
  // 2023, with doy 365.
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  // March is month 0 and February 11; (153 * month + 2) / 5 gives the days before it: 0, 31, 61
  // and so on.
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  int64_t daysFrom1970 = era * 146097 + doe - 719468;
  return daysFrom1970 + DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw std::out_of_range(fmt::format("DateTime: month {} is not 1 to 12", month));
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
  // The month is tested before DaysInMonth is called, so a bad month is reported here with the
  // whole date.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
    throw std::out_of_range(fmt::format("DateTime: {}-{}-{} {}:{}:{}.{} is not a valid date and time", year, month,
                                        day, hour, minute, second, millisecond));
  int64_t seconds = ((DaysFromCivil(year, month, day) * 24 + hour) * 60 + minute) * 60 + second;
  ticks_ = seconds * kTicksPerSecond + millisecond * kTicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return {Clock::UtcNowTicks(), DateTimeKind::Utc}; }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime::Civil DateTime::ToCivil() const {
  int64_t z = ticks_ / kTicksPerDay - kUnixEpochTicks / kTicksPerDay + 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  // Taking out the leap days first keeps the division by 365 from running into the next year: day
  // 146096, the era's last, gives 399, not 400.
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y, m, d};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / (3600 * kTicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond)); }
int DateTime::Second() const { return static_cast<int>(ticks_ % (60 * kTicksPerSecond) / kTicksPerSecond); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ % kTicksPerSecond / kTicksPerMillisecond); }

int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int months) const {
  Civil c = ToCivil();
  // Months are counted from zero across years, so carries need no special case: January 2024 minus
  // one is 24287, which splits into year 2023 and month 12. A result outside years 1 to 9999
  // throws out_of_range.
  int monthIndex = c.year * 12 + (c.month - 1) + months;
  int year = monthIndex / 12;
  int month = monthIndex % 12 + 1;
  int day = std::min(c.day, DaysInMonth(year, month));
  DateTime date(year, month, day, 0, 0, 0, 0, kind_);
  // The time of day is added back as ticks because the constructor's fields stop at milliseconds
  // and would lose the finer part.
  return date.AddTicks(ticks_ % kTicksPerDay);
}

int64_t DateTime::DaysBetween(const DateTime& from, const DateTime& to) {
  // Each side is cut to whole days before subtracting, so 23:59 to 00:01 the next day counts as 1.
  return to.ticks_ / kTicksPerDay - from.ticks_ / kTicksPerDay;
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset depends on the instant; guess it from the local ticks, then settle it.
  int64_t guess = ticks_ - Clock::LocalOffsetTicks(ticks_);
  return {ticks_ - Clock::LocalOffsetTicks(guess), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return {ticks_ + Clock::LocalOffsetTicks(ticks_), DateTimeKind::Local};
}

}  // namespace qb
