// The pause panel, and the question whether to leave the level.
#pragma once

#include "engine/scene/component.h"

class Button;
class Label;

namespace Zelmor::Glinterra
{
class PausePanel final : public Component
{
public:
    // Either pauses play, unless the level is over.
    void Open();
    void AskToLeave();
    /// The button opens the panel, and turns taps away once the level is over.
    void OpenBy(Button& button);

    Handle<Object> panel;
    Widget<Button> resumeButton{"resumeButton"};
    Widget<Button> restartButton{"restartButton"};
    Widget<Button> leaveButton{"leaveButton"};

    /// Holds the UI manager's popup message.
    Handle<Object> leavePanel;
    /// Says that the board is kept, which a duel's is not.
    Widget<Label> leaveNote{"leaveNote"};
    Widget<Button> yesButton{"yesButton"};
    Widget<Button> noButton{"noButton"};

private:
    void OnStart() override;
    void OnUpdate() override;

    static bool CanPause();
    bool Pause();
    void Resume();
    static void Leave();

    bool m_isOpen = false;
};
} // namespace Zelmor::Glinterra
