/*
 * Scales the panel in and out, switching it on before it grows and off only once it has shrunk.
 */
#include "meta/menu/how_to_panel.h"

#include "engine/ui/canvas.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float OPEN_DURATION = 0.25f;
constexpr float CLOSE_DURATION = 0.15f;
} // namespace

void HowToPanel::OnOffPanel(bool on)
{
    Object& panel = Owner();
    // The panel stays active while it shrinks, so opening it then is ignored, and m_closing keeps
    // a second close from restarting the shrink.
    if (on == panel.IsActive() || m_closing.IsRunning())
        return;

    panel.KillTweens();
    if (on)
    {
        SetShown(true);
        panel.SetScale(0).ScaleTo(1, OPEN_DURATION).SetEase(Ease::OutBack);
    }
    else
    {
        m_closing = panel.ScaleTo(0, CLOSE_DURATION).OnComplete([this] { SetShown(false); });
    }
}

void HowToPanel::SetShown(bool shown)
{
    Owner().Get<Canvas>().SetEnabled(shown);
    Owner().SetActive(shown);
}
} // namespace Zelmor::Glinterra
