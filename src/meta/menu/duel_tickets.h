// The stored duel tickets and the clock that gives them back. Everything that spends or grants one goes through here.
#pragma once

#include <cstdint>
#include <optional>

namespace Zelmor::Glinterra::DuelTickets
{
inline constexpr int FULL = 5;

/// A full set until a count is stored. Only the wheel takes it above FULL.
int Count();
/// False until a count is stored, which the menu does once duels are open.
bool HasTicket();
/// Seconds since 1970 from which the refill clock runs. None when no clock runs, or its text is damaged.
std::optional<std::int64_t> ClockStart();

/// Takes one, and starts the clock unless it runs already.
void Spend();
/// Fills the set and stops the clock.
void Refill();
void AddOne();
/// Brings the next ticket nearer, if one is awaited.
void ShortenWait(int minutes);
/// Adds a ticket for each whole cooldown that has passed on the clock. Returns the count.
int CollectEarned(int cooldownMinutes);
} // namespace Zelmor::Glinterra::DuelTickets
