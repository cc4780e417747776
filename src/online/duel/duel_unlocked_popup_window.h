// The popup that tells the player, once, that duels are open. Closing it points at the duel tab.
#pragma once

#include "core/windows/default_popup_window.h"

class Button;

namespace Zelmor::Glinterra
{
class DuelTutorialManager;

class DuelUnlockedPopupWindow final : public DefaultPopupWindow
{
public:
    Handle<DuelTutorialManager> tutorialManager;
    Widget<Button> okButton{"okButton"};
    Widget<Button> popupCloseButton{"popupCloseButton"};

    /// As its buttons do.
    bool OnBackKey() override
    {
        CloseAndPoint();
        return true;
    }

private:
    void OnStart() override;
    void CloseAndPoint();
};
} // namespace Zelmor::Glinterra
