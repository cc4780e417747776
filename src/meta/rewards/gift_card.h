// One card of the gift box: face down until it is tapped, then it turns and shows the reward that it gave.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

class Button;
class Canvas;
class Image;
class Label;

namespace Zelmor::Glinterra
{
class GiftPanel;

class GiftCard final : public Component
{
public:
    enum class GiftCardReward
    {
        FIVE_GEM = 0,
        ONE_HINT = 1,
        ONE_SHUFFLE = 2,
        ONE_BOMB = 3,
        ONE_TİME_FREEZE = 4,
        TWO_HINT = 5,
        TWO_SHUFFLE = 6,
        TWO_BOMB = 7,
        TWO_TIME_FREEZE = 8,
        /// A card not yet turned.
        UNKNOWN = 9,
    };

    /// The card's pictures, and what its face shows for the reward set last.
    class GiftData
    {
    public:
        void SetReward(GiftCardReward reward);

        const std::string& Title() const { return title; }
        const std::string& Count() const { return count; }
        Picture GiftSprite() const { return giftSprite; }

        Picture gemSprite;
        Picture hintSprite;
        Picture shuffleSprite;
        Picture bombSprite;
        Picture timeFreezeSprite;
        Picture unknownGiftSprite;

    private:
        std::string title;
        std::string count;
        Picture giftSprite;
    };

    static constexpr float FLIP_DURATION = 1.5f;
    static constexpr float FADEOUT_DURATION = 1.5f;
    /// The canvas orders of the face: raised while the card is large.
    static constexpr int RESTING_ORDER = 4;
    static constexpr int RAISED_ORDER = 5;

    void FlipCard();
    void SetGiftData(GiftCardReward value);
    void SetInteractable(bool interactable);
    void DisappearObject();
    /// Face down, whole and ready to be tapped, for another visit of the box.
    void Reset();
    bool IsInteractable() const;
    GiftCardReward Reward() const { return reward; }

    Handle<Image> giftCardImage;
    Handle<Label> textCount;
    Handle<Label> textTitle;
    GiftData giftData;
    Handle<GiftPanel> giftPanel;
    /// What turns: it narrows to nothing and widens again.
    Handle<Object> face;
    /// Lifts the face over its neighbours; its orders are counted from `baseOrder`.
    Handle<Canvas> faceCanvas;
    int baseOrder = 0;

private:
    void OnStart() override;
    void SetFaceOrder(int order) const;
    Routine ScaleUpAndDown();
    Routine Turn();
    Routine FadeOut();

    Handle<Button> giftCardButton;
    /// The card's group, which fades.
    Handle<Object> canvasGroup;
    GiftCardReward reward = GiftCardReward::UNKNOWN;
};

std::string_view NameOf(GiftCard::GiftCardReward reward);
} // namespace Zelmor::Glinterra
