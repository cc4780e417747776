/*
 * Builds a new note each time the sheet raises `copied`; the note removes itself, so no state is
 * kept between two shares.
 */
#include "scenes/system/share_notice.h"

#include "engine/scene/scenes.h"
#include "platform/share/desktop_share_sheet.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float SHOWN_SECONDS = 2.5f;
constexpr float FADE_SECONDS = 0.4f;
constexpr float RISE = 150;

void ShowNotice()
{
    const BuildScope scope;
    Object& layer = kit::Screen(Scenes::Root(), "ShareNotice", kit::Order::EFFECTS);
    Object& note = kit::Pad(kit::Row(layer, 16), {28, 14, 32, 14});
    note.Pin(Anchor::BOTTOM, {0, RISE});
    kit::PaintPill(note);
    kit::Art(note, Icon::Share, 56);
    kit::Text(note, LocalizationKey::share_copied, TextRole::Outlined);
    kit::PopIn(note);

    // The fade starts at 2.5 s and takes 0.4 s, so the layer goes at 2.9 s, just when the note has
    // faded out.
    note.FadeTo(0, FADE_SECONDS).SetDelay(SHOWN_SECONDS);
    layer.DestroyAfter(SHOWN_SECONDS + FADE_SECONDS);
}
} // namespace

void ProvideShareNotice(platform::DesktopShareSheet& sheet)
{
    sheet.copied.Subscribe(ShowNotice);
}
} // namespace Zelmor::Glinterra
