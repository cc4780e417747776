// The settings screen's support mail, sharing and social links, each link and the sharing paying a bonus once.
#pragma once

#include "engine/scene/component.h"

#include <array>
#include <functional>

class Button;

namespace Zelmor::Glinterra
{
/// A bonus is paid when the player comes back to the game after following its button, at most one a return.
class SettingsController final : public Component
{
public:
    static constexpr int BONUS_GEMS = 3;

    void ButtonShare();
    void OpenFacebook();
    void OpenInstagram();
    void OpenTwitter();

    Widget<Button> supportButton{"supportButton"};
    Widget<Button> shareButton{"shareButton"};
    Widget<Button> facebookButton{"facebookButton"};
    Widget<Button> instagramButton{"instagramButton"};
    Widget<Button> twitterButton{"twitterButton"};
    Handle<Object> facebookBonusIcon;
    Handle<Object> instagramkBonusIcon;
    Handle<Object> twitterBonusIcon;
    Handle<Object> shareBonusIcon;

private:
    struct Bonus
    {
        bool SettingsController::*clicked;
        std::string_view claimedKey;
        Handle<Object> SettingsController::*icon;
    };
    static const std::array<Bonus, 4> BONUSES;

    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    /// Opens the app link, and the web link a second later unless the app link took the player away.
    void OpenSocial(std::string_view event, bool& clicked, const std::string& appLink, const std::string& webLink);
    Routine WaitAndDo(float time, std::function<void()> action);
    void PayBonus(const Bonus& bonus);

    bool faceClicked = false;
    bool instaClicked = false;
    bool twitterClicked = false;
    bool shareClicked = false;
    /// Since the last link was opened.
    bool leftApp = false;
    RoutineHandle m_fallback;
};
} // namespace Zelmor::Glinterra
