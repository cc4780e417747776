// Sharing on a desktop, which has no sheet: the text goes to the clipboard, and the game tells the player so.
#pragma once

#include "engine/scene/event.h"
#include "platform/share/share_sheet.h"

namespace platform
{
class DesktopShareSheet final : public ShareSheet
{
public:
    /// Raised once the text is on the clipboard.
    Event<> copied;

    void Share(std::string_view title, std::string_view text) override;
};
} // namespace platform
