#include "platform/consent/desktop_consent_service.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "platform/consent/consent_view.h"
#include "platform/journal.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"

namespace platform
{
namespace
{
constexpr auto ANSWER_KEY = "ConsentService_Answer";
constexpr auto NO_FORM = "No consent form is needed here";

/// Nothing until the player has answered.
std::optional<bool> StoredAnswer()
{
    const int stored = Use<Preferences>().GetInt(ANSWER_KEY, -1);
    return stored == 0 || stored == 1 ? std::optional(stored == 1) : std::nullopt;
}
} // namespace

void DesktopConsentService::Update(const ConsentRequest&, Handler onUpdated)
{
    Journal::Record("consent", "update");
    m_isUpdated = true;
    onUpdated(std::nullopt);
}

void DesktopConsentService::LoadAndShowFormIfRequired(Handler onDismissed)
{
    if (Status() != ConsentStatus::Required)
        return onDismissed(std::nullopt);
    // The form that is open will report the answer.
    if (m_view || !BeginForm(std::move(onDismissed)))
        return;

    Journal::Record("consent", "form");
    m_view->OpenConsentForm();
}

void DesktopConsentService::LoadForm(Handler onLoaded)
{
    onLoaded(IsFormAvailable() ? std::nullopt : std::optional<std::string>(NO_FORM));
}

void DesktopConsentService::ShowPrivacyOptionsForm(Handler onDismissed)
{
    if (!IsFormAvailable())
        return onDismissed(NO_FORM);
    if (m_view)
        return onDismissed("A form is already open");
    if (!BeginForm(std::move(onDismissed)))
        return;

    Journal::Record("consent", "privacy_options");
    m_view->OpenPrivacyOptions(CanRequestAds());
}

void DesktopConsentService::Reset()
{
    Journal::Record("consent", "reset");
    Use<Preferences>().DeleteKey(ANSWER_KEY);
}

ConsentStatus DesktopConsentService::Status() const
{
    if (!m_isUpdated)
        return ConsentStatus::Unknown;
    if (m_geography != Geography::Eea)
        return ConsentStatus::NotRequired;
    return StoredAnswer() ? ConsentStatus::Obtained : ConsentStatus::Required;
}

bool DesktopConsentService::CanRequestAds() const
{
    return m_isUpdated && (m_geography != Geography::Eea || StoredAnswer() == true);
}

bool DesktopConsentService::BeginForm(Handler onDismissed)
{
    m_view = Scenes::KeptRoot().FindFirst<ConsentView>();
    if (!m_view)
    {
        onDismissed("There is no screen to show the form on");
        return false;
    }

    m_onDismissed = std::move(onDismissed);
    m_hold.emplace();
    m_view->answered.Subscribe(*this, [this](bool consents) {
        Use<Preferences>().SetInt(ANSWER_KEY, consents ? 1 : 0);
        EndForm();
    });
    m_view->dismissed.Subscribe(*this, &DesktopConsentService::EndForm);
    Input::CaptureBack(*this, [this] { EndForm(); });
    return true;
}

void DesktopConsentService::EndForm()
{
    ConsentView& view = *std::exchange(m_view, nullptr);
    view.answered.Unsubscribe(*this);
    view.dismissed.Unsubscribe(*this);
    view.Close();
    Input::ReleaseBack(*this);
    m_hold.reset();
    std::exchange(m_onDismissed, nullptr)(std::nullopt);
}
} // namespace platform
