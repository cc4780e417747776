/*
 * Checks the component that keeps labels, pictures and fonts in the current language. It works
 * through a list of entries, each pairing a phrase with a target, and applies them when it is
 * enabled, when the language changes and on request. Tests either fill that list themselves or let
 * Localizator::Show do so for a phrase shown from code.
 */
#include "localisation/localizator.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "localisation/localisation_fixture.h"

#include <gmock/gmock.h>

namespace Zelmor::Glinterra
{
namespace
{
using LocalizatorTest = LocalisationFixture;

// The keys must match phrases of the fixture.
constexpr PhraseKey BADGE{"badge"};
constexpr PhraseKey FACE{"face"};
constexpr PhraseKey HINT{"hint"};
constexpr PhraseKey PLAYED{"played"};
constexpr PhraseKey SHADE{"shade"};
} // namespace

TEST_F(LocalizatorTest, FollowsTheLanguageWhileEnabledAndCatchesUpAfterwards)
{
    auto& upper = Make<Label>();
    auto& lower = Make<Label>();
    auto& localizator = Make<Localizator>();
    localizator.localizatorInfos = {{HINT, upper, LocalizationType::Text, LetterCasing::UpperCase},
                                    {HINT, lower, LocalizationType::Text, LetterCasing::LowerCase}};
    RunFrames(1);
    EXPECT_EQ(upper.Text(), "HINT");

    Choose(CustomSystemLanguage::Turkish);
    // Casing follows the language: Turkish pairs "i" with "İ" and "ı" with "I", so both forms
    // differ from the English rule.
    EXPECT_EQ(upper.Text(), "İPUCU ISIK");
    EXPECT_EQ(lower.Text(), "ipucu ısık");

    localizator.SetEnabled(false);
    Choose(CustomSystemLanguage::German);
    // While disabled it ignores the request as well as the change of language.
    LocalizatorInfo::RequestLocalizationUpdate.Raise();
    EXPECT_EQ(upper.Text(), "İPUCU ISIK");
    localizator.SetEnabled(true);
    // No frame runs in between, so enabling has to catch up at once.
    EXPECT_EQ(upper.Text(), "TIPP");

    // An entry set up in the list overwrites foreign text on request, unlike a phrase shown from
    // code in the next test.
    upper.SetText("");
    LocalizatorInfo::RequestLocalizationUpdate.Raise();
    EXPECT_EQ(upper.Text(), "TIPP");
}

TEST_F(LocalizatorTest, APhraseThatCodeShowsKeepsItsOwnValuesAndYieldsToTextWrittenAfterIt)
{
    auto& played = Make<Label>();
    auto& title = Make<Label>();
    RunFrames(1);
    Localizator::Show(played, PLAYED, "n", 4);
    Localizator::Show(title, HINT);
    RunFrames(1);
    EXPECT_EQ(played.Text(), "Played: 4");
    EXPECT_EQ(title.Text(), "Hint");

    // Another label fills the same phrase with another value.
    EXPECT_EQ(LocalizationManager::GetTranslation(PLAYED, "n", 9), "Played: 9");
    title.SetText("Ana");
    Choose(CustomSystemLanguage::German);
    EXPECT_EQ(played.Text(), "Gespielt: 4");
    // Text written after Show wins, and the change to German leaves it alone.
    EXPECT_EQ(title.Text(), "Ana");

    Localizator::Show(title, HINT);
    EXPECT_EQ(title.Text(), "Tipp");
    // Showing the phrase again reuses the label's entry. A second one would pile up with each
    // call.
    EXPECT_EQ(title.Owner().Get<Localizator>().localizatorInfos.size(), 1u);
}

TEST_F(LocalizatorTest, SetsPicturesFontsAndMaterials)
{
    auto& image = Make<Image>();
    // A disabled target is still kept up to date.
    image.SetEnabled(false);
    auto& label = Make<Label>();
    auto& input = Make<TextInput>();
    input.label = Make<Label>();
    Make<Localizator>().localizatorInfos = {{BADGE, image, LocalizationType::Sprite},
                                            {SHADE, image, LocalizationType::Material},
                                            {FACE, label, LocalizationType::Font},
                                            {FACE, input, LocalizationType::Font}};
    RunFrames(1);
    EXPECT_EQ(image.Tint(), Color::Hex(0x00ff00));
    EXPECT_EQ(label.Style().font, (Font{"Plain, Spare", 800, "en"}));

    Choose(CustomSystemLanguage::Turkish);
    EXPECT_EQ(image.GetPicture(), Picture("ui/turkish"));
    EXPECT_EQ(label.Style().font, (Font{"Fancy", 700, "tr"}));
    EXPECT_EQ(label.Tint(), Color::Hex(0xff0000));
    EXPECT_EQ(input.label->Style().font.family, "Fancy");
    // The Turkish font carries the colour #ff0000, which tints a plain label but not the label of
    // an input field.
    EXPECT_EQ(input.label->Tint(), Color::White());
}

TEST_F(LocalizatorTest, ABadEntryLeavesItsTargetAloneAndTheRestAreApplied)
{
    auto& untouched = Make<Label>(TextStyle{}, "As built");
    auto& gone = Make<Label>();
    auto& image = Make<Image>();
    auto& input = Make<TextInput>();
    input.label = Make<Label>();
    auto& last = Make<Label>();
    auto& localizator = Make<Localizator>();
    // Stays disabled until the target below is destroyed, so that the entries are applied when it
    // is already gone.
    localizator.SetEnabled(false);
    // Seven bad entries stand before the good one, so the last label gets its text only if none of
    // them stops the run.
    localizator.localizatorInfos = {
        {{}, untouched},
        {PhraseKey("nothing"), untouched},
        {SHADE, untouched, LocalizationType::Color},
        {HINT, gone},
        {HINT, image},
        {SHADE, image, LocalizationType::Sprite},
        {SHADE, input, LocalizationType::Font},
        {HINT, last},
    };
    gone.Owner().Destroy();
    RunFrames(1);
    localizator.SetEnabled(true);

    EXPECT_EQ(untouched.Text(), "As built");
    EXPECT_EQ(untouched.Tint(), Color::White());
    EXPECT_FALSE(image.GetPicture());
    EXPECT_EQ(last.Text(), "Hint");
    // Three of the seven are reported, in the order of the list. The others, such as the empty key
    // and the destroyed label, are passed over silently.
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("There is no such key! --> nothing", testing::HasSubstr("another kind"),
                                     "Not supported for input field!"));
}
} // namespace Zelmor::Glinterra
