/*
 * Wires the settings buttons and pays gems for following them. A button sets its clicked flag and
 * opens something outside the game; when the game resumes, OnApplicationPause looks for a set flag
 * and PayBonus settles it. The BONUSES table ties each flag to its saved key and its icon. The
 * same pause callback sets leftApp, which tells the delayed web fallback of OpenSocial that the
 * app link worked.
 */
#include "meta/menu/settings_controller.h"

#include "engine/ui/control.h"
#include "game/state/data.h"
#include "meta/menu/contact_links.h"
#include "meta/menu/main.h"
#include "meta/menu/send_mail.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/share/share_sheet.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/firebase_controller.h"

#include <array>

namespace Zelmor::Glinterra
{
namespace
{
constexpr float WEB_FALLBACK_DELAY = 1;
constexpr std::string_view SHARE_TITLE = "Glinterra";
constexpr std::string_view SHARE_TEXT = "Check this game out!";

void OpenLink(const std::string& link)
{
    platform::Use<platform::Device>().OpenLink(link);
}
} // namespace

/// In the order in which a return pays them.
const std::array<SettingsController::Bonus, 4> SettingsController::BONUSES{
    Bonus{&SettingsController::faceClicked, "facebookClaimed", &SettingsController::facebookBonusIcon},
    Bonus{&SettingsController::instaClicked, "instagramClaimed", &SettingsController::instagramkBonusIcon},
    Bonus{&SettingsController::twitterClicked, "twitterClaimed", &SettingsController::twitterBonusIcon},
    Bonus{&SettingsController::shareClicked, "shareClaimed", &SettingsController::shareBonusIcon},
};

void SettingsController::OnStart()
{
    supportButton->clicked.Subscribe(*this, [] { SendMail::OpenMailApp(); });
    shareButton->clicked.Subscribe(*this, &SettingsController::ButtonShare);
    facebookButton->clicked.Subscribe(*this, &SettingsController::OpenFacebook);
    twitterButton->clicked.Subscribe(*this, &SettingsController::OpenTwitter);
    instagramButton->clicked.Subscribe(*this, &SettingsController::OpenInstagram);

    // The mere presence of the key marks a bonus as paid; its value is not looked at.
    for (const Bonus& bonus : BONUSES)
        if (Data::IsExist(bonus.claimedKey))
            (this->*bonus.icon)->SetActive(false);
}

void SettingsController::ButtonShare()
{
    AnalyticsManager::LogEvent("c_click_share");
    // Nothing is paid here. The flag waits for the next resume, whether or not the player went
    // through with the sharing.
    shareClicked = true;
    leftApp = false;
    const std::string text = std::string(SHARE_TEXT) + "\n" + ContactLinks::Get().shareLink;
    platform::Use<platform::ShareSheet>().Share(SHARE_TITLE, text);
}

void SettingsController::OpenFacebook()
{
    const ContactLinks::Forms& forms = ContactLinks::Get();
    FirebaseController& remote = *FirebaseController::Instance();
    // The app form and the web form are filled from two different remote values, while Instagram
    // uses one handle for both.
    OpenSocial("c_click_facebook", faceClicked, ContactLinks::Fill(forms.facebookApp, remote.facebook_intent()),
               ContactLinks::Fill(forms.facebookWeb, remote.facebook_id()));
}

void SettingsController::OpenInstagram()
{
    const ContactLinks::Forms& forms = ContactLinks::Get();
    const std::string& handle = FirebaseController::Instance()->instagram_id();
    OpenSocial("c_click_instagram", instaClicked, ContactLinks::Fill(forms.instagramApp, handle),
               ContactLinks::Fill(forms.instagramWeb, handle));
}

void SettingsController::OpenTwitter()
{
    FirebaseController& remote = *FirebaseController::Instance();
    // These two remote values are used as links as they are, with no form to fill.
    OpenSocial("c_click_twitter", twitterClicked, remote.twitter_intent(), remote.twitter_web_url());
}

void SettingsController::OpenSocial(std::string_view event, bool& clicked, const std::string& appLink,
                                    const std::string& webLink)
{
    AnalyticsManager::LogEvent(std::string(event));
    // Both flags are set before the link is opened, so a pause reported during that call is not
    // overwritten afterwards.
    leftApp = false;
    clicked = true;
    OpenLink(appLink);
    // The web link is captured by value: the caller's string is a temporary that is gone when the
    // fallback runs.
    std::function<void()> fallback = [this, webLink] {
        if (!leftApp)
            OpenLink(webLink);
    };
    // A link followed later supersedes this one, whose page would otherwise open over it.
    m_fallback.Stop();
    m_fallback = StartRoutine(WaitAndDo(WEB_FALLBACK_DELAY, std::move(fallback)));
}

// The parameters are taken by value so that the coroutine keeps its own copies across the wait. A
// reference could dangle after the first suspension.
Routine SettingsController::WaitAndDo(float time, std::function<void()> action)
{
    co_await Seconds(time);
    action();
}

void SettingsController::OnApplicationPause(bool paused)
{
    leftApp = true;
    // Leaving is enough to hold back the web page, but the bonus needs the return.
    if (paused)
        return;
    for (const Bonus& bonus : BONUSES)
    {
        // The first set flag ends the search, and the others stay set. With Facebook and sharing
        // both followed, this return settles Facebook and the next one sharing.
        if (this->*bonus.clicked)
            return PayBonus(bonus);
    }
}

void SettingsController::PayBonus(const Bonus& bonus)
{
    // Cleared before the claimed check. Otherwise a link that was paid long ago would be found
    // first on every return and keep the later rows from being paid.
    this->*bonus.clicked = false;
    if (Data::IsExist(bonus.claimedKey))
        return;

    Data::AddAmount(Data::ConstStrings::COLLECTED_GEM, BONUS_GEMS);
    Data::Save(bonus.claimedKey, 1);
    (this->*bonus.icon)->SetActive(false);
    if (const auto& menu = Zelmor_Main::Instance())
        menu->UpdateGemText();
}
} // namespace Zelmor::Glinterra
