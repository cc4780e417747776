// The row under the global list that shows the player's own rank, however far down that is.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

class Image;
class Label;

namespace Zelmor::Glinterra
{
class LeaderboardOwnRecordUI : public Component
{
public:
    void UpdateUI(std::string_view rank, std::string_view score, Picture avatar, std::string_view nickname);

    Widget<Label> rankText{"rankText"};
    Handle<Image> avatarImage;
    Widget<Label> nicknameText{"nicknameText"};
    Widget<Label> scoreText{"scoreText"};
};
} // namespace Zelmor::Glinterra
