// The support mail, written in the player's language and ending in what the support needs to know of the device.
#pragma once

#include <string>
#include <string_view>

namespace Zelmor::Glinterra::SendMail
{
/// Hands the mail to the device's mail app.
void OpenMailApp();
/// The whole "mailto:" link that OpenMailApp opens.
std::string MailLink();

/// Percent-encodes all but letters, digits and "-._~", the UTF-8 bytes of other letters one by one. So a text is one
/// field of a link, and can't end it or add one.
std::string MyEscapeURL(std::string_view text);
} // namespace Zelmor::Glinterra::SendMail
