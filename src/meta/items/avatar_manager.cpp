/*
 * Looks up avatar pictures by id, stores the player's choice and picks a face for the opponent.
 * Only the chosen id is stored, so the selected picture is looked up afresh at each call.
 */
#include "meta/items/avatar_manager.h"

#include "engine/scene/scenes.h"
#include "game/state/data.h"
#include "meta/menu/main.h"
#include "online/leaderboard/leaderboard_ui.h"
#include "online/server/nakama_controller.h"

namespace Zelmor::Glinterra
{
void AvatarManager::OnCreate()
{
    SingletonBehaviour::OnCreate();
    if (!IsDoomed())
        Owner().KeepAcrossScenes();
}

Picture AvatarManager::GetAvatar(int id) const
{
    return id >= 1 && id <= std::ssize(avatars) ? avatars[id - 1] : Picture();
}

void AvatarManager::ChangeOpponentAvatar()
{
    // The player's own face across the board would look like a mirror.
    const Picture own = GetSelectedAvatar();
    // With a single avatar the loop ends after one pick, even if that is the player's own, since
    // repeating could never find another.
    do
        opponentAvatar = randomGenerator.Pick(avatars);
    while (opponentAvatar == own && avatars.size() > 1);
}

Picture AvatarManager::GetSelectedAvatar() const
{
    return GetAvatar(Data::GetSelectedAvatar());
}

void AvatarManager::SetSelectedAvatar(int id)
{
    // Saved before the menu and the leaderboard are told, because GetSelectedAvatar reads the
    // stored id. In a level only this step runs.
    Data::Save(Data::ConstStrings::SELECTED_AVATAR, id);
    if (Scenes::ActiveName() == Data::ConstStrings::GAME_SCENE)
        return;

    NakamaController::Instance()->UpdateBucketedRecord(id);
    if (const auto menu = Zelmor_Main::Instance())
        menu->SetAvatar();
    if (const auto leaderboard = LeaderboardUI::Instance())
        leaderboard->UpdateUserAvatar();
}

int AvatarManager::GetRandomAvatarID()
{
    return randomGenerator.Range(0, static_cast<int>(avatars.size())) + 1;
}
} // namespace Zelmor::Glinterra
