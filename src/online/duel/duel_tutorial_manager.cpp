/*
 * Shows the tutorial's objects one after another, each click hiding the current step and showing
 * the next, and separately plays a hand that hides itself after a fixed time.
 */
#include "online/duel/duel_tutorial_manager.h"

#include "engine/ui/control.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float HAND_SECONDS = 3;
} // namespace

void DuelTutorialManager::StartTutorial()
{
    isTutorialActive = true;
    const int steps = static_cast<int>(tutorialObjects.size());
    // The last step's button gets no listener: with three steps, only buttons 0 and 1 do. Listener
    // i belongs to button i, which ActivateNextObject relies on to unsubscribe.
    for (int i = 0; i + 1 < steps; ++i)
        m_stepListeners.push_back(
            tutorialButtons[i]->clicked.Subscribe(*this, &DuelTutorialManager::ActivateNextObject));
    if (!tutorialObjects.empty())
        tutorialObjects.front()->SetActive(true);
}

void DuelTutorialManager::ActivateNextObject()
{
    const int steps = static_cast<int>(tutorialObjects.size());
    if (currentIndex < steps)
    {
        tutorialObjects[currentIndex]->SetActive(false);
        // Only what was added here: what the scene binds stays.
        if (currentIndex < static_cast<int>(m_stepListeners.size()))
            tutorialButtons[currentIndex]->clicked.Unsubscribe(m_stepListeners[currentIndex]);
        if (currentIndex + 1 < steps)
            tutorialObjects[currentIndex + 1]->SetActive(true);
    }
    ++currentIndex;
}

void DuelTutorialManager::StartTutorialNoForce()
{
    StartRoutine(AnimateHand());
}

Routine DuelTutorialManager::AnimateHand()
{
    handNoForce->SetActive(true);
    co_await Seconds(HAND_SECONDS);
    handNoForce->SetActive(false);
}
} // namespace Zelmor::Glinterra
