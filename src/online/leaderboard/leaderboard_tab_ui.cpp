/*
 * Turns a server reply into sorted entries and shows them in a list of reused rows. Both kinds of
 * reply go through ReadyToShow and then Show, which adds missing rows, fills them, sizes the
 * content and scrolls to the player. The rows, their labels and their images share one index with
 * leaderBoardEntries, so their order has to agree.
 */
#include "online/leaderboard/leaderboard_tab_ui.h"

#include "engine/base/log.h"
#include "engine/motion/skeleton_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/state/data.h"
#include "online/server/record_metadata.h"
#include "platform/game_server/messages.h"
#include "platform/game_server/wire_format.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
namespace wire = platform::wire;

constexpr std::string_view ENTRANCE = "animation";
constexpr std::string_view IDLE = "animation_idle";

// The player is recognised by nickname alone; the empty check keeps nameless entries from matching
// a player without a nickname.
bool IsPlayer(const LeaderBoardEntry& entry)
{
    return !entry.nickname.empty() && entry.nickname == Data::GetNickName();
}

/// The server only learns of a new avatar with the next score.
void GivePlayerCurrentAvatar(std::vector<LeaderBoardEntry>& entries)
{
    for (LeaderBoardEntry& entry : entries)
    {
        if (IsPlayer(entry))
            entry.avatarID = Data::GetSelectedAvatar();
    }
}

std::vector<LeaderBoardEntry> ReadyToShow(std::vector<LeaderBoardEntry> entries)
{
    GivePlayerCurrentAvatar(entries);
    // Stable, so entries with equal scores keep the order the server gave them.
    std::ranges::stable_sort(entries,
                             [](const auto& first, const auto& second) { return first.CompareTo(&second) < 0; });
    return entries;
}

template <typename T>
std::vector<Handle<T>> FindNamed(const Object& root, std::string_view name)
{
    std::vector<Handle<T>> found;
    for (T* component : root.FindAll<T>(Search::InactiveToo))
    {
        if (component->Owner().Name() == name)
            found.emplace_back(component);
    }
    return found;
}
} // namespace

std::vector<LeaderBoardEntry> LeaderboardTabUI::GetLeaderboardEntries(const nlohmann::json& weeklyReply)
{
    const nlohmann::json& names = wire::ArrayOf(weeklyReply, "displayNames");
    std::vector<LeaderBoardEntry> entries;
    for (const nlohmann::json& record : wire::ArrayOf(weeklyReply, "ownerRecords"))
    {
        // Names and records are matched by position. The index is the number of entries so far,
        // which holds only while every record adds one; a missing name becomes empty text.
        const std::size_t index = entries.size();
        const bool isNamed = index < names.size() && names[index].is_string();
        entries.push_back({.score = wire::IntegerOf(record, "score").value_or(0),
                           .avatarID = RecordMetadata::FromTree(wire::Member(record, "metadata")).avatar,
                           .nickname = isNamed ? names[index].get<std::string>() : ""});
    }
    return ReadyToShow(std::move(entries));
}

std::vector<LeaderBoardEntry> LeaderboardTabUI::GetLeaderboardEntries(const platform::LeaderboardRecordList& listing)
{
    std::vector<LeaderBoardEntry> entries;
    for (const platform::LeaderboardRecord& record : listing.records)
    {
        const RecordMetadata metadata = RecordMetadata::FromText(record.metadata);
        entries.push_back(
            {wire::ParseInteger(record.score).value_or(0), metadata.avatar, metadata.nickname, RankOf(record)});
    }
    return ReadyToShow(std::move(entries));
}

void LeaderboardTabUI::UpdateUI(const nlohmann::json& weeklyReply)
{
    Show(GetLeaderboardEntries(weeklyReply));
}

void LeaderboardTabUI::UpdateUI(const platform::LeaderboardRecordList& listing)
{
    Show(GetLeaderboardEntries(listing));
}

void LeaderboardTabUI::Show(std::vector<LeaderBoardEntry> entries)
{
    Log::Info("Updating weekly board");
    Log::Info("Total entry count is {}", entries.size());
    leaderBoardEntries = std::move(entries);
    const std::size_t count = std::min(leaderBoardEntries.size(), MOST_ROWS);
    leaderBoardEntries.resize(count);

    while (leaderboardRecords.size() < count)
        AddRow();
    // Show never removes rows: going from 5 entries to 3 leaves the last 2 inactive, ready for a
    // longer list.
    for (std::size_t i = 0; i < leaderboardRecords.size(); ++i)
    {
        leaderboardRecords[i]->SetActive(i < count);
        if (i < count)
            FillRow(i);
    }

    contentPanel->SetHeight(rowPitch * static_cast<float>(count));
    if (playerIndex < leaderboardRecords.size())
        SnapTo(*leaderboardRecords[playerIndex]);
}

