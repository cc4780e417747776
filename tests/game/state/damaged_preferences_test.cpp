// A store that holds values of the wrong type or out of range still starts the game, and the player still plays.
#include "core/saves/preference_extensions.h"
#include "engine/scene/scenes.h"
#include "engine/ui/toggle.h"
#include "meta/items/custom_item.h"
#include "meta/menu/main.h"
#include "online/duel/duel_avatar_selection_window.h"
#include "playtest/bot.h"
#include "support/app_test.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <limits>

using namespace Zelmor::Glinterra;

namespace
{
using Entries = platform::MemoryPreferences::Entries;
using Value = platform::Preferences::Value;

// This number doesn't fit into an int, so a reader that narrows it without a check gets a wrong
// value. INT_TOP just fits, but adding 1 to it as an int would overflow.
constexpr std::int64_t HUGE_NUMBER = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t INT_TOP = std::numeric_limits<int>::max();

// One start of the game with a spoiled store. The name becomes part of the test's name, so it may
// hold only letters and digits and must be used once.
struct DamagedStore
{
    const char* name;
    Entries entries;
};

/// The encrypted entry under which the current level lives once it has moved there.
Entries SafeLevel(std::string_view encoded)
{
    // The -1 under the plain key tells that the level has moved to the encrypted entry. The text
    // is stored as given, without being encoded, so that a case can put in something that can't be
    // decoded.
    return {{"CurrentLevel;", std::int64_t{-1}},
            {Zelmor::ZelmorLibs::Utils::PreferenceExtensions::EntryName("safeCurrentLevel;"), std::string(encoded)}};
}

/// The same garbage under every key of a kind.
Entries AllOf(std::initializer_list<const char*> keys, const Value& value)
{
    // emplace keeps the first entry for a key, so naming a key twice would change nothing.
    Entries entries;
    for (const char* key : keys)
        entries.emplace(key, value);
    return entries;
}

// Keys for amounts of gems, stars, boosters, scores and duels. Counts spoils all of them in the
// same way, so a single start meets them together.
const char* const COUNTS[] = {"CollectedGem",  "CurrentCollectedGem", "CurrentShuffle",    "CurrentHint",
                              "CurrentBomb",   "CurrentFreeze",       "StarReward",        "CollectedStar",
                              "BucketedScore", "DuelCount",           "RemainingDuelCount"};

Entries Counts(const Value& value)
{
    Entries entries;
    for (const char* key : COUNTS)
        entries.emplace(key, value);
    return entries;
}

// The cases fall into a few kinds of damage: a wrong type, a number out of range, an unknown name
// and text that can't be read. A few need sound values beside the bad ones: the duel cases set
// level 20, because at a lower level the tab that reads the damaged tickets and clock would stay
// closed. The keys that a case leaves out get their usual state from the test itself.
const DamagedStore STORES[] = {
    {"LevelAsText", {{"CurrentLevel;", "seven"}}},
    {"LevelAsReal", {{"CurrentLevel;", 2.5}}},
    {"LevelNegative", {{"CurrentLevel;", std::int64_t{-40}}}},
    {"LevelZero", {{"CurrentLevel;", std::int64_t{0}}}},
    {"LevelHuge", {{"CurrentLevel;", HUGE_NUMBER}}},
    {"LevelBeyondTheLast", {{"CurrentLevel;", INT_TOP}}},
    {"SafeLevelGarbage", SafeLevel("%%not an entry%%")},
    {"SafeLevelEmpty", SafeLevel("")},
    {"SafeLevelAsNumber",
     {{"CurrentLevel;", std::int64_t{-1}},
      {Zelmor::ZelmorLibs::Utils::PreferenceExtensions::EntryName("safeCurrentLevel;"), std::int64_t{12}}}},
    {"AvatarAsText", {{"SelectedAvatar", "cat"}}},
    {"AvatarNegative", {{"SelectedAvatar", std::int64_t{-9}}}},
    {"AvatarHuge", {{"SelectedAvatar", HUGE_NUMBER}}},
    {"AvatarBeyondTheLast", {{"SelectedAvatar", std::int64_t{1000}}}},
    {"NicknameAsNumber", {{"NickName", std::int64_t{42}}}},
    {"NicknameHuge", {{"NickName", std::string(5000, 'W')}}},
    {"LanguageUnknown", {{"PreferredLanguage", std::int64_t{9999}}}},
    {"LanguageNegative", {{"PreferredLanguage", std::int64_t{-3}}}},
    {"LanguageAsText", {{"PreferredLanguage", "Klingon"}}},
    {"BackgroundUnknown", {{"BackgroundId", "bg999"}}},
    {"BackgroundEmpty", {{"BackgroundId", ""}}},
    {"BackgroundAsNumber", {{"BackgroundId", std::int64_t{3}}}},
    {"TileSetsUnknown", AllOf({"icecream", "makeup", "fruits", "sports", "crowns", "emoji"}, Value{"nosuchset"})},
    {"TileSetsAsNumbers", AllOf({"icecream", "makeup", "fruits", "sports", "crowns", "emoji"}, Value{std::int64_t{7}})},
    {"TileSetCountWrong", {{"CustomTileSelected", std::int64_t{-5}}, {"CurrentTileSkin", "garbage"}}},
    {"CountsAsText", Counts(Value{"many"})},
    {"CountsAsReals", Counts(Value{3.75})},
    {"CountsNegative", Counts(Value{std::int64_t{-100}})},
    {"CountsAtTheTop", Counts(Value{INT_TOP})},
    {"CountsHuge", Counts(Value{HUGE_NUMBER})},
    {"CountsEmpty", Counts(Value{""})},
    {"ClocksAsText",
     {{"CoolDownStart", "yesterday"}, {"firstStart", "never"}, {"SaveTimer", "soon"}, {"expiryTime", "x"}}},
    {"ClocksNegative",
     {{"CoolDownStart", std::int64_t{-1}}, {"firstStart", std::int64_t{-1}}, {"RemainingDuelCount", std::int64_t{0}}}},
    {"ClocksHuge", {{"CoolDownStart", HUGE_NUMBER}, {"firstStart", HUGE_NUMBER}, {"expiryTime", HUGE_NUMBER}}},
    {"ClocksInTheFuture",
     {{"CoolDownStart", INT_TOP}, {"firstStart", INT_TOP}, {"RemainingDuelCount", std::int64_t{0}}}},
    // Duels are open from level 20: their tab reads the tickets and the clock that refills them.
    {"DuelClockAsNumber",
     {{"CurrentLevel;", std::int64_t{20}},
      {"duel_tutorial", std::int64_t{1}},
      {"RemainingDuelCount", std::int64_t{-4}},
      {"CoolDownStart", std::int64_t{12345}}}},
    {"DuelClockGarbage",
     {{"CurrentLevel;", std::int64_t{20}},
      {"duel_tutorial", "x"},
      {"RemainingDuelCount", std::int64_t{0}},
      {"CoolDownStart", "Xyz, 99 Foo 20261 99:99:99 GMT"}}},
    {"DuelTicketsHuge",
     {{"CurrentLevel;", std::int64_t{20}},
      {"duel_tutorial", std::int64_t{1}},
      {"RemainingDuelCount", INT_TOP},
      {"CoolDownStart", ""}}},
    {"DuelClockInTheFuture",
     {{"CurrentLevel;", std::int64_t{20}},
      {"duel_tutorial", std::int64_t{1}},
      {"RemainingDuelCount", std::int64_t{0}},
      {"CoolDownStart", "Tue, 03 Feb 2099 11:50:00 GMT"}}},
    {"FlagsAsGarbage", AllOf({"DuelFirstTime", "SOUND", "MUSIC", "VIBRATION", "NOTIF", "ShowRateUs"}, Value{"maybe"})},
    {"SavedBoardGarbage",
     {{"SavedLevel", std::int64_t{1}},
      {"SaveTimer", "x"},
      {"0", "tile"},
      {"0x", "left"},
      {"1", std::int64_t{-7}},
      {"1SpecialTile", std::int64_t{1}},
      {"1SpecialTileType", HUGE_NUMBER}}},
    {"SavedBoardOfAnotherLevel", {{"SavedLevel", std::int64_t{-2}}, {"SaveTimer", -1e300}, {"5", std::int64_t{3}}}},
};

// The helpers bring the player from any of the stores into a level. They press only what is on the
// screen at the moment, because each kind of damage leads to different windows.
class DamagedPreferences : public AppTest, public testing::WithParamInterface<DamagedStore>
{
protected:
    // A damaged level number may lead back to the very beginning, so the tutorial counts as a
    // level too.
    static bool IsInLevel() { return Scenes::ActiveName() == "Game" || Scenes::ActiveName() == "Tutorial"; }

