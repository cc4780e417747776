/*
 * Sends unsent stars to the weekly and global boards, then fetches both and shows them. One pass
 * flushes the score, fetches the weekly bucket, joins one if there is none, lists the global board
 * and the player's own record, and updates the screen. Flushes take turns, and the stored
 * preferences record how far a flush got, so that one broken off between the boards can be
 * resumed. A server error ends the pass and reaches the caller, except through
 * StartSynchronisation, which logs it.
 */
#include "engine/base/log.h"
#include "game/state/data.h"
#include "meta/achievements/achievement_manager.h"
#include "online/leaderboard/leaderboard_entry.h"
#include "online/leaderboard/leaderboard_ui.h"
#include "online/server/nakama_controller.h"
#include "online/server/record_metadata.h"
#include "platform/game_server/game_server_client.h"
#include "platform/game_server/wire_format.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
namespace wire = platform::wire;
using Data::ConstStrings::BUCKETED_SCORE;
using platform::SessionPointer;

/// The part of "BucketedScore" that the weekly board has accepted and the global one hasn't.
constexpr char BUCKETED_SCORE_ON_WEEKLY[] = "BucketedScoreOnWeekly";
constexpr int BOARD_LENGTH = 100;

/// A server refuses a negative score every time, which would keep the player off the boards.
int UnsentStars()
{
    return std::max(Data::LoadInt(BUCKETED_SCORE), 0);
}

std::size_t BucketSize(const nlohmann::json& weeklyReply)
{
    return wire::ArrayOf(weeklyReply, "ownerRecords").size();
}
} // namespace

void NakamaController::StartSynchronisation()
{
    StartRoutine(SynchroniseOrWarn());
}

// Nobody awaits this routine, so a server error has to be handled here.
Routine NakamaController::SynchroniseOrWarn()
{
    try
    {
        auto synchronising = UpdateBucketedLeaderboardRecords();
        co_await synchronising;
    }
    catch (const platform::GameServerError& error)
    {
        Log::Warning("Couldn't synchronise the leaderboards: {}", error.what());
    }
}

Routine NakamaController::UpdateBucketedLeaderboardRecords()
{
    if (!CheckSession())
        co_return;
    // The copy keeps the whole pass on one session, even if a log-out resets the member while a
    // request is under way.
    const SessionPointer userSession = session;

    auto flushing = FlushScoreInTurn(userSession);
    co_await flushing;

    auto fetching = FetchBucket(userSession, "the payload is : ");
    co_await fetching;
    // No records means that the player has no bucket this week. Writing 0 joins one without
    // changing the score, and the second fetch gets the records to show.
    if (BucketSize(*jsonNode) == 0)
    {
        // The first write of a week puts the player into a bucket.
        auto joining = WriteScore(userSession, Board::Weekly, 0);
        co_await joining;
        auto fetchingAgain = FetchBucket(userSession, "the first payload of tournament is : ");
        co_await fetchingAgain;
    }

    const auto client = m_client;
    auto listingBoard = client->ListLeaderboardRecords(userSession, {GLOBAL_LEADERBOARD_ID, BOARD_LENGTH});
    const platform::LeaderboardRecordList board = co_await listingBoard;
    // Asks for the player's record by user id, since a player ranked below the first 100 isn't in
    // the listing above.
    auto listingOwn = client->ListLeaderboardRecords(userSession, {GLOBAL_LEADERBOARD_ID, 1, userSession->userId});
    const platform::LeaderboardRecordList own = co_await listingOwn;
    ShowLeaderboards(board, own);
}

void NakamaController::UpdateBucketedRecord(int) const
{
    CheckSession();
}

bool NakamaController::CheckSession() const
{
    if (!session)
        Log::Info("session doesnt exist");
    return session != nullptr;
}

Routine NakamaController::FlushScoreInTurn(SessionPointer userSession)
{
    // The weak pointer expires when the running flush's frame is destroyed, whether it finished or
    // threw, so a failure can't block the flushes that wait.
    while (!m_flushTurn.expired())
        co_await NextFrame();
    const auto turn = std::make_shared<const Done>();
    // There is no suspension between the last check and this line, so two waiting flushes can't
    // both take the turn. The stars are read after this, when the previous flush has already
    // subtracted its own.
    m_flushTurn = turn;

    auto flushing = FlushScore(userSession);
    co_await flushing;
}

