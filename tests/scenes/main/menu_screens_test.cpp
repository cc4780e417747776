/*
 * Opens the menu's screens in each supported language and checks that texts fit and that controls
 * answer a tap at their centre. Screens lists how to open and close each screen, and the first
 * test runs that list once per language; the others visit a few screens with the state they need.
 * UnreachableIn looks for controls that are disabled or covered, and Overflows for texts without
 * room. Waits stand between opening and measuring, so that a screen is not judged while it is
 * still moving.
 */
#include "engine/engine.h"
#include "engine/scene/visible_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "localisation/language_controller.h"
#include "localisation/localization_manager.h"
#include "meta/menu/how_to_panel.h"
#include "meta/menu/main.h"
#include "meta/menu/tabbed_pane.h"
#include "meta/popups/gem_popup_window.h"
#include "meta/rewards/spin_wheel.h"
#include "online/duel/duel_avatar_selection_window.h"
#include "support/app_test.h"
#include "support/object_search.h"

#include <gmock/gmock.h>

#include <set>

using namespace Zelmor::Glinterra;

namespace
{
// The root counts as being under itself. Objects are compared by address, so another object of the
// same name does not match.
bool IsUnder(const Object& object, const Object& root)
{
    for (const Object* above = &object; above; above = above->Parent())
        if (above == &root)
            return true;
    return false;
}

/// The controls of the screen that are on show, but that a tap would miss or that would not answer.
std::vector<std::string> UnreachableIn(const Object& screen)
{
    std::vector<std::string> missed;
    VisibleTree tree;
    // The whole stage is collected, not just the screen, so that something from outside the screen
    // that lies over a control is found as the target in its place.
    for (const VisibleTree::Item& item : tree.Collect(Engine::Current().stage))
    {
        // Gives null both for an item without a touch target and for a target that is no control;
        // the check below skips either.
        const auto* control = dynamic_cast<const Control*>(item.touchTarget);
        const Vec2 centre = item.transform.Apply(item.rect.Centre());
        // Off the stage, or scrolled away in a list, which brings it back with a drag.
        if (!control || !IsUnder(control->Owner(), screen) || !item.clip.Contains(centre))
            continue;
        // Two ways to fail: the control is switched off, or the topmost target at its centre is
        // something else.
        if (!control->IsInteractable() || tree.TargetAt(centre) != control)
            missed.push_back(control->Owner().Name());
    }
    return missed;
}

/// Picks the tab of the page, and returns the screen.
Object& ShowPage(Object& screen, int page)
{
    // Lets the panel finish opening, so that the tap meets the tab where it comes to rest. Pages
    // count from 0. There is no wait after the tap, so callers wait before they measure.
    playtest::Wait(0.3f);
    Tap(FindNamed(screen, "TabBar").FindAll<Toggle>().at(page)->Owner());
    return screen;
}

class MenuScreens : public AppTest
{
protected:
    // `close` has to lead back to where the next screen's `open` finds its button, since the list
    // is run through in order without a new start.
    struct Screen
    {
        std::string name;
        std::function<Object&()> open;
        std::function<void()> close;
    };

