// How the menu introduces duels once they unlock: a guided walk to the duel tab, or a hand that points at it.
#pragma once

#include "engine/scene/component.h"

class Button;

namespace Zelmor::Glinterra
{
class DuelTutorialManager final : public Component
{
public:
    /// The guided walk. From now on, until the menu is left, the tab bar takes only the duel tab.
    void StartTutorial();
    /// The hand, for a few seconds.
    void StartTutorialNoForce();
    void ActivateNextObject();
    bool IsTutorialActive() const { return isTutorialActive; }

    /// The steps, shown one at a time.
    std::vector<Handle<Object>> tutorialObjects;
    /// Each leads from its step to the next. The last step's button does what the scene gives it.
    std::vector<Handle<Button>> tutorialButtons;
    Handle<Object> handNoForce;

private:
    Routine AnimateHand();

    bool isTutorialActive = false;
    int currentIndex = 0;
    std::vector<Subscription> m_stepListeners;
};
} // namespace Zelmor::Glinterra
