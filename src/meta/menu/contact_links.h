// Where the settings screen sends the player: the support address, the share link and the shapes of the social links.
#pragma once

#include <string>

namespace Zelmor::Glinterra::ContactLinks
{
struct Forms
{
    std::string supportAddress;
    std::string shareLink;
    // In these "{}" stands for the account's handle, which comes from the remote configuration.
    std::string facebookApp;
    std::string facebookWeb;
    std::string instagramApp;
    std::string instagramWeb;
};

const Forms& Get();
void Configure(Forms forms);

/// The form with the handle put in its place, escaped so that it can't reach beyond it.
std::string Fill(const std::string& form, const std::string& handle);
} // namespace Zelmor::Glinterra::ContactLinks
