/*
 * Converts between calendar fields in the device's time zone and seconds since 1970 by way of
 * std::tm. FromCalendar and ToCalendar bridge the two layouts, and mktime does the rest: it finds
 * the time stamp, the weekday and the right date for fields that ran over.
 */
#include "platform/notifications/local_date_time.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace platform
{
namespace
{
constexpr int FIRST_YEAR = 1900;

LocalDateTime FromCalendar(const std::tm& calendar)
{
    return {calendar.tm_year + FIRST_YEAR,
            calendar.tm_mon + 1,
            calendar.tm_mday,
            calendar.tm_hour,
            calendar.tm_min,
            calendar.tm_sec};
}

std::tm ToCalendar(const LocalDateTime& time)
{
    // std::tm counts years from 1900 and months from 0, so February 2026 becomes year 126, month
    // 1.
    std::tm calendar{};
    calendar.tm_year = time.year - FIRST_YEAR;
    calendar.tm_mon = time.month - 1;
    calendar.tm_mday = time.day;
    calendar.tm_hour = time.hour;
    calendar.tm_min = time.minute;
    calendar.tm_sec = time.second;
    // Let the time zone say whether summer time applies on that day.
    calendar.tm_isdst = -1;
    return calendar;
}

/// Brings fields that ran over, such as the 32nd of a month, back into their ranges.
LocalDateTime Normalise(const LocalDateTime& time)
{
    std::tm calendar = ToCalendar(time);
    std::mktime(&calendar);
    return FromCalendar(calendar);
}
} // namespace

LocalDateTime LocalDateTime::FromUnix(double seconds)
{
    // Rounds down rather than towards zero, so that -0.5 gives -1, the second it lies in, before
    // 1970 as well.
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm calendar{};
    localtime_r(&whole, &calendar);
    return FromCalendar(calendar);
}

double LocalDateTime::ToUnix() const
{
    std::tm calendar = ToCalendar(*this);
    return static_cast<double>(std::mktime(&calendar));
}

LocalDateTime LocalDateTime::AddDays(int days) const
{
    // Counted at noon, which no change of the clock reaches, then set back to the clock time asked for.
    LocalDateTime noon = *this;
    noon.hour = 12;
    noon.minute = noon.second = 0;
    noon.day += days;
    // 31 January plus one day goes in as 32 January and comes out as 1 February; a negative count
    // works the same way backwards.
    const LocalDateTime date = Normalise(noon);
    return {date.year, date.month, date.day, hour, minute, second};
}

int LocalDateTime::Weekday() const
{
    LocalDateTime noon = Date();
    noon.hour = 12;
    std::tm calendar = ToCalendar(noon);
    // Called for its side effect: mktime fills in tm_wday from the date. For 4 February 2026, a
    // Wednesday, that is 3.
    std::mktime(&calendar);
    return calendar.tm_wday;
}

std::string LocalDateTime::ToText() const
{
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

LocalDateTime LocalDateTime::Parse(const std::string& text)
{
    LocalDateTime time;
    char rest = 0;
    // The final %c catches trailing text: a complete time reads exactly 6 fields, while a "Z"
    // after it makes 7 and is refused.
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &time.year, &time.month, &time.day,
                                 &time.hour, &time.minute, &time.second, &rest);
    // The lower bounds are needed because %2d also accepts a sign, as in "-1". A second of 60 is
    // let through, and ToUnix carries it into the next minute.
    if (read != 6 || time.month < 1 || time.month > 12 || time.day < 1 || time.day > 31 || time.hour > 23 ||
        time.minute > 59 || time.second > 60 || time.hour < 0 || time.minute < 0 || time.second < 0)
        throw std::invalid_argument("not a local date and time: " + text);
    return time;
}
} // namespace platform
