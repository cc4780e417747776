/*
 * Owns the server client, the session and the account data of the single controller that outlives
 * scene changes. CreateClient builds the client and hands over to the socket handler, whose
 * connection attempts come back here through GetSessionAsync. That returns a session still valid,
 * or else signs in with the device's id, which also updates the account, synchronises the
 * leaderboards and reloads the user information.
 */
#include "online/server/nakama_controller.h"

#include "engine/base/log.h"
#include "game/state/data.h"
#include "online/server/socket_connection_handler.h"
#include "platform/analytics/facebook_sdk.h"
#include "platform/device/device.h"
#include "platform/game_server/game_server_client.h"
#include "platform/services.h"

namespace Zelmor::Glinterra
{
using platform::SessionPointer;

void NakamaController::OnCreate()
{
    // A later controller removes its own object and returns before it can replace s_instance or
    // create a client.
    if (s_instance)
    {
        Owner().Destroy();
        return;
    }

    Owner().KeepAcrossScenes();
    s_instance = this;
    // With no nickname stored there is no client yet; signing in stays impossible until something
    // calls CreateClient.
    if (!Data::GetNickName().empty())
        CreateClient();
}

const NakamaSettings& NakamaController::NakamaSettings() const
{
    return isProduction ? productionNakamaSettings : testNakamaSettings;
}

std::string NakamaController::NickName() const
{
    return m_nickName.empty() ? Data::GetNickName() : m_nickName;
}

void NakamaController::CreateClient()
{
    const auto& settings = NakamaSettings();
    m_client = std::make_shared<platform::GameServerClient>(platform::GameServerClient::Options{
        .scheme = settings.Scheme(),
        .host = settings.Host(),
        .port = settings.Port(),
        .serverKey = settings.ServerKey(),
        .retryDelaySeconds = 0.5f,
        .retries = 3,
    });

    // The loop's first check runs at once, and is to be skipped.
    SetIsSocketAutoConnectPaused(true);
    // m_client must be set by now, as Init asks this controller for it to create the socket.
    socketConnectionHandler->Init(*this);
    SetIsSocketAutoConnectPaused(false);
}

platform::RealtimeSocket* NakamaController::Socket() const
{
    return socketConnectionHandler->Socket();
}

bool NakamaController::IsSocketAutoConnectPaused() const
{
    return socketConnectionHandler->IsPaused();
}

void NakamaController::SetIsSocketAutoConnectPaused(bool paused)
{
    socketConnectionHandler->SetIsPaused(paused);
}

Async<bool> NakamaController::SocketConnectAsync()
{
    return socketConnectionHandler->ConnectAsync();
}

Task<SessionPointer> NakamaController::GetSessionAsync(bool reauthenticate)
{
    // Dropping the session rules out both shortcuts below, so the call ends in a fresh guest
    // sign-in.
    if (reauthenticate)
        session.reset();
    if (session && !session->IsExpired())
        co_return session;

    const SessionPointer restored =
        session ? platform::Session::Restore(Data::LoadString(AuthenticationTokenKey)) : nullptr;
    if (restored && !restored->IsExpired())
    {
        auto refreshing = RefreshLocalUserInformationAsync(restored);
        co_await refreshing;
        co_return restored;
    }

    auto signingIn = AuthenticateAsGuestAsync();
    const SessionPointer signedIn = co_await signingIn;
    co_return signedIn;
}

Task<SessionPointer> NakamaController::AuthenticateAsGuestAsync()
{
    const auto client = m_client;
    // This is reached when a session is wanted before CreateClient has run. The callers in the
    // socket handler and in RefreshLocalUserInformationAsync catch the error and give false.
    if (!client)
        throw platform::GameServerError("There is no client yet");

    auto authenticating =
        client->AuthenticateDevice(platform::Use<platform::Device>().UniqueId(), GetCreationVariables());
    const SessionPointer signedIn = co_await authenticating;
    // Store the session before the synchronisation below, which returns at once when the member is
    // null. It also stays if a later step throws, so the next GetSessionAsync(false) can use it
    // while it hasn't expired.
    session = signedIn;
    Log::Info("LD Sessions user id: {}", signedIn->userId);

    auto updating = client->UpdateAccount(signedIn, NickName(), std::to_string(Data::GetSelectedAvatar()));
    co_await updating;
    auto synchronising = UpdateBucketedLeaderboardRecords();
    co_await synchronising;
    // Passing the session matters: without one, the refresh would call GetSessionAsync, which may
    // lead back here.
    auto refreshing = RefreshLocalUserInformationAsync(signedIn);
    co_await refreshing;
    co_return signedIn;
}

std::map<std::string, std::string> NakamaController::GetCreationVariables() const
{
    return {{"display_name", NickName()}};
}

Routine NakamaController::OnLogOutAsync()
{
    auto closing = socketConnectionHandler->SafeCloseAsync();
    co_await closing;
    session.reset();
    SetIsSocketAutoConnectPaused(true);
}

Task<bool> NakamaController::RefreshLocalUserInformationAsync(SessionPointer userSession)
{
    try
    {
        if (!userSession)
        {
            auto gettingSession = GetSessionAsync(false);
            userSession = co_await gettingSession;
        }
        const auto client = m_client;
        auto fetching = client->GetAccount(userSession);
        platform::ApiAccount account = co_await fetching;
        SetApiAccount(std::move(account));
        co_return true;
    }
    catch (const platform::GameServerError& error)
    {
        // A failed refresh costs just the new account data. The previous data stays, and a sign-in
        // that awaits this goes on.
        Log::Warning("Couldn't retrieve user information! --> {}", error.what());
    }
    co_return false;
}

void NakamaController::SetApiAccount(platform::ApiAccount account)
{
    // The user info takes its copy first, because the next line moves the account away.
    m_userInfo.emplace(account);
    m_apiAccount = std::move(account);
}

bool NakamaController::ShouldSuggestToLoginWithFacebook() const
{
    if (!socketConnectionHandler->IsConnected())
        return false;
    const bool isLinked = m_apiAccount && !m_apiAccount->user.facebookId.empty();
    // Both conditions must hold to suppress the suggestion: a linked account whose Facebook login
    // is missing on this device still gets it.
    return !isLinked || !platform::Use<platform::FacebookSdk>().IsLoggedIn();
}
} // namespace Zelmor::Glinterra
