// The rate-us popup: the player picks from one to five stars, and a good rating leads to the store page. The level's
// clock stands still while it is open.
#pragma once

#include "meta/popups/clock_holding_popup_window.h"

#include <vector>

class Button;

namespace Zelmor::Glinterra
{
class ReviewPopupWindow final : public ClockHoldingPopupWindow
{
public:
    /// A rating above this opens the store page, and the prompt never comes again.
    static constexpr int GOOD_RATING = 3;

    /// The buttons of the children of `rateUsStarGroup`, in order.
    const std::vector<Handle<Button>>& RateUsStarList();
    void OnAddStarRating(int starCount);
    void ConfigureRatingStatus() const;
    int CurrentRating() const { return currentRating; }

    Handle<Object> rateUsStarGroup;
    /// The lit picture of each star, in the order of the stars.
    std::vector<Handle<Object>> starHighlights;
    Handle<Button> sendRateBtn;

private:
    void OnStart() override;
    void OnSend();

    std::vector<Handle<Button>> m_rateUsStarList;
    int currentRating = 0;
};
} // namespace Zelmor::Glinterra
