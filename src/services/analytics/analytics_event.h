// The events that the game reports to the analytics services.
#pragma once

#include <span>
#include <string>

namespace Zelmor::Glinterra
{
enum class AnalyticsEvent
{
#define EVENT(name, number) name = (number),
#include "services/analytics/analytics_event.inc"
#undef EVENT
    /// Shares its number, and so its name, with the resume interstitial.
    c_banner_requested = c_interstitial_onresume_show,
};

/// The member's own name, which is what the services receive.
std::string EventName(AnalyticsEvent event);

std::span<const AnalyticsEvent> AllAnalyticsEvents();
} // namespace Zelmor::Glinterra
