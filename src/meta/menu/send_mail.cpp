/*
 * Puts the support mail together as one link and has the device open it. The subject and the body
 * are finished as plain text first and escaped as a whole afterwards, so the translations and
 * device details need no care of their own.
 */
#include "meta/menu/send_mail.h"

#include "localisation/localization_key.h"
#include "localisation/localization_manager.h"
#include "meta/menu/contact_links.h"
#include "platform/device/device.h"
#include "platform/services.h"

#include <fmt/format.h>

namespace Zelmor::Glinterra::SendMail
{
namespace
{
constexpr std::string_view RULE = "________";

// Plain ASCII ranges make the answer independent of the locale, and a byte from 0x80 up is never
// unreserved.
bool IsUnreserved(unsigned char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '.' || character == '_' ||
           character == '~';
}
} // namespace

std::string MailLink()
{
    const platform::Device& device = platform::Use<platform::Device>();
    const std::string subject = LocalizationManager::GetTranslation(LocalizationKey::support_mailcontent1);
    const std::string body =
        fmt::format("{}\n\n\n\n{}\n\n{}\n\nModel: {}\n\nOS: {}\n\nApplication Version: {}\n\n{}",
                    LocalizationManager::GetTranslation(LocalizationKey::support_mailcontent2), RULE,
                    LocalizationManager::GetTranslation(LocalizationKey::support_mailcontent3), device.Model(),
                    device.OperatingSystem(), device.AppVersion(), RULE);
    // A line break in the body becomes %0A here and an ampersand %26, which would otherwise start
    // a new field.
    return fmt::format("mailto:{}?subject={}&body={}", ContactLinks::Get().supportAddress, MyEscapeURL(subject),
                       MyEscapeURL(body));
}

void OpenMailApp()
{
    platform::Use<platform::Device>().OpenLink(MailLink());
}

std::string MyEscapeURL(std::string_view text)
{
    std::string escaped;
    for (const char character : text)
    {
        // A char may be signed, and the byte 0xC3 would then be formatted as a negative number.
        // With the cast, an "é" of the bytes C3 A9 comes out as %C3%A9.
        const auto byte = static_cast<unsigned char>(character);
        if (IsUnreserved(byte))
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}
} // namespace Zelmor::Glinterra::SendMail
