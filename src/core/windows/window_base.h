// What windows and popups share: they are open while their canvas is shown, and their object stays active.
#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

/// An override of OpenWindow or CloseWindow calls its base's.
class WindowBase : public Component
{
public:
    virtual void OpenWindow() { SetShown(true); }
    virtual void CloseWindow() { SetShown(false); }
    virtual bool IsOpen() const { return canvas->IsEnabled(); }
    /// The back key, while the window is open and in front. False leaves the key to the scene's own handling, which
    /// in a level names every window and popup; elsewhere a window closes as its close button does.
    virtual bool OnBackKey()
    {
        if (IsInLevel())
            return false;
        CloseWindow();
        return true;
    }

    Handle<Canvas> canvas;
    /// Optional; shown and hidden together with `canvas`.
    Handle<Canvas> safeArea;

protected:
    static bool IsInLevel() { return Scenes::ActiveName() != "Main"; }

private:
    void SetShown(bool shown)
    {
        canvas->SetEnabled(shown);
        if (safeArea)
            safeArea->SetEnabled(shown);
    }
};
