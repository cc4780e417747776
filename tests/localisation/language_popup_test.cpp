/*
 * Opens the language picker in a bare "Main" scene and checks what it offers, marks and stores.
 * The fixture builds the controller first and hands it to the picker, and the tests then read the
 * popup's labels and tap its buttons. A tap has to reach the preferences, the label of the current
 * language, the highlight and the translated texts alike.
 */
#include "localisation/language_popup.h"

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "localisation/language_controller.h"
#include "scenes/main/language_picker.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Zelmor::Glinterra
{
namespace
{
using testing::ElementsAre;

class LanguagePicker : public EngineTest
{
protected:
    // Preferences that a test wants to be seen must be set before this call, as the controller is
    // created here.
    void Open()
    {
        LoadScene("Main", [this](Object& root) {
            controller = root.AddChild().Add<LanguageController>();
            controller->currentLanguageText = root.AddChild().Add<Label>();
            popup = BuildLanguagePicker(root, *controller).SetActive(true).Get<LanguagePopup>();
        });
        playtest::Wait(1);
    }

    // The texts and the button backgrounds are parallel lists: the same slot in both belongs to
    // one language.
    std::vector<std::string> Highlighted() const
    {
        std::vector<std::string> names;
        for (std::size_t slot = 0; slot < popup->languageTexts.size(); ++slot)
            if (popup->languageButtonBGs[slot]->Owner().IsActive())
                names.push_back(popup->languageTexts[slot]->Text());
        return names;
    }

    std::vector<std::string> AllTexts() const
    {
        std::vector<std::string> texts;
        for (const Label* label : popup->Owner().FindAll<Label>())
            texts.push_back(label->Text());
        return texts;
    }

    Handle<LanguageController> controller;
    Handle<LanguagePopup> popup;
};
} // namespace

TEST_F(LanguagePicker, OffersNineteenLegibleNamesInTheOrderOfTheirNumbers)
{
    Open();
    // Joining the names lets one comparison check their number, spelling and order. Each name adds
    // a comma, the last one too.
    std::string names;
    for (const auto& label : popup->languageTexts)
    {
        names += label->Text() + ",";
        EXPECT_FALSE(label->Layout().lacksGlyphs || label->Layout().overflows) << label->Text();
    }
    EXPECT_EQ(names, "ČEŠTINA,ENGLISH,FRANÇAIS,DEUTSCH,MAGYAR,BAHASA INDONESIA,ITALIANO,日本語,한국어,POLSKI,PORTUGUÊS,"
                     "Română,РУССКИЙ,ESPAÑOL,ภาษาไทย,TÜRKÇE,TIẾNG VIỆT,繁體中文,MELAYU,");
}

TEST_F(LanguagePicker, ShowsAnUnsupportedChoiceAsEnglishAndSwitchesOnATap)
{
    // Arabic has a number of its own but no entry in the picker, so the choice falls back to
    // English.
    preferences.SetInt("PreferredLanguage", static_cast<int>(CustomSystemLanguage::Arabic));
    Open();
    EXPECT_EQ(controller->currentLanguageText->Text(), "ENGLISH");
    EXPECT_THAT(Highlighted(), ElementsAre("ENGLISH"));
    EXPECT_THAT(AllTexts(), testing::Contains("Language"));

    // Malay has the number 1000, the highest on offer, which puts it on the last button.
    Tap(popup->languageButtons.back()->Owner());
    EXPECT_EQ(preferences.GetInt("PreferredLanguage"), 1000);
    EXPECT_EQ(controller->currentLanguageText->Text(), "MELAYU");
    EXPECT_THAT(Highlighted(), ElementsAre("MELAYU"));
    // "Bahasa" is the Malay for "Language", so the popup's own texts have changed along with the
    // highlight.
    EXPECT_THAT(AllTexts(), testing::Contains("Bahasa"));
}
} // namespace Zelmor::Glinterra
