/*
 * Runs the app from its main scene and checks the links that the settings screen sends out.
 * Buttons are pressed by name, and the outgoing calls are read back with TakeCalls, while gems and
 * claim marks come from Data and Stored. A link's bonus is paid on the return to the app, so the
 * tests press first and then go through LeaveAndReturn. The timed test instead moves the clock to
 * either side of the one-second wait before a web page opens.
 */
#include "meta/menu/settings_controller.h"

#include "game/state/data.h"
#include "meta/menu/send_mail.h"
#include "support/app_test.h"

#include <gmock/gmock.h>

using namespace Zelmor::Glinterra;
using testing::ElementsAre;

namespace
{
class SettingsScreenLinks : public AppTest
{
protected:
    // Drops what the journal gathered during the start and the press, so that a test's first
    // TakeCalls sees its own links alone.
    void Open(std::string settings = "{}")
    {
        Start({.scene = "Main", .settings = std::move(settings)});
        Press("settingsButton");
        platform::Journal::Take();
    }

    /// Leaving the game for what was opened, and coming back.
    static void LeaveAndReturn()
    {
        // A frame runs after each change, so that the app handles the pause before the return
        // follows.
        playtest::Pause();
        RunFrames(1);
        playtest::Resume();
        RunFrames(1);
    }

    /// The bonus marks that are on show.
    static int ShownBonuses()
    {
        int shown = 0;
        // Held in a std::function because a lambda declared with auto could not call itself by
        // name.
        const std::function<void(const Object&)> visit = [&](const Object& object) {
            shown += object.Name() == "bonusIcon" && object.IsActiveInTree();
            for (const auto& child : object.Children())
                visit(*child);
        };
        visit(Controller().Owner());
        return shown;
    }

    static SettingsController& Controller()
    {
        // InactiveToo lets the search find the controller while its object is inactive as well.
        return *Scenes::Root().FindFirst<SettingsController>(Search::InactiveToo);
    }
};
} // namespace

TEST_F(SettingsScreenLinks, EscapingKeepsEachTextOneFieldOfTheLink)
{
    // The two UTF-8 bytes of ü are escaped one by one, a space becomes %20 and not a plus sign,
    // and -._~ pass unchanged.
    EXPECT_EQ(SendMail::MyEscapeURL("a&b=c?d#e f\nü-._~"), "a%26b%3Dc%3Fd%23e%20f%0A%C3%BC-._~");

    Start({.scene = "Main"});
    Data::Save("PreferredLanguage", 1);
    const std::string link = SendMail::MailLink();
    EXPECT_THAT(link, testing::StartsWith("mailto:support@example.com?subject=Glinterra%20support&body="));
    // One question mark opens the query and one ampersand parts subject from body; a further one
    // would mean that unescaped text had split a field.
    EXPECT_EQ(std::ranges::count(link, '?'), 1);
    EXPECT_EQ(std::ranges::count(link, '&'), 1);
    EXPECT_THAT(link, testing::HasSubstr("%0A%0A%0A%0A________%0A%0A"));
    EXPECT_THAT(link, testing::HasSubstr("Application%20Version%3A%20"));
    EXPECT_THAT(link, testing::EndsWith("%0A%0A________"));

    Press("settingsButton");
    Press("supportButton");
    EXPECT_THAT(TakeCalls("link"), ElementsAre(link));
}

TEST_F(SettingsScreenLinks, EachLinkPaysItsBonusOnceWhenThePlayerComesBack)
{
    Open();
    const int wallet = Data::CollectedGem();
    // A return with no link opened must pay nothing.
    LeaveAndReturn();
    EXPECT_EQ(Data::CollectedGem(), wallet);

    Press("shareButton");
    EXPECT_THAT(TakeCalls("share"), ElementsAre("Glinterra"));
    EXPECT_TRUE(Shows("Copied to the clipboard"));
    Press("facebookButton");
    // Two links are waiting here, but a return pays one: first the link pressed last, then the
    // share on the next return. The default of -1 tells a missing share mark from a stored zero.
    LeaveAndReturn();
    EXPECT_EQ(Data::CollectedGem(), wallet + 3);
    EXPECT_EQ(Stored().GetInt("facebookClaimed"), 1);
    EXPECT_EQ(Stored().GetInt("shareClaimed", -1), -1);
    LeaveAndReturn();
    EXPECT_EQ(Stored().GetInt("shareClaimed"), 1);
    EXPECT_EQ(Data::CollectedGem(), wallet + 6);
    EXPECT_TRUE(Shows(std::to_string(wallet + 6)));

    // Two of these three are already claimed, so the round adds 3 gems and not 9.
    for (const auto button : {"facebookButton", "shareButton", "twitterButton"})
    {
        Press(button);
        LeaveAndReturn();
    }
    EXPECT_EQ(Data::CollectedGem(), wallet + 9);
    EXPECT_EQ(Stored().GetInt("twitterClaimed"), 1);

    // Hidden at once, and from the start on.
    EXPECT_EQ(ShownBonuses(), 1);
    Open();
    EXPECT_EQ(ShownBonuses(), 1);
}

TEST_F(SettingsScreenLinks, TheWebPageOpensASecondLaterUnlessTheAppTookThePlayerAway)
{
    Open(R"({"social": {"instagram_id": "we/are?here", "facebook_id": "page", "facebook_intent": "42"}})");
    Press("instagramButton");
    // The checks stand at 0.9 and 1.1 seconds, on either side of the one-second wait. TakeCalls
    // empties the list, so the second check sees the web page alone.
    playtest::Wait(0.9f);
    EXPECT_THAT(TakeCalls("link"), ElementsAre("instagram://user?username=we%2Fare%3Fhere"));
    playtest::Wait(0.2f);
    EXPECT_THAT(TakeCalls("link"), ElementsAre("https://instagram.example.com/we%2Fare%3Fhere"));

    Press("facebookButton");
    // A pause within the second stands for the other app having opened, so the longer wait must
    // bring no web page.
    playtest::Pause();
    playtest::Wait(1.5f);
    EXPECT_THAT(TakeCalls("link"), ElementsAre("fb://page/42"));
    playtest::Resume();

    // Also once the settings are closed.
    const int wallet = Data::CollectedGem();
    Press("twitterButton");
    Press("closeButton");
    playtest::Wait(1.1f);
    EXPECT_THAT(TakeCalls("link"),
                ElementsAre("twitter://user?screen_name=zelmorworks", "https://twitter.example.com/zelmorworks"));
    LeaveAndReturn();
    EXPECT_EQ(Data::CollectedGem(), wallet + 3);
}
