/*
 * Refills a reusable page object whenever the scroll hands it another page: it places the buttons,
 * the pin and the decorations, draws the road and moves unused parts off screen. Each refill has
 * to undo what the last page left behind, such as the pin's endless bobbing. One-time decorations
 * are only loaded at the refill and start when the page reaches the middle.
 */
#include "meta/map/dynamic_scroll_background.h"

#include "engine/graphics/line.h"
#include "engine/motion/skeleton_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/state/data.h"
#include "meta/items/avatar_manager.h"
#include "meta/map/scroll_animation_manager.h"

namespace Zelmor::Glinterra
{
namespace
{
/// Steps of the road between two points that it passes through.
constexpr int PATH_STEPS = 4;
/// How far the road runs straight up from each edge, so that it meets the next page's road head on.
constexpr float PATH_LEAD = 70;
/// How far the road swings out on a long way to the first button, and the way that needs.
constexpr float PATH_BEND = 90;
constexpr float PATH_BEND_ROOM = 100;

// Gives a point on the curve between the two middle points: t = 0 gives from, t = 1 gives to. The
// outer two only set the direction at the ends, which keeps neighbouring stretches smooth where
// they meet.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (from * 2 + (to - before) * t + (before * 2 - from * 5 + to * 4 - after) * t2 +
            (from * 3 - before - to * 3 + after) * t3) *
           0.5f;
}
} // namespace

void DynamicScrollBackground::OnCreate()
{
    m_height = Owner().Size().y;
    m_width = Owner().Size().x;
    animationManager = ScrollAnimationManager::Instance();
}

void DynamicScrollBackground::UpdateScrollObject(const AnimatedBackgroundData& item, int index)
{
    DynamicScrollObject::UpdateScrollObject(item, index);
    currentItem = item;

    // The old tween has to end before the pin is moved away, or it would keep pulling the pin
    // back. PlacePin returns the pin only if this page holds the current level.
    avatarHolder->Owner().KillTweens();
    avatarHolder->Owner().SetPosition(poolPosition);

    const int level = Data::CurrentLevel();
    for (std::size_t j = 0; j < levelButtons.size(); ++j)
    {
        if (j < item.levelPositions.size())
            ShowLevel(j, item.levelPositions[j], item.levelStart + static_cast<int>(j), level);
        else
            levelButtons[j]->Owner().SetPosition(poolPosition);
    }

    SetAnimations(item);
    DrawPath(item.levelPositions);
    backgroundImage->SetPicture(item.background);
    animationPlayed = false;
}

void DynamicScrollBackground::ShowLevel(std::size_t button, Vec2 position, int slot, int level)
{
    const int current = CurrentSlot(level);
    // At level 185 the current slot is 5 and the base is 180, so slot 7 shows 187 as still to come
    // and slot 3 shows 183 as completed.
    const int shown = slot + CycleBase(level);
    Image& image = *levelButtons[button];
    Label& text = *levelTexts[button];

    if (slot > current)
    {
        image.SetPicture(Data::IsHardLevel(shown) ? hardLevel : lockedLevel);
        text.SetText(std::to_string(shown));
    }
    else if (slot == current)
    {
        const bool hard = Data::IsHardLevel(shown);
        image.SetPicture(hard ? hardLevel : currentLevel);
        hardPin->SetActive(hard);
        // The pin over this button carries the number instead.
        text.SetText("");
        PlacePin(position, level);
    }
    else
    {
        image.SetPicture(completedLevel);
        text.SetText(std::to_string(shown));
    }
    image.Owner().SetPosition(position);
}

void DynamicScrollBackground::PlacePin(Vec2 position, int level)
{
    Object& pin = avatarHolder->Owner();
    pin.SetPosition(position);
    pin.MoveTo(position + Vec2{0, PIN_BOB_HEIGHT}, PIN_BOB_DURATION)
        .SetLoops(Tween::FOREVER, Loop::Yoyo)
        .SetEase(Ease::OutCubic);
    avatarLevelText->SetText(std::to_string(level));
    SetAvatar();
}