    /// Each screen of the menu, opened by what the player would use and closed again.
    std::vector<Screen> Screens()
    {
        // The functions below hold on to this instance after Screens has returned, so a list is
        // good just for as long as this menu lives. Build a new one after a Start.
        Zelmor_Main& main = *Zelmor_Main::Instance();
        const auto back = [] {
            playtest::PressBack();
            playtest::Wait(0.3f);
        };
        // Home is there from the start, so opening it merely returns the object and closing does
        // nothing. Ranking returns the same object, but with another tab picked. The return types
        // are spelled out because a lambda would otherwise return a copy of the Object.
        std::vector<Screen> screens{
            {"home", [&main]() -> Object& { return *main.tabbedPane->Owner().Parent(); }, [] {}},
            {"settings",
             [&main]() -> Object& {
                 Press("settingsButton");
                 return *main.settingsPanel;
             },
             back},
            {"language picker",
             []() -> Object& {
                 Press("settingsButton");
                 Press("currentLanguageButton");
                 return FindNamed(Scenes::Root(), "LanguagePicker");
             },
             [back] {
                 // The picker lies over the settings, so the first press closes the picker and the
                 // second the settings.
                 back();
                 back();
             }},
            {"too few tile sets",
             [&main]() -> Object& {
                 // The panel comes up through a direct call, as does the exit panel below; neither
                 // needs a button to be pressed.
                 main.ShowCustomWarningMessage();
                 return *main.customMessagePanel;
             },
             back},
            {"exit",
             [&main]() -> Object& {
                 main.ShowExitGamePopup();
                 return *main.exitPanel;
             },
             back},
            {"achievements",
             []() -> Object& {
                 Press("achievementButton");
                 return FindNamed(Scenes::Root(), "Achievements");
             },
             back},
            {"duel",
             [&main]() -> Object& {
                 Press("duelButton");
                 return main.avatarSelectionWindow->Owner();
             },
             [] { Press("homeButton"); }},
            {"gems",
             [&main]() -> Object& {
                 Press("gemButton");
                 return main.gemPopup->Owner();
             },
             back},
            {"wheel",
             [&main]() -> Object& {
                 Press("spinButton");
                 return main.spinWheel->Owner();
             },
             [] {
                 // The wheel is left by its own button and gets a full second to go, where the
                 // back key's screens get 0.3.
                 Press("noThanksButton");
                 playtest::Wait(1);
             }},
            {"ranking",
             [&main]() -> Object& {
                 Press("leaderboardButton");
                 return *main.tabbedPane->Owner().Parent();
             },
             [] { Press("homeButton"); }},
        };
        // The pages of the two screens with tabs.
        for (int page = 0; page < 3; ++page)
        {
            // The name counts from 1 and the code from 0: page 0 is reported as "customisation
            // page 1".
            screens.push_back({"customisation page " + std::to_string(page + 1),
                               [&main, page]() -> Object& {
                                   // `page` is captured by value, since the loop variable is gone
                                   // by the time this runs.
                                   Press("customizationButton");
                                   return ShowPage(*main.customizationPanel, page);
                               },
                               back});
            screens.push_back({"how to play page " + std::to_string(page + 1),
                               [&main, page]() -> Object& {
                                   Press("howToButton");
                                   return ShowPage(main.howToPanel->Owner(), page);
                               },
                               back});
        }
        // Ten screens and two sets of three pages, so sixteen for each language.
        return screens;
    }
};
} // namespace

TEST_F(MenuScreens, EveryScreenFitsAndAnswersInEveryLanguage)
{
    // With duels open and no ticket left, which fills the duel tab most, and where the privacy button shows.
    Start({.scene = "Main",
           .preferences = {{"NickName", "Ana"},
                           {"SelectedAvatar", 3},
                           {"CurrentLevel;", 15},
                           {"duel_tutorial", 1},
                           {"RemainingDuelCount", 0},
                           {"CoolDownStart", "Tue, 03 Feb 2026 11:55:00 GMT"}},
           .settings = R"({"consent": {"geography": "eea"}})"});
    // The consent question is answered first, before the settings are opened.
    Press("consentAcceptButton");
    playtest::Wait(2);
    Press("settingsButton");
    // Makes sure that the settings do have the privacy button; without it the loop would pass on a
    // screen with one button fewer.
    ASSERT_TRUE(CanPress("privacyButton"));
    playtest::PressBack();
    // Picked as the player picks it, so that the settings also show the language's own name.
    LanguageController& languages = *Scenes::Root().FindFirst<LanguageController>(Search::InactiveToo);
    for (const SupportedLanguage& language : SupportedLanguages())
    {
        languages.LanguageSelected(language.language);
        for (const Screen& screen : Screens())
        {
            const Object& shown = screen.open();
            // Long enough for the screen to finish opening, as a control still on its way could be
            // missed at its centre.
            playtest::Wait(0.6f);
            // Overflows takes no screen, so a text that lies outside the opened one can fail here
            // too, while UnreachableIn keeps to the screen it is given.
            EXPECT_THAT(Overflows(), testing::IsEmpty()) << screen.name << " in " << language.column;
            EXPECT_THAT(UnreachableIn(shown), testing::IsEmpty()) << screen.name << " in " << language.column;
            screen.close();
        }
    }
}

