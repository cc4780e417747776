/*
 * Records the title, copies the text and then raises the event, in that order, so listeners run
 * after the copy has been made.
 */
#include "platform/share/desktop_share_sheet.h"

#include "engine/application.h"
#include "platform/journal.h"

namespace platform
{
void DesktopShareSheet::Share(std::string_view title, std::string_view text)
{
    Journal::Record("share", "share", title);
    Application::CopyToClipboard(text);
    copied.Raise();
}
} // namespace platform
