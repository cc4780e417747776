// The player's identity on the game server, and the synchronisation of the two leaderboards.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/async.h"
#include "online/server/nakama_settings.h"
#include "online/server/user_info.h"
#include "platform/game_server/session.h"

#include <nlohmann/json_fwd.hpp>

namespace platform
{
class GameServerClient;
class RealtimeSocket;
} // namespace platform

namespace Zelmor::Glinterra
{
class SocketConnectionHandler;

/// Its tasks throw a platform::GameServerError when the server fails them, unless they give a bool.
class NakamaController : public Component
{
public:
    static constexpr char RPC_BUCKETED_ID_AROUND_USER[] = "get_bucket_records_around_user";
    static constexpr char BUCKETED_LEADERBOARD_ID[] = "bucketed_weekly";
    static constexpr char GLOBAL_LEADERBOARD_ID[] = "global";
    static constexpr char AuthenticationTokenKey[] = "AuthenticationTokenKey";

    static const Handle<NakamaController>& Instance() { return s_instance; }

    const Glinterra::NakamaSettings& NakamaSettings() const;
    /// The stored nickname, unless another was set.
    std::string NickName() const;
    void SetNickName(std::string nickName) { m_nickName = std::move(nickName); }

    /// The first attempt to sign in follows one check period later.
    void CreateClient();
    /// A task keeps a copy while it uses the client, as CreateClient may replace it meanwhile.
    std::shared_ptr<const platform::GameServerClient> Client() const { return m_client; }
    platform::RealtimeSocket* Socket() const;
    bool IsSocketAutoConnectPaused() const;
    void SetIsSocketAutoConnectPaused(bool paused);
    Async<bool> SocketConnectAsync();

    Task<platform::SessionPointer> GetSessionAsync(bool reauthenticate);
    /// Signs in with the device's id, which includes a synchronisation.
    Task<platform::SessionPointer> AuthenticateAsGuestAsync();
    std::map<std::string, std::string> GetCreationVariables() const;
    Routine OnLogOutAsync();

    Task<bool> RefreshLocalUserInformationAsync(platform::SessionPointer userSession = {});
    const std::optional<platform::ApiAccount>& ApiAccount() const { return m_apiAccount; }
    void SetApiAccount(platform::ApiAccount account);
    const std::optional<Glinterra::UserInfo>& UserInfo() const { return m_userInfo; }
    bool ShouldSuggestToLoginWithFacebook() const;

    /// Sends the stars earned, fetches both boards and hands them to the leaderboard screen.
    Routine UpdateBucketedLeaderboardRecords();
    /// The same for a caller that doesn't wait. It runs to its end, whatever becomes of the caller.
    void StartSynchronisation();
    /// Sends nothing: the new avatar goes out with the next score.
    void UpdateBucketedRecord(int avatarIndex) const;

    bool isProduction = false;
    Glinterra::NakamaSettings productionNakamaSettings;
    Glinterra::NakamaSettings testNakamaSettings;
    Handle<SocketConnectionHandler> socketConnectionHandler;

private:
    enum class Board
    {
        Weekly,
        Global,
    };

    void OnCreate() override;

    bool CheckSession() const;
    Routine SynchroniseOrWarn();
    Routine FlushScoreInTurn(platform::SessionPointer userSession);
    Routine FlushScore(platform::SessionPointer userSession);
    Routine WriteScore(platform::SessionPointer userSession, Board board, int score);
    Routine FetchBucket(platform::SessionPointer userSession, std::string logPrefix);
    void ShowLeaderboards(const platform::LeaderboardRecordList& board,
                          const platform::LeaderboardRecordList& own) const;

    static inline Handle<NakamaController> s_instance;

    std::string m_nickName;
    std::shared_ptr<const platform::GameServerClient> m_client;
    platform::SessionPointer session;
    std::optional<platform::ApiAccount> m_apiAccount;
    std::optional<Glinterra::UserInfo> m_userInfo;
    /// The reply of the last weekly fetch.
    std::shared_ptr<const nlohmann::json> jsonNode;
    /// Held by the flush that is running, however that ends.
    std::weak_ptr<const Done> m_flushTurn;
};
} // namespace Zelmor::Glinterra