void DynamicScrollBackground::SetAvatar()
{
    // Without a manager or a chosen avatar, the pin keeps the picture it has.
    if (const auto manager = AvatarManager::Instance())
        if (const Picture picture = manager->GetSelectedAvatar())
            avatar->SetPicture(picture);
}

void DynamicScrollBackground::SetAnimations(const AnimatedBackgroundData& item)
{
    // With 2 one-time and 3 looping decorations, players 0 and 1 take the one-time ones, 2 to 4
    // the loops, and the rest are emptied. OnObjectIsCentralized relies on the one-time ones
    // coming first.
    const std::size_t once = item.playOnceAnimations.size();
    const std::size_t loops = item.loopAnimations.size();
    for (std::size_t k = 0; k < skeletonGraphics.size(); ++k)
    {
        SkeletonPlayer& player = *skeletonGraphics[k];
        player.Clear();
        if (k < once)
        {
            const AnimationData& decoration = item.playOnceAnimations[k];
            player.SetSkeleton(decoration.animationAsset);
            player.Owner().SetPosition(decoration.position);
            player.Advance(0.1f);
        }
        else if (k < once + loops)
        {
            const AnimationData& decoration = item.loopAnimations[k - once];
            player.SetSkeleton(decoration.animationAsset);
            player.Owner().SetPosition(decoration.position);
            player.Play(decoration.name, Repeat::Forever);
        }
        else
        {
            player.SetSkeleton(nullptr);
            player.Owner().SetPosition(poolPosition);
        }
    }
}

void DynamicScrollBackground::DrawPath(const std::vector<Vec2>& levelPositions)
{
    const float edge = m_height / 2;
    // The point below the edge isn't drawn; it makes the curve cross the edge vertically at x = 0.
    // The top end does the same, so the roads of two pages join without a kink.
    std::vector<Vec2> through{{0, -edge - PATH_LEAD}, {0, -edge}, {0, -edge + PATH_LEAD}};
    // A long way up to the first button swings out, to come in from the side that the road goes on to.
    if (levelPositions.size() > 1 && levelPositions.front().y - (-edge + PATH_LEAD) > 2 * PATH_BEND_ROOM)
    {
        const float onward = levelPositions[1].x >= levelPositions[0].x ? 1.0f : -1.0f;
        // Halfway up the gap, on the side away from the second button. With a height of 1000 and
        // the first button at y = -200, the gap from -430 is 230, over the limit of 200, so the
        // point is at y = -315, and at x = -90 if the second button is to the right.
        through.push_back({-onward * PATH_BEND, (levelPositions.front().y - edge + PATH_LEAD) / 2});
    }
    through.insert(through.end(), levelPositions.begin(), levelPositions.end());
    through.insert(through.end(), {{0, edge - PATH_LEAD}, {0, edge}, {0, edge + PATH_LEAD}});

    path->points.clear();
    // Each stretch needs a neighbour on both sides, so the outermost points only steer. Ten
    // buttons without the bend give 16 points, 13 stretches and 52 steps.
    for (std::size_t i = 1; i + 2 < through.size(); ++i)
        for (int step = 0; step < PATH_STEPS; ++step)
            path->points.push_back(CatmullRom(through[i - 1], through[i], through[i + 1], through[i + 2],
                                              static_cast<float>(step) / PATH_STEPS));
    // Each stretch stops one step short of its end, so the point on the top edge is added here.
    path->points.push_back(through[through.size() - 2]);
}

void DynamicScrollBackground::OnObjectIsCentralized()
{
    DynamicScrollObject::OnObjectIsCentralized();
    // The flag keeps the decorations from restarting when the page is centred again before a
    // refill or SetAnimationPlayed clears it.
    if (!currentItem || animationPlayed)
        return;

    for (std::size_t k = 0; k < currentItem->playOnceAnimations.size() && k < skeletonGraphics.size(); ++k)
    {
        const AnimationData& decoration = currentItem->playOnceAnimations[k];
        skeletonGraphics[k]->Play(decoration.name, Repeat::Once);
        if (animationManager)
            animationManager->AnimationPlayed(decoration.name);
    }
    animationPlayed = true;
}
} // namespace Zelmor::Glinterra
