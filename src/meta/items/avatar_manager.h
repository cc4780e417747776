// The catalogue of avatars, with the player's choice and the duel opponent's. One lives for the whole run.
#pragma once

#include "core/singleton_behaviour.h"
#include "engine/base/random.h"
#include "engine/graphics/picture.h"

namespace Zelmor::Glinterra
{
/// Avatar ids start at 1.
class AvatarManager final : public SingletonBehaviour<AvatarManager>
{
public:
    /// No picture for an id outside the catalogue.
    Picture GetAvatar(int id) const;
    /// No picture until the player has chosen one.
    Picture GetSelectedAvatar() const;
    /// Outside a level it also tells the server, the map and the leaderboard.
    void SetSelectedAvatar(int id);
    int GetRandomAvatarID();

    Picture OpponentAvatar() const { return opponentAvatar; }
    /// Any but the player's own.
    void ChangeOpponentAvatar();

    std::vector<Picture> avatars;

private:
    void OnCreate() override;

    Picture opponentAvatar;
    Random randomGenerator = Random::Shared().Fork();
};
} // namespace Zelmor::Glinterra
