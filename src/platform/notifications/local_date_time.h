// A date and time as the device's clock reads it, in its time zone, summer time included.
#pragma once

#include <compare>
#include <string>

namespace platform
{
struct LocalDateTime
{
    int year = 1970;
    /// From 1.
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static LocalDateTime FromUnix(double seconds);
    /// An hour that a change to summer time skips counts as the hour after it.
    double ToUnix() const;

    /// Midnight of the same day.
    LocalDateTime Date() const { return {year, month, day}; }
    /// By the calendar, so a day that summer time shortens or lengthens is still one day.
    LocalDateTime AddDays(int days) const;
    /// Sunday 0 to Saturday 6.
    int Weekday() const;

    /// "2026-02-04T13:00:00"; Parse throws std::invalid_argument on anything else.
    std::string ToText() const;
    static LocalDateTime Parse(const std::string& text);

    auto operator<=>(const LocalDateTime&) const = default;
};
} // namespace platform