    /// A store without a usable name or avatar makes a new player, who gives both.
    static void IntroduceThePlayer()
    {
        auto& window = *Zelmor_Main::Instance()->avatarSelectionWindow;
        // A store with a usable name and avatar opens no window, and there is nothing to do.
        if (!window.IsOpen())
            return;
        // The name is asked for only if the stored one can't be used. A player who lacks just the
        // avatar sees no input field.
        if (CanPress("nicknameInput"))
        {
            Press("nicknameInput");
            playtest::Type("Ana");
        }
        // Opens the choice of avatars, where one is picked by tapping its item.
        Press("avatarButton");
        // The id alone is not enough, as the items of all tabs are searched and another tab may
        // use the same one.
        for (Zelmor_CustomItem* item : Scenes::Root().FindAll<Zelmor_CustomItem>())
            if (item->tab == Zelmor_CustomItem::Tab::AVATARS && item->id == "2")
                Tap(item->Toggle().Owner());
        // Picking an avatar must lead back to the first window within two seconds. If this check
        // fails, it leaves only this helper, and the test itself goes on.
        ASSERT_TRUE(WaitUntil([&window] { return window.IsOpen(); }, 2));
        Press("playButton");
        ASSERT_FALSE(window.IsOpen());
    }

    /// Closes whatever the menu put in front of the play button.
    static void PressPlay()
    {
        // Windows can follow one another, so the search starts again after each pause. The limit
        // of 20 rounds of half a second gives the menu about ten seconds and keeps a window that
        // won't close from holding up the test forever.
        for (int round = 0; round < 20 && !CanPress("playButton"); ++round)
        {
            for (const char* control :
                 {"okButton", "popupCloseButton", "closeBtn", "okBtn", "messageOkBtn", "notificationRefuseButton"})
                if (CanPress(control))
                    Press(control, 0);
            playtest::Wait(0.5f);
        }
        // Pressed even when the rounds have run out, so a blocked button shows up here or in the
        // wait for the level.
        Press("playButton");
    }
};
} // namespace

