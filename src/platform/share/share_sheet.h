// The system's sheet for sending a text to another app or person.
#pragma once

#include <string_view>

namespace platform
{
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;

    /// The title heads the sheet; the text is what is sent.
    virtual void Share(std::string_view title, std::string_view text) = 0;
};
} // namespace platform
