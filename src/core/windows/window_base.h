// What windows and popups share: they are open while their canvas is shown, and their object stays active.
#pragma once

#include "engine/ui/canvas.h"

/// An override of OpenWindow or CloseWindow calls its base's.
class WindowBase : public Component
{
public:
    virtual void OpenWindow() { SetShown(true); }
    virtual void CloseWindow() { SetShown(false); }
    virtual bool IsOpen() const { return canvas->IsEnabled(); }

    Handle<Canvas> canvas;
    /// Optional; shown and hidden together with `canvas`.
    Handle<Canvas> safeArea;

private:
    void SetShown(bool shown)
    {
        canvas->SetEnabled(shown);
        if (safeArea)
            safeArea->SetEnabled(shown);
    }
};
