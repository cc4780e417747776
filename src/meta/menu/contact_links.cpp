/*
 * Holds one set of link forms for the whole program, empty until Configure replaces it, and puts
 * escaped handles into them.
 */
#include "meta/menu/contact_links.h"

#include "meta/menu/send_mail.h"

namespace Zelmor::Glinterra::ContactLinks
{
namespace
{
constexpr std::string_view PLACE = "{}";

Forms configured;
} // namespace

const Forms& Get()
{
    return configured;
}

void Configure(Forms forms)
{
    configured = std::move(forms);
}

std::string Fill(const std::string& form, const std::string& handle)
{
    std::string link = form;
    // Only the first place is filled, and a form without one comes back unchanged.
    if (const auto place = link.find(PLACE); place != std::string::npos)
        link.replace(place, PLACE.size(), SendMail::MyEscapeURL(handle));
    return link;
}
} // namespace Zelmor::Glinterra::ContactLinks
