// The level map on the home screen: it lays out the pages and scrolls to the player's current level.
#pragma once

#include "core/scroll/dynamic_scroll.h"
#include "meta/map/dynamic_scroll_background.h"

namespace Zelmor::Glinterra
{
class BackgroundScroll final : public Component
{
public:
    static constexpr float SCROLL_DOWN_DURATION = 0.5f;
    /// After the scroll to the current page, the pages on its way play their one-time decorations again.
    static constexpr float REARM_DELAY = 0.6f;

    /// Every page in use shows the avatar that the player has chosen.
    void SetAvatar();
    /// The page of the current level; 0 when the pages hold fewer levels.
    int GetCurrentIndex() const;
    /// Numbers the pages' levels from the bottom page up, from 1.
    void SetStartLevels();

    const dynamicscroll::DynamicScroll<AnimatedBackgroundData, DynamicScrollBackground>& List() const
    {
        return verticalDynamicScroll;
    }

    // Set by the builder.
    Handle<dynamicscroll::DynamicScrollRect> verticalScroll;
    Template<DynamicScrollBackground> referenceObject;
    /// From the top page down.
    std::vector<AnimatedBackgroundData> backgrounds;

private:
    void OnStart() override;
    Routine SetUp();
    void FitToStage();

    dynamicscroll::DynamicScroll<AnimatedBackgroundData, DynamicScrollBackground> verticalDynamicScroll;
    bool m_movedByPlayer = false;
};
} // namespace Zelmor::Glinterra
