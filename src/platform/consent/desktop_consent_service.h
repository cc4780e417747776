// The consent service on the desktop: it is told where the player lives, and keeps their answer in the preferences.
#pragma once

#include "engine/scene/handle.h"
#include "engine/time/time.h"
#include "platform/consent/consent_service.h"

namespace platform
{
class ConsentView;

enum class Geography
{
    /// Consent is required.
    Eea,
    Other,
};

/// Main thread only. The desktop is no test device, so a request's debug geography changes nothing.
class DesktopConsentService final : public ConsentService, public Tracked
{
public:
    explicit DesktopConsentService(Geography geography = Geography::Other) : m_geography(geography) {}

    void Update(const ConsentRequest& request, Handler onUpdated) override;
    void LoadAndShowFormIfRequired(Handler onDismissed) override;
    void LoadForm(Handler onLoaded) override;
    void ShowPrivacyOptionsForm(Handler onDismissed) override;
    void Reset() override;

    ConsentStatus Status() const override;
    bool IsFormAvailable() const override { return m_isUpdated && m_geography == Geography::Eea; }
    bool CanRequestAds() const override;

private:
    /// Takes the screen for a form, or tells the handler why it can't.
    bool BeginForm(Handler onDismissed);
    void EndForm();

    Geography m_geography;
    bool m_isUpdated = false;

    // While a form is open.
    Handle<ConsentView> m_view;
    Handler m_onDismissed;
    std::optional<Time::Hold> m_hold;
};
} // namespace platform