TEST_P(DamagedPreferences, TheGameStartsAndThePlayerPlaysALevel)
{
    // A copy, since the parameter is shared and must stay as it is. The entries added below don't
    // replace what a case has set under the same key, because emplace leaves an existing one
    // alone.
    Entries entries = GetParam().entries;
    // A player who has had the tutorial and the boosters' introductions, unless the case spoils those too.
    for (const char* seen : {"Tutorial", "ShuffleInit", "HintInit", "BombInit", "FreezeInit"})
        entries.emplace(seen, std::int64_t{0});
    Start({.scene = "Main", .preferences = std::move(entries)});
    playtest::Wait(1);
    // There is no point in going on without the menu, so this check ends the test, like the others
    // whose failure would make the next steps meaningless.
    ASSERT_EQ(Scenes::ActiveName(), "Main");
    // The order matters: the window for new players lies in front of the menu, and PressPlay
    // doesn't know how to fill it in.
    IntroduceThePlayer();

    PressPlay();
    ASSERT_TRUE(WaitUntil([] { return IsInLevel(); }, 10)) << "The play button leads nowhere";
    RunFrames(2);
    // The reminders' question, and the introductions of what the level brings new.
    for (int round = 0; round < 6; ++round)
    {
        // Both windows can appear late, so they are looked for six times over about three seconds.
        // An open one would otherwise stand in the way of the move below.
        for (const char* control : {"notificationRefuseButton", "okBtn"})
            if (CanPress(control))
                Press(control, 0);
        playtest::Wait(0.5f);
    }
    // A board may come from a damaged save or a fresh deal. Either way it must be consistent, have
    // tiles left and offer a pair that can really be played.
    ASSERT_EQ(playtest::BoardFault(), "");
    EXPECT_GT(playtest::TilesLeft(), 0);
    EXPECT_TRUE(playtest::PlayMove()) << "No pair on the board can be played";

    // The way back is part of the test, because the menu reads the stored values once more when it
    // opens.
    playtest::PressBack();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "Main"; }, 10)) << "The level can't be left";
    playtest::Wait(1);
    EXPECT_TRUE(CanPress("playButton"));
    // Not every store has the duels open, so this part runs only where the button can be pressed.
    // It matters most for the cases at level 20.
    if (CanPress("duelButton"))
    {
        Press("duelButton");
        playtest::Wait(1);
        Press("homeButton");
        EXPECT_TRUE(WaitUntil([] { return CanPress("playButton"); }, 5)) << "The duel tab can't be left";
        // A clock that starts in the future would never bring a ticket.
        EXPECT_NE(Stored().GetString("CoolDownStart"), "Tue, 03 Feb 2099 11:50:00 GMT");
    }
    // Damaged values must be replaced quietly: a game that plays on but logs an error fails as
    // well.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// Makes one test for each record and ends its name with the record's own, as in `LevelAsText`, so
// a failure shows at once which store caused it.
INSTANTIATE_TEST_SUITE_P(Stores, DamagedPreferences, testing::ValuesIn(STORES),
                         [](const auto& info) { return info.param.name; });
