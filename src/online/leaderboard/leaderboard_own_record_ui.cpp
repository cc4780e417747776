/*
 * Passes the texts through PlainText, fills the row and activates its object last, so that a row
 * hidden until then appears with its new contents.
 */
#include "online/leaderboard/leaderboard_own_record_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/leaderboard/leaderboard_entry.h"

namespace Zelmor::Glinterra
{
void LeaderboardOwnRecordUI::UpdateUI(std::string_view rank, std::string_view score, Picture avatar,
                                      std::string_view nickname)
{
    scoreText->SetText(PlainText(score));
    rankText->SetText(PlainText(rank));
    avatarImage->SetPicture(avatar);
    nicknameText->SetText(PlainText(nickname));
    Owner().SetActive(true);
}
} // namespace Zelmor::Glinterra
