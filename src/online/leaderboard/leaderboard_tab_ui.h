// One of the leaderboard screen's two lists.
#pragma once

#include "engine/scene/component.h"
#include "online/leaderboard/leaderboard_entry.h"

#include <nlohmann/json_fwd.hpp>

class Image;
class Label;
class ScrollView;
class SkeletonPlayer;

namespace platform
{
struct LeaderboardRecordList;
} // namespace platform

namespace Zelmor::Glinterra
{
class LeaderboardTabUI : public Component
{
public:
    using LeaderBoardEntry = Glinterra::LeaderBoardEntry;

    struct RowParts
    {
        /// Its own picture is the highlight.
        Object& record;
        Label& rankText;
        Image& avatarImage;
        Label& nicknameText;
        Label& scoreText;
    };

    static constexpr std::size_t MOST_ROWS = 100;

    /// Sorted, the highest score first.
    static std::vector<LeaderBoardEntry> GetLeaderboardEntries(const nlohmann::json& weeklyReply);
    static std::vector<LeaderBoardEntry> GetLeaderboardEntries(const platform::LeaderboardRecordList& listing);

    void UpdateUI(const nlohmann::json& weeklyReply);
    void UpdateUI(const platform::LeaderboardRecordList& listing);
    /// Shows the avatar that the player has now in the player's row.
    void UpdateAvatar();
    /// Scrolls the row to the middle of the viewport, as far as the list's ends allow.
    void SnapTo(const Object& row);

    void StartAnimations();
    Routine StartAnimationRoutine();
    void StopAnimations();

    /// Collect the labels, or pictures, of that name as the score labels, or avatars.
    void AssignTexts(std::string_view name);
    void AssignImages(std::string_view name);

    Handle<ScrollView> scrollRect;
    /// It hangs from the top of the viewport.
    Handle<Object> contentPanel;
    Handle<Object> viewPort;
    Handle<SkeletonPlayer> leaderboardAnimation;
    /// A row is only built once an entry needs it, so an unfilled list costs the menu's start nothing.
    std::function<RowParts(Object& parent)> rowTemplate;
    float rowPitch = 0;

    // The rows built so far.
    std::vector<Handle<Object>> leaderboardRecords;
    std::vector<Handle<Label>> rankTexts;
    std::vector<Handle<Image>> avatarImages;
    std::vector<Handle<Label>> nicknameTexts;
    std::vector<Handle<Label>> scoreTexts;

private:
    void Show(std::vector<LeaderBoardEntry> entries);
    void AddRow();
    void FillRow(std::size_t index);

    std::vector<LeaderBoardEntry> leaderBoardEntries;
    std::size_t playerIndex = 0;
    RoutineHandle animationRoutine;
};
} // namespace Zelmor::Glinterra
