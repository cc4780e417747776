/*
 * Runs a gift card from its unknown face to a drawn reward and back. A click reaches FlipCard,
 * which locks the button and starts two routines side by side: ScaleUpAndDown lifts the card above
 * its neighbours, while Turn draws the reward from the panel and changes the face halfway.
 * SetGiftData brings a reward into the texts and the picture, and Reset uses it with UNKNOWN to
 * ready the card for another draw.
 */
#include "meta/rewards/gift_card.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/sound/sound_manager.h"
#include "localisation/localization_key.h"
#include "localisation/localization_manager.h"
#include "meta/rewards/gift_panel.h"

namespace Zelmor::Glinterra
{
namespace
{
using enum GiftCard::GiftCardReward;

constexpr float RAISED_SCALE = 1.5f;
constexpr float HALF_TURN = GiftCard::FLIP_DURATION / 2;
} // namespace

// The names are literals, so the returned view stays valid. With no default label, a compiler can
// warn of an enumerator that has no case.
std::string_view NameOf(GiftCard::GiftCardReward reward)
{
    switch (reward)
    {
    case FIVE_GEM: return "FIVE_GEM";
    case ONE_HINT: return "ONE_HINT";
    case ONE_SHUFFLE: return "ONE_SHUFFLE";
    case ONE_BOMB: return "ONE_BOMB";
    case ONE_TİME_FREEZE: return "ONE_TİME_FREEZE";
    case TWO_HINT: return "TWO_HINT";
    case TWO_SHUFFLE: return "TWO_SHUFFLE";
    case TWO_BOMB: return "TWO_BOMB";
    case TWO_TIME_FREEZE: return "TWO_TIME_FREEZE";
    case UNKNOWN: break;
    }
    return "UNKNOWN";
}

void GiftCard::GiftData::SetReward(GiftCardReward reward)
{
    // The title is translated at this moment, so a change of language shows only after the next
    // SetReward.
    const auto face = [this](PhraseKey phrase, std::string_view amount, Picture picture) {
        title = LocalizationManager::GetTranslation(phrase.Name());
        count = amount;
        giftSprite = picture;
    };
    switch (reward)
    {
    case FIVE_GEM: return face(LocalizationKey::word_gems, "x5", gemSprite);
    case ONE_HINT: return face(LocalizationKey::hint, "x1", hintSprite);
    case ONE_SHUFFLE: return face(LocalizationKey::shuffle, "x1", shuffleSprite);
    case ONE_BOMB: return face(LocalizationKey::bomb, "x1", bombSprite);
    case ONE_TİME_FREEZE: return face(LocalizationKey::time_freeze, "x1", timeFreezeSprite);
    case TWO_HINT: return face(LocalizationKey::hint, "x2", hintSprite);
    case TWO_SHUFFLE: return face(LocalizationKey::shuffle, "x2", shuffleSprite);
    case TWO_BOMB: return face(LocalizationKey::bomb, "x2", bombSprite);
    case TWO_TIME_FREEZE: return face(LocalizationKey::time_freeze, "x2", timeFreezeSprite);
    case UNKNOWN: break;
    }
    // Reached for UNKNOWN and for any value without a case: no texts, just the picture of an
    // unknown gift.
    title.clear();
    count.clear();
    giftSprite = unknownGiftSprite;
}

void GiftCard::OnStart()
{
    // Inactive objects are searched too, so a button that is hidden at the start is still found.
    giftCardButton = Owner().FindFirst<Button>(Search::InactiveToo);
    canvasGroup = Owner();
    giftCardButton->clicked.Subscribe(*this, &GiftCard::FlipCard);
}

void GiftCard::SetInteractable(bool interactable)
{
    giftCardButton->SetInteractable(interactable);
}

bool GiftCard::IsInteractable() const
{
    // False as well until OnStart has found the button.
    return giftCardButton && giftCardButton->IsInteractable();
}

void GiftCard::SetGiftData(GiftCardReward value)
{
    reward = value;
    giftData.SetReward(value);
    textCount->SetText(giftData.Count());
    textTitle->SetText(giftData.Title());
    // The size is set after the picture because it is taken from it.
    giftCardImage->SetPicture(giftData.GiftSprite()).SetNativeSize();
}

void GiftCard::SetFaceOrder(int order) const
{
    faceCanvas->SetSortingOrder(baseOrder + order);
}

void GiftCard::FlipCard()
{
    // Locked before anything else, so a second click can't draw another reward during the turn.
    giftCardButton->SetInteractable(false);
    Zelmor_SoundManager::Instance()->PlayPopupSlide();
    StartRoutine(ScaleUpAndDown());
    StartRoutine(Turn());
}

Routine GiftCard::ScaleUpAndDown()
{
    SetFaceOrder(RAISED_ORDER);
    Owner().ScaleTo(RAISED_SCALE, FLIP_DURATION);
    // ScaleTo returns at once, so the routine waits out the scaling itself. Up and down together
    // last twice FLIP_DURATION, and the card is still sinking when Turn has ended.
    co_await Seconds(FLIP_DURATION);
    Owner().ScaleTo(1, FLIP_DURATION);
    co_await Seconds(FLIP_DURATION);
    SetFaceOrder(RESTING_ORDER);
}

Routine GiftCard::Turn()
{
    // Drawn before the first wait, so cards clicked in quick succession get their rewards in the
    // order of the clicks.
    const GiftCardReward drawn = giftPanel->GetReward();
    face->ScaleTo({0, 1}, HALF_TURN);
    co_await Seconds(HALF_TURN);
    // The face has no width at this point, so the change of texts and picture goes unseen.
    SetGiftData(drawn);
    face->ScaleTo({1, 1}, HALF_TURN);
    co_await Seconds(HALF_TURN);
}

void GiftCard::Reset()
{
    SetGiftData(UNKNOWN);
    Owner().SetScale(1).SetOpacity(1);
    face->SetScale(1);
    SetFaceOrder(RESTING_ORDER);
    // A card can be reset before OnStart has found its button.
    if (giftCardButton)
        giftCardButton->SetInteractable(true);
}

void GiftCard::DisappearObject()
{
    StartRoutine(FadeOut());
}

// Growing and fading run together. The card is left enlarged and fully transparent, and Reset
// restores both scale and opacity.
Routine GiftCard::FadeOut()
{
    SetFaceOrder(RAISED_ORDER);
    Owner().ScaleTo(RAISED_SCALE, FADEOUT_DURATION);
    canvasGroup->FadeTo(0, FADEOUT_DURATION);
    co_await Seconds(FADEOUT_DURATION);
    SetFaceOrder(RESTING_ORDER);
}
} // namespace Zelmor::Glinterra