// A write adds to a board, so each accepted write is on disk before the next one goes out.
Routine NakamaController::FlushScore(SessionPointer userSession)
{
    auto& store = platform::Use<platform::Preferences>();
    // A missing key marks a player whose score was never flushed. Such a player gets a record on
    // both boards even with 0 stars; later flushes with nothing to send stop below.
    const bool isFirst = !store.HasKey(BUCKETED_SCORE);
    const int stars = UnsentStars();
    if (stars == 0 && !isFirst)
        co_return;

    // With 7 stars unsent, 5 of them already on the weekly board, it is owed 2. The clamp keeps a
    // stored value outside 0 to 7 from making this negative or more than 7.
    const int owedToWeekly = stars - std::clamp(store.GetInt(BUCKETED_SCORE_ON_WEEKLY), 0, stars);
    if (owedToWeekly > 0 || isFirst)
    {
        auto writing = WriteScore(userSession, Board::Weekly, owedToWeekly);
        co_await writing;
        // If the global write below fails, the next flush finds this value. Had the stars grown
        // from 7 to 9 by then, the weekly board would get 2 and the global one 9.
        store.SetInt(BUCKETED_SCORE_ON_WEEKLY, stars);
        store.Commit();
    }

    // The global board gets the full amount, as BUCKETED_SCORE is reduced after this write alone.
    auto writing = WriteScore(userSession, Board::Global, stars);
    co_await writing;
    // Stars earned in the meantime stay for the next flush.
    store.SetInt(BUCKETED_SCORE, std::max(UnsentStars() - stars, 0));
    // This must go to disk together with the reduced score. Left behind, it would be deducted from
    // stars earned later, and the weekly board would miss them.
    store.DeleteKey(BUCKETED_SCORE_ON_WEEKLY);
    store.Commit();
    Log::Info("LD score is written to server as : {}", stars);
}

Routine NakamaController::WriteScore(SessionPointer userSession, Board board, int score)
{
    const auto client = m_client;
    const std::string metadata = RecordMetadata{NickName(), Data::GetSelectedAvatar()}.ToText();
    const bool isWeekly = board == Board::Weekly;
    const platform::RecordWrite record{isWeekly ? BUCKETED_LEADERBOARD_ID : GLOBAL_LEADERBOARD_ID, score, metadata};
    // The two methods need matching signatures to share one pointer. The choice must also agree
    // with the id above, as the weekly board is written as a tournament and the global one as a
    // leaderboard.
    const auto write = isWeekly ? &platform::GameServerClient::WriteTournamentRecord
                                : &platform::GameServerClient::WriteLeaderboardRecord;
    auto writing = std::invoke(write, *client, userSession, record);
    co_await writing;
}

Routine NakamaController::FetchBucket(SessionPointer userSession, std::string logPrefix)
{
    const auto client = m_client;
    auto calling = client->Rpc(userSession, RPC_BUCKETED_ID_AROUND_USER);
    const std::string payload = co_await calling;

    nlohmann::json reply = wire::ParseJson(payload);
    // An empty payload is let through, while other text that doesn't parse to an object ends the
    // synchronisation. The throw comes before jsonNode changes, so the previous reply is kept.
    if (!reply.is_object() && !payload.empty())
        throw platform::GameServerError("The weekly reply is not a JSON object");
    Log::Info("{}{}", logPrefix, wire::JsonText(reply));
    jsonNode = std::make_shared<const nlohmann::json>(std::move(reply));
}

void NakamaController::ShowLeaderboards(const platform::LeaderboardRecordList& board,
                                        const platform::LeaderboardRecordList& own) const
{
    // The scores are already sent by now, so a missing screen costs nothing but the display and
    // the achievement check below.
    const auto& screen = LeaderboardUI::Instance();
    if (!screen)
        return;

    screen->UpdateWeeklyLeaderboard(*jsonNode);
    screen->UpdateGlobalLeaderboard(board);
    // Without a global record of the player, the own row keeps its contents and no rank is
    // checked.
    if (own.ownerRecords.empty())
        return;

    const platform::LeaderboardRecord& record = own.ownerRecords.front();
    const RecordMetadata metadata = RecordMetadata::FromText(record.metadata);
    screen->UpdateGlobalOwnerRecord(record.rank, record.score.empty() ? "0" : record.score,
                                    LeaderboardAvatar(metadata.avatar), metadata.nickname);
    AchievementManager::Instance().CheckTop100(RankOf(record));
    Log::Info("Total user count is : {}", BucketSize(*jsonNode));
}
} // namespace Zelmor::Glinterra