TEST_F(MenuScreens, ANewPlayersScreensFitAndAnswerInEveryLanguage)
{
    Start({.scene = "Main", .preferences = {{"NickName", ""}, {"SelectedAvatar", -1}}});
    playtest::Wait(2);
    // Fetched once and used for the whole first loop, as changing the language leaves the screen
    // in place. The second Start below ends its use.
    const Object& firstRun = Zelmor_Main::Instance()->avatarSelectionWindow->Owner();
    // Start answers once there are a name and an avatar.
    Press("nicknameInput");
    playtest::Type("Ana");
    Press("avatarButton");
    Press("Toggle");
    playtest::Wait(0.5f);
    for (const SupportedLanguage& language : SupportedLanguages())
    {
        // Sets the language directly, as the first-run screen is to stay in front while the
        // languages change.
        LocalizationManager::GetLocalizationInfoAsset().SetMenuLanguage(language.language);
        playtest::Wait(0.3f);
        EXPECT_THAT(Overflows(), testing::IsEmpty()) << "first run in " << language.column;
        EXPECT_THAT(UnreachableIn(firstRun), testing::IsEmpty()) << "first run in " << language.column;
    }

    // Before duels open.
    Start({.scene = "Main"});
    playtest::Wait(2);
    for (const SupportedLanguage& language : SupportedLanguages())
    {
        LocalizationManager::GetLocalizationInfoAsset().SetMenuLanguage(language.language);
        Press("duelButton");
        playtest::Wait(0.6f);
        EXPECT_THAT(Overflows(), testing::IsEmpty()) << "locked duels in " << language.column;
        EXPECT_THAT(UnreachableIn(*Zelmor_Main::Instance()->mainCanvasObj), testing::IsEmpty())
            << "locked duels in " << language.column;
        // Goes back to the home tab, so that the next round opens the duel tab anew in its own
        // language.
        Press("homeButton");
    }
}

TEST_F(MenuScreens, TheHowToPanelShowsTheSpecialTilesAsTheBoardDoes)
{
    Start({.scene = "Main"});
    playtest::Wait(2);
    Press("howToButton");
    // Page 2 is the third tab. ShowPage returns the screen it was given, so this is the whole
    // panel with that tab picked.
    const Object& page = ShowPage(Zelmor_Main::Instance()->howToPanel->Owner(), 2);
    playtest::Wait(0.6f);

    // A multiset, because the same picture is expected several times and a set would count the
    // three tiles as one.
    std::multiset<std::string_view> pictures;
    for (const Image* image : page.FindAll<Image>())
        pictures.insert(image->GetPicture().Name());
    // Each lies on a tile of its own, and the bomb counts down.
    EXPECT_EQ(pictures.count("tile"), 3);
    for (const std::string_view look : {"fuse", "ice", "naughty"})
        EXPECT_EQ(pictures.count(look), 1) << look;
    EXPECT_TRUE(Shows("30"));
}

TEST_F(MenuScreens, TheHowToPanelReadsInOneSizeInEveryLanguage)
{
    Start({.scene = "Main"});
    playtest::Wait(2);
    // Fetched once for all languages, which relies on the back key hiding the panel and not
    // destroying it.
    Object& panel = Zelmor_Main::Instance()->howToPanel->Owner();
    // Asks the question of the label's own object first and then of each one above it, up to the
    // root.
    const auto under = [](const Label& label, const auto& is) {
        for (const Object* above = &label.Owner(); above; above = above->Parent())
            if (is(*above))
                return true;
        return false;
    };
    const auto onSample = [&under](const Label& label) {
        return under(label, [](const Object& above) { return above.Name() == "Sample"; });
    };
    // A caption is known by a toggle on its own object or on one above it.
    const auto onTab = [&under](const Label& label) {
        return under(label, [](const Object& above) { return above.Find<Toggle>() != nullptr; });
    };
    for (const SupportedLanguage& language : SupportedLanguages())
    {
        LocalizationManager::GetLocalizationInfoAsset().SetMenuLanguage(language.language);
        Press("howToButton");
        for (int page = 0; page < 3; ++page)
        {
            ShowPage(panel, page);
            playtest::Wait(0.6f);
            // A line too long for its room takes another line. A tab's caption takes the room that a shorter one
            // leaves, and where the bar is too narrow for them all, as in Turkish, the captions shrink alike.
            std::set<float> captionSizes;
            for (Label* label : panel.FindAll<Label>())
            {
                // Labels on a sample are left out of both checks: they may have a size of their
                // own.
                if (onSample(*label))
                    continue;
                // The set folds equal sizes into one. Captions at 30, 30 and 30 leave one entry
                // and pass; 30, 30 and 28 leave two and fail.
                if (onTab(*label))
                    captionSizes.insert(label->Layout().fontSize);
                else
                    EXPECT_EQ(label->Layout().fontSize, label->Style().size)
                        << label->Text() << " in " << language.column;
            }
            // Exactly one, so a page on which no caption was found fails as well.
            EXPECT_EQ(captionSizes.size(), 1)
                << "tabs in " << language.column << ": " << testing::PrintToString(captionSizes);
        }
        // Closed and opened again for each language, so the next round starts from the menu.
        playtest::PressBack();
        playtest::Wait(0.3f);
    }
}