void LeaderboardTabUI::AddRow()
{
    const BuildScope scope;
    const RowParts row = rowTemplate(*contentPanel);
    // The row's centre, half a pitch into its slot: with a pitch of 100 the third row lies 250
    // below the top. The size must be read before the row is appended.
    const float depth = rowPitch * (static_cast<float>(leaderboardRecords.size()) + 0.5f);
    row.record.SetAnchors(Anchor::TOP_LEFT, Anchor::TOP_RIGHT).SetPosition({0, -depth});

    leaderboardRecords.emplace_back(row.record);
    rankTexts.emplace_back(row.rankText);
    avatarImages.emplace_back(row.avatarImage);
    nicknameTexts.emplace_back(row.nicknameText);
    scoreTexts.emplace_back(row.scoreText);
}

void LeaderboardTabUI::FillRow(std::size_t index)
{
    const LeaderBoardEntry& entry = leaderBoardEntries[index];
    // Weekly entries carry -1 and are numbered by position, so index 0 shows as 1.
    rankTexts[index]->SetText(fmt::format("{}.", entry.rank == -1 ? static_cast<int>(index) + 1 : entry.rank));
    scoreTexts.at(index)->SetText(std::to_string(entry.score));
    nicknameTexts[index]->SetText(PlainText(entry.nickname));
    avatarImages.at(index)->SetPicture(LeaderboardAvatar(entry.avatarID));

    const bool isPlayer = IsPlayer(entry);
    // Set for the other rows too, as a reused row may still carry the player's highlight.
    leaderboardRecords[index]->Get<Image>().SetEnabled(isPlayer);
    if (isPlayer)
        playerIndex = index;
}

void LeaderboardTabUI::UpdateAvatar()
{
    GivePlayerCurrentAvatar(leaderBoardEntries);
    const auto player = std::ranges::find_if(leaderBoardEntries, IsPlayer);
    // An avatar doesn't affect the order, so the entry's position is still its row and only one
    // picture is replaced.
    if (player != leaderBoardEntries.end())
        avatarImages.at(player - leaderBoardEntries.begin())->SetPicture(LeaderboardAvatar(player->avatarID));
}

void LeaderboardTabUI::SnapTo(const Object& row)
{
    // The content's height may just have changed, and the sizes read below must reflect it.
    Layout::Update();
    const float viewHeight = viewPort->Size().y;
    const float furthest = std::max(contentPanel->Size().y - viewHeight, 0.0f);
    scrollRect->StopMovement();
    // Puts the row's centre in the middle of the view. A row at -1250, a view of 600 and content
    // of 2000 give 950; a row at -50 would give -250 and is held at 0. Without the max above,
    // content shorter than the view would hand clamp an upper limit below the lower one.
    scrollRect->SetContentPosition({0, std::clamp(-row.Position().y - viewHeight / 2, 0.0f, furthest)});
}

void LeaderboardTabUI::StartAnimations()
{
    leaderboardAnimation->Play(ENTRANCE, Repeat::Once);
    leaderboardAnimation->Queue(IDLE, Repeat::Forever);
}

// Times the change to idle itself, after 1.5 seconds, where StartAnimations queues it behind the
// entrance.
Routine LeaderboardTabUI::StartAnimationRoutine()
{
    leaderboardAnimation->Clear();
    leaderboardAnimation->Play(ENTRANCE, Repeat::Once);
    co_await Seconds(1.5f);
    leaderboardAnimation->Play(IDLE, Repeat::Forever);
}

void LeaderboardTabUI::StopAnimations()
{
    animationRoutine.Stop();
}

// Replaces the whole list with labels found under this object, whose order then decides which row
// each one serves.
void LeaderboardTabUI::AssignTexts(std::string_view name)
{
    scoreTexts = FindNamed<Label>(Owner(), name);
}

void LeaderboardTabUI::AssignImages(std::string_view name)
{
    avatarImages = FindNamed<Image>(Owner(), name);
}
} // namespace Zelmor::Glinterra
