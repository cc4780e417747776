/*
 * Keeps the menu's duel ticket display in step with the ticket count. UpdateRemainingDuel collects
 * what has been earned, shows the count and, at zero, starts a routine that rewrites the countdown
 * every second. When the countdown runs out, that routine calls UpdateRemainingDuel again, which
 * shows the new ticket or starts the next countdown.
 */
#include "meta/menu/main.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "localisation/localization_key.h"
#include "localisation/localization_manager.h"
#include "meta/menu/duel_tickets.h"
#include "platform/analytics/crash_reporter.h"
#include "platform/services.h"
#include "services/remote_config/firebase_controller.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr int DEFAULT_COOLDOWN = 30;
/// Width over height.
constexpr float NARROW_ASPECT = 0.57f;

/// 0 or less once the count is due to change.
std::int64_t SecondsToNextTicket(int cooldownMinutes)
{
    const auto start = DuelTickets::ClockStart();
    if (!start || DuelTickets::HasTicket())
        return 0;
    // With a start at 1000, a cooldown of 30 and a clock at 2500 this gives 1000 + 1800 - 2500 =
    // 300 seconds. The 64-bit factor keeps the product from overflowing an int.
    return *start + cooldownMinutes * std::int64_t{60} - WallClock::UnixSeconds();
}

std::string CountdownText(std::int64_t seconds)
{
    const std::string time = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return LocalizationManager::GetTranslation(LocalizationKey::duel_nextmatch, LocalizationParameter::duel_nextmatch_n,
                                               time);
}
} // namespace

void Zelmor_Main::SetDuelCoolDown()
{
    try
    {
        const int minutes = FirebaseController::Instance()->rc_duel_mode_cooldown_period();
        // In minutes. If the read above throws, DUEL_COOLDOWN keeps the value it had.
        DUEL_COOLDOWN = minutes > 0 ? minutes : DEFAULT_COOLDOWN;
    }
    catch (const std::exception& failure)
    {
        Log::Error("{}", failure.what());
        platform::Use<platform::CrashReporter>().Record(failure);
    }
}

void Zelmor_Main::UpdateRemainingDuel()
{
    // Collected before the label is checked, so earned tickets count even where there is no label
    // to show them.
    const int count = DuelTickets::CollectEarned(DUEL_COOLDOWN);
    if (!duelRemainingText)
        return;
    ShowTickets(count);

    m_countdown.Stop();
    if (count == 0)
        m_countdown = StartRoutine(UpdateEverySecond());
}

void Zelmor_Main::ShowTickets(int count)
{
    const bool none = count == 0;
    duelRemainingText->SetText(fmt::format("{}/{}", count, DuelTickets::FULL));
    duelRemainingText2->SetEnabled(none);
    // Counts above FULL + 1 share one slider position, while the text still gives the real count.
    duelRemainingTabSlider->SetValue(static_cast<float>(std::min(count, DuelTickets::FULL + 1)));
    duelRemainingTabSlider->Owner().SetActive(!none);
    rewardedImage->SetActive(none);
    startDuelButton->SetActive(!none);

    const Vec2 screen = Scenes::StageSize();
    // A stage of 1080 by 1920 gives 0.5625 and is narrow; 1536 by 2048 gives 0.75 and is not.
    const bool narrow = screen.x / screen.y < NARROW_ASPECT;
    getTicketButtonsPhone->SetActive(none && narrow);
    getTicketButtons->SetActive(none && !narrow);
}

Routine Zelmor_Main::UpdateEverySecond()
{
    std::int64_t remaining = SecondsToNextTicket(DUEL_COOLDOWN);
    do
    {
        // The body runs once before the first test, so the value can already be below zero here;
        // it then reads 00:00 for a second.
        duelRemainingText2->SetText(CountdownText(std::max<std::int64_t>(remaining, 0)));
        co_await Seconds(1);
        remaining = SecondsToNextTicket(DUEL_COOLDOWN);
    } while (remaining > 0);
    UpdateRemainingDuel();
}
} // namespace Zelmor::Glinterra
