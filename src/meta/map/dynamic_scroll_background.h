// A page of the level map: it shows the page it is given, with the level buttons, the pin and the decorations.
#pragma once

#include "core/scroll/dynamic_scroll_object.h"
#include "meta/map/animated_background_data.h"

#include <optional>

class Image;
class Label;
class Line;
class SkeletonPlayer;

namespace Zelmor::Glinterra
{
class ScrollAnimationManager;

/// The builder gives it its parts and button pictures; it has as many buttons and players as the fullest page needs.
class DynamicScrollBackground final : public dynamicscroll::DynamicScrollObject<AnimatedBackgroundData>
{
public:
    /// The levels of one round of the map; the next round shows the same pages with higher numbers.
    static constexpr int TOTAL_LEVEL_COUNT = 180;
    /// Where the parts that a page doesn't use wait, off screen.
    static constexpr Vec2 poolPosition{2000, 2000};
    /// How high the pin bobs over its button, and how long each way takes.
    static constexpr float PIN_BOB_HEIGHT = 15;
    static constexpr float PIN_BOB_DURATION = 0.75f;

    /// The current level's place in its round, from 1, and the levels of the rounds before it.
    static int CurrentSlot(int level) { return (level - 1) % TOTAL_LEVEL_COUNT + 1; }
    static int CycleBase(int level) { return level - CurrentSlot(level); }

    float CurrentHeight() const override { return m_height; }
    void SetCurrentHeight(float height) override { m_height = height; }
    float CurrentWidth() const override { return m_width; }
    void SetCurrentWidth(float width) override { m_width = width; }

    void UpdateScrollObject(const AnimatedBackgroundData& item, int index) override;
    void OnObjectIsCentralized() override;
    /// Shows the avatar that the player has chosen on the pin.
    void SetAvatar();

    bool AnimationPlayed() const { return animationPlayed; }
    void SetAnimationPlayed(bool played) { animationPlayed = played; }
    /// Null until the page is first filled.
    const AnimatedBackgroundData* CurrentItem() const { return currentItem ? &*currentItem : nullptr; }

    // Set by the builder.
    Handle<Image> backgroundImage;
    /// The winding road under the buttons, drawn through them from the page's bottom edge to its top edge.
    Handle<Line> path;
    std::vector<Handle<Image>> levelButtons;
    /// One for each button, on it.
    std::vector<Handle<Label>> levelTexts;
    std::vector<Handle<SkeletonPlayer>> skeletonGraphics;
    Handle<Image> avatarHolder;
    Handle<Image> avatar;
    Handle<Object> hardPin;
    Handle<Label> avatarLevelText;

    Picture lockedLevel;
    Picture completedLevel;
    Picture currentLevel;
    Picture hardLevel;

private:
    void OnCreate() override;

    void ShowLevel(std::size_t button, Vec2 position, int slot, int level);
    void PlacePin(Vec2 position, int level);
    void SetAnimations(const AnimatedBackgroundData& item);
    void DrawPath(const std::vector<Vec2>& levelPositions);

    std::optional<AnimatedBackgroundData> currentItem;
    bool animationPlayed = false;
    Handle<ScrollAnimationManager> animationManager;
    float m_height = 0;
    float m_width = 0;
};
} // namespace Zelmor::Glinterra
