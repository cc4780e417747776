#include "localisation/custom_system_language.h"
#include "localisation/localization_manager.h"
#include "online/duel/duel_mode_manager.h"
#include "online/duel/duel_top_panel.h"
#include "support/level_test.h"

#include <gmock/gmock.h>

namespace Zelmor::Glinterra
{
namespace
{
/// A first duel on the narrowest screen, as a player with a long name.
class DuelScreens : public LevelTest
{
protected:
    void StartDuel()
    {
        StartLevel(20, {.preferences = {{"Duel", 1},
                                        {"DuelFirstTime", 1},
                                        {"NickName", "Wolfgang Amadeus"},
                                        {"SelectedAvatar", 3}},
                        .size = {540, 1260}});
    }
};
} // namespace

TEST_F(DuelScreens, EveryDuelWindowFitsInEveryLanguage)
{
    for (const SupportedLanguage& language : SupportedLanguages())
    {
        // The search takes its text when it starts, so the language is chosen and the duel started again.
        StartDuel();
        LocalizationManager::GetLocalizationInfoAsset().SetMenuLanguage(language.language);
        StartDuel();
        playtest::Wait(2);
        EXPECT_THAT(Overflows(), testing::IsEmpty()) << "search in " << language.column;

        ASSERT_TRUE(WaitUntil([] { return CanPress("instructionNextButton"); }, 6));
        for (int page = 0; CanPress("instructionNextButton"); ++page)
        {
            EXPECT_THAT(Overflows(), testing::IsEmpty()) << "page " << page << " in " << language.column;
            Press("instructionNextButton");
            playtest::Wait(0.3f);
        }

        DuelModeManager& duel = *DuelModeManager::Instance();
        for (const DuelMatchResult result :
             {DuelMatchResult::UserWin, DuelMatchResult::Draw, DuelMatchResult::OpponentWin})
        {
            duel.SetMatchResult(result);
            Data::UiManager->OpenWindow(WindowType::DuelLevelEnd);
            playtest::Wait(4);
            EXPECT_THAT(Overflows(), testing::IsEmpty()) << NameOf(result) << " in " << language.column;
            Data::UiManager->CloseWindow(WindowType::DuelLevelEnd);
        }
    }
}
} // namespace Zelmor::Glinterra
