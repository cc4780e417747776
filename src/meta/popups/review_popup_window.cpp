/*
 * Takes a star rating and decides from it whether to ask again. OnStart gives each star its
 * number, OnAddStarRating keeps the choice and enables sending, and OnSend opens the store page
 * for a good rating, saves the decision and closes the popup.
 */
#include "meta/popups/review_popup_window.h"

#include "engine/ui/control.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "platform/device/device.h"
#include "platform/services.h"

#include <fmt/core.h>

namespace Zelmor::Glinterra
{
using Data::ConstStrings::SHOW_RATE_US;

namespace
{
constexpr char STORE_PAGE[] = "market://details?id=";
} // namespace

void ReviewPopupWindow::OnStart()
{
    for (std::size_t i = 0; i < RateUsStarList().size(); ++i)
    {
        // The first star, at index 0, counts as 1. The lambda holds its own copy.
        const int starCount = static_cast<int>(i) + 1;
        RateUsStarList()[i]->clicked.Subscribe(*this, [this, starCount] { OnAddStarRating(starCount); });
    }
    sendRateBtn->clicked.Subscribe(*this, &ReviewPopupWindow::OnSend);
}

const std::vector<Handle<Button>>& ReviewPopupWindow::RateUsStarList()
{
    // Collected on first use and then kept. A child without a button is skipped, and the stars
    // after it move up by one.
    if (m_rateUsStarList.empty())
    {
        for (const auto& child : rateUsStarGroup->Children())
        {
            if (Button* star = child->Find<Button>())
                m_rateUsStarList.emplace_back(star);
        }
    }
    return m_rateUsStarList;
}

void ReviewPopupWindow::OnAddStarRating(int starCount)
{
    currentRating = starCount;
    sendRateBtn->SetInteractable(true);
    // A rating of 3 lights indexes 0 to 2 and darkens the rest, so a lower second choice also
    // takes stars back.
    for (std::size_t i = 0; i < starHighlights.size(); ++i)
        starHighlights[i]->SetActive(static_cast<int>(i) < starCount);
}

void ReviewPopupWindow::OnSend()
{
    // Bars a second send until a star is picked again.
    sendRateBtn->SetInteractable(false);
    if (currentRating > GOOD_RATING)
    {
        if (auto* device = platform::Find<platform::Device>())
            device->OpenLink(STORE_PAGE + device->AppIdentifier());
    }
    ConfigureRatingStatus();
    if (Data::UiManager)
        Data::UiManager->ClosePopupWindow(PopupWindowType::Review);
    else
        CloseWindow();
}

void ReviewPopupWindow::ConfigureRatingStatus() const
{
    const bool mayAskAgain = currentRating <= GOOD_RATING;
    // With 2 stars at level 12 this saves 1 under SHOW_RATE_US and 12 under that key with "12"
    // appended. With 4 stars it saves just the 0.
    Data::Save(SHOW_RATE_US, mayAskAgain ? 1 : 0);
    if (mayAskAgain)
        Data::Save(fmt::format("{}{}", SHOW_RATE_US, Data::CurrentLevel()), Data::CurrentLevel());
}
} // namespace Zelmor::Glinterra
