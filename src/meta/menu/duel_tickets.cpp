/*
 * Keeps the ticket count and the refill clock's start in the saved data. No timer runs here:
 * CollectEarned works out from the time passed what has been earned, so time with the app closed
 * counts too.
 */
#include "meta/menu/duel_tickets.h"

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "game/state/data.h"

#include <Poco/DateTime.h>
#include <Poco/DateTimeFormat.h>
#include <Poco/DateTimeFormatter.h>
#include <Poco/DateTimeParser.h>

#include <algorithm>
#include <limits>

namespace Zelmor::Glinterra::DuelTickets
{
using namespace Data::ConstStrings;

namespace
{
constexpr std::int64_t MINUTE = 60;

/// "Tue, 03 Feb 2026 14:05:09 GMT", in any locale.
std::string Format(std::int64_t instant)
{
    return Poco::DateTimeFormatter::format(Poco::Timestamp::fromEpochTime(instant), Poco::DateTimeFormat::HTTP_FORMAT);
}

void SetClock(std::int64_t start)
{
    Data::Save(COOL_DOWN_START, Format(start));
}

void StopClock()
{
    Data::Save(COOL_DOWN_START, "");
}

void SetCount(int count)
{
    Data::Save(REMAINING_DUEL_COUNT, count);
}
} // namespace

int Count()
{
    // A negative stored count reads as 0, and the upper limit leaves room for AddOne to add 1
    // without overflow.
    return std::clamp(Data::LoadInt(REMAINING_DUEL_COUNT, FULL), 0, std::numeric_limits<int>::max() - 1);
}

bool HasTicket()
{
    return Data::LoadInt(REMAINING_DUEL_COUNT, 0) > 0;
}

std::optional<std::int64_t> ClockStart()
{
    const std::string text = Data::LoadString(COOL_DOWN_START);
    Poco::DateTime parsed;
    int zone = 0;
    if (!Poco::DateTimeParser::tryParse(Poco::DateTimeFormat::HTTP_FORMAT, text, parsed, zone))
        return std::nullopt;

    // The parser makes a date of almost anything, so only what reads back the same counts.
    const std::int64_t start = parsed.timestamp().epochTime();
    return Format(start) == text ? std::optional(start) : std::nullopt;
}

void Spend()
{
    // A clock already running is left alone, so spending a second ticket doesn't lose the wait so
    // far.
    if (!ClockStart())
        SetClock(WallClock::UnixSeconds());
    SetCount(std::max(Count() - 1, 0));
}

void Refill()
{
    StopClock();
    SetCount(FULL);
}

void AddOne()
{
    SetCount(Count() + 1);
}

void ShortenWait(int minutes)
{
    // An earlier start means more time has passed: 10 minutes move it back by 600 seconds, which
    // the next CollectEarned counts.
    if (const auto start = ClockStart(); start && Count() < FULL)
        SetClock(*start - minutes * MINUTE);
}

int CollectEarned(int cooldownMinutes)
{
    int count = Count();
    // Extra tickets are kept, where the limit below would cut 7 to 5 once one was earned.
    if (count > FULL)
        return count;

    const std::string clockText = Data::LoadString(COOL_DOWN_START);
    Log::Info("Cooldown start = {}", clockText);
    const std::int64_t now = WallClock::UnixSeconds();
    // The cooldown must be above zero, because the time passed is divided by this.
    const std::int64_t period = cooldownMinutes * MINUTE;
    // A clock that starts further ahead than a whole set takes to fill would keep the tickets away for good.
    if (const auto start = ClockStart(); start && *start - now > FULL * period)
    {
        Log::Warning("The duel tickets' clock starts at {}, long after now, and starts again now", clockText);
        SetClock(now);
    }
    else if (start)
    {
        // With a 15 minute cooldown and 2000 seconds passed, 2 tickets are earned. The start moves
        // on by 1800, so the other 200 seconds still count towards the next.
        const std::int64_t earned = (now - *start) / period;
        if (earned > FULL)
        {
            count = FULL;
            StopClock();
        }
        else if (earned > 0)
        {
            count = std::min(count + static_cast<int>(earned), FULL);
            SetClock(*start + earned * period);
        }
    }
    else if (count < FULL || !clockText.empty())
    {
        Log::Warning("The duel tickets' clock is missing or damaged, and starts again now");
        SetClock(WallClock::UnixSeconds());
    }
    // Stored even when nothing was earned: the first call thereby saves the full set that Count
    // assumed, and HasTicket turns true.
    SetCount(count);
    return count;
}
} // namespace Zelmor::Glinterra::DuelTickets
