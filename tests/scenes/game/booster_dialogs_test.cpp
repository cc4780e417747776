/*
 * Buys each of the four boosters in every supported language and checks the dialogs on the way.
 * The OFFERS table ties a booster's button name to its item on the bar and to its title, so one
 * loop serves them all. For each, the offer must show the same picture as the bar, the purchase
 * must show the translated title, and no text may overflow.
 */
#include "engine/scene/object.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "game/boosters/booster.h"
#include "localisation/custom_system_language.h"
#include "localisation/localization_key.h"
#include "localisation/localization_manager.h"
#include "scenes/kit/buttons.h"
#include "support/level_test.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
using namespace Data::ConstStrings;

struct Offer
{
    std::string_view name;
    // A pointer to a member, not to an item: the table outlives each level, and the test applies
    // it to the booster instance of the moment.
    Handle<Zelmor_BoosterItem> Zelmor_Booster::*item;
    PhraseKey title;
};

const std::array OFFERS{Offer{"shuffle", &Zelmor_Booster::shuffle, LocalizationKey::shuffle},
                        Offer{"hint", &Zelmor_Booster::hint, LocalizationKey::hint},
                        Offer{"bomb", &Zelmor_Booster::bomb, LocalizationKey::bomb},
                        Offer{"freeze", &Zelmor_Booster::timeFreeze, LocalizationKey::time_freeze}};

/// A label on screen says just this: a title, and not a sentence that holds it.
bool ShowsAlone(const std::string& text)
{
    return std::ranges::any_of(playtest::ListWidgets(), [&text](const auto& widget) { return widget.text == text; });
}

/// The pictures that the buy dialog shows.
std::vector<Picture> ShownPictures()
{
    std::vector<Picture> pictures;
    const Object& dialog = *Zelmor_Booster::Instance()->addBooster;
    for (const Image* image : dialog.FindAll<Image>())
    {
        // The dialog has other images too; only those right under a "Medallion" count as the
        // booster's picture.
        if (image->Owner().Parent()->Name() == "Medallion")
            pictures.push_back(image->GetPicture());
    }
    return pictures;
}

class BoosterDialogs : public LevelTest
{
protected:
    /// On the narrowest screen, with every booster open, none in hand, and gems to spare.
    void StartBuying()
    {
        // The counts must be 0, as the test opens each dialog by its add button. The gems have to
        // pay for four purchases.
        StartLevel(20, {.preferences = {{COLLECTED_GEM, 100},
                                        {CURRENT_SHUFFLE, 0},
                                        {CURRENT_HINT, 0},
                                        {CURRENT_BOMB, 0},
                                        {CURRENT_FREEZE, 0}},
                        .size = {540, 1260}});
    }
};
} // namespace

TEST_F(BoosterDialogs, ShowTheBoosterOnOfferAndFitInEveryLanguage)
{
    for (const SupportedLanguage& language : SupportedLanguages())
    {
        // A booster in hand is used by a tap, and its add button goes.
        StartBuying();
        // The level is already running, so its labels have to take the new language while they are
        // on show.
        LocalizationManager::GetLocalizationInfoAsset().SetMenuLanguage(language.language);
        for (const Offer& offer : OFFERS)
        {
            Press(std::string(offer.name) + "AddButton");
            playtest::Wait(0.6f);
            const Picture onTheBar = kit::IconOf(*((*Zelmor_Booster::Instance()).*offer.item)->boosterBtn).GetPicture();
            // ElementsAre with one picture also fails when the dialog shows none, or a second one
            // beside the right one.
            EXPECT_THAT(ShownPictures(), testing::ElementsAre(onTheBar)) << offer.name;
            EXPECT_THAT(Overflows(), testing::IsEmpty()) << offer.name << " offered in " << language.column;

            Press("buyBtn");
            playtest::Wait(0.3f);
            EXPECT_TRUE(ShowsAlone(LocalizationManager::GetTranslation(offer.title))) << offer.name;
            EXPECT_THAT(Overflows(), testing::IsEmpty()) << offer.name << " bought in " << language.column;
            // Closes the message, so that the next booster's add button can be pressed.
            Press("messageOkBtn");
        }
    }
}
} // namespace Zelmor::Glinterra
