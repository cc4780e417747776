/*
 * Runs the real client over HTTP and a web socket against a built-in server, and checks that stars
 * reach both boards exactly once whatever goes wrong on the way. Launch starts a client as a new
 * run would, while the preferences, with the unsent stars in them, carry over. Serve answers on
 * the listener's side, and Break makes one step of the exchange fail there until Mend. The tests
 * count requests by step and compare the server's scores with the stars earned. The fixture's
 * mutex guards the server and the current fault, and atomics carry the counters between the
 * threads.
 */
#include "online/server/nakama_controller.h"

#include "engine/time/time.h"
#include "game/state/data.h"
#include "online/server/socket_connection_handler.h"
#include "platform/device/device.h"
#include "platform/game_server/remote_game_server.h"
#include "platform/http/poco_http.h"
#include "platform/services.h"
#include "support/engine_test.h"
#include "support/loopback_listener.h"
#include "support/network_wait.h"
#include "support/server_player.h"

#include <gmock/gmock.h>

#include <chrono>

using namespace Zelmor::Glinterra;
using platform::HttpReply;
using platform::HttpRequest;
using Exchange = LoopbackListener::Exchange;

namespace
{
// Each step is the beginning of "method path", as Is compares it. What follows in the address,
// such as a token, is ignored.
constexpr char SIGN_IN[] = "POST /v2/account/authenticate/device?create=true";
constexpr char REFRESH[] = "POST /v2/account/session/refresh";
constexpr char UPDATE_ACCOUNT[] = "PUT /v2/account";
constexpr char WRITE_WEEKLY[] = "PUT /v2/tournament/bucketed_weekly";
constexpr char WRITE_GLOBAL[] = "POST /v2/leaderboard/global";
constexpr char BUCKET[] = "POST /v2/rpc/get_bucket_records_around_user";
// The same path is asked twice, so only the query tells the whole board from the player's own
// record.
constexpr char LIST_BOARD[] = "GET /v2/leaderboard/global?limit=100";
constexpr char LIST_OWN[] = "GET /v2/leaderboard/global?owner_ids=";
constexpr char GET_ACCOUNT[] = "GET /v2/account";
constexpr char SOCKET[] = "GET /ws?lang=en&status=false&token=";
constexpr char STARS[] = "BucketedScore";

/// The frames that the tests have run, and the long stalls that none of them came through.
std::atomic<int> framesDrawn = 0;
std::atomic<int> framelessStalls = 0;

// The client's requests carry a full address and the listener's only a path, so the text is cut at
// "/v2" or at the first slash. A full address has to contain "/v2", otherwise substr throws
// std::out_of_range.
bool Is(const HttpRequest& request, std::string_view step)
{
    return (request.method + " " + request.url.substr(request.url.find(request.url.starts_with('/') ? "/" : "/v2")))
        .starts_with(step);
}

/// Lets a test act just before a request leaves.
struct WatchedHttp : platform::PocoHttp
{
    Async<HttpReply> Send(HttpRequest request) override
    {
        // Has to come first, because the request is moved away on the next line.
        beforeSending(request);
        return PocoHttp::Send(std::move(request));
    }

    // Does nothing by default, so Send can call it without a check.
    std::function<void(const HttpRequest&)> beforeSending = [](const HttpRequest&) {};
};

/// The client, and the built-in server behind a loopback listener that can be made to fail one step.
class GameServerThreads : public EngineTest
{
protected:
    GameServerThreads()
    {
        // Replaces the game server service, so that the client goes through HTTP and can meet the
        // faults.
        platform::Install<platform::GameServer, platform::RemoteGameServer>();
        Data::SetNickName("Ana");
        preferences.SetInt("SelectedAvatar", 3);
    }

    /// Starts the client afresh, as a new run of the game does.
    void Launch()
    {
        // The old client is destroyed and a frame passes before the next one starts, so the two
        // don't run side by side.
        if (controller)
            controller->Owner().Destroy();
        RunFrames(1);
        Object& object = Root().AddChild();
        controller = object.Add<NakamaController>();
        controller->socketConnectionHandler = object.Add<SocketConnectionHandler>();
        // Set before the next frame runs, so that the client's first connection already goes to
        // the listener.
        controller->testNakamaSettings = {.port = listener.Port(), .serverKey = ServerPlayer::SERVER_KEY};
        RunFrames(1);
    }

    /// The wall clock stands still meanwhile, so that a slow machine doesn't let tokens expire. Counts the frames,
    /// which no answer, or lack of one, is to hold up.
    bool Until(const std::function<bool()>& condition)
    {
        const double now = WallClock::Now();
        return RunFramesUntil([&] {
            // Takes back what has passed since the call. If the clock reads 3 seconds more than at
            // the start, its origin moves back by 3 and it reads the old time again.
            wallClockStart -= WallClock::Now() - now;
            ++framesDrawn;
            return condition();
        });
    }

    // The socket is the last step of signing in, so a connection means that the requests before it
    // are done.
    bool Connects()
    {
        return Until([this] { return controller->socketConnectionHandler->IsConnected(); });
    }

    /// Runs that many synchronisations at once, to their ends.
    void Synchronise(int count = 1)
    {
        // The lambda captures nothing, and the coroutine gets its references as parameters. The
        // counter is a member, not a local, so that a routine still running after a failed
        // assertion doesn't write to a dead variable.
        const auto run = [](NakamaController& client, int& left) -> Routine {
            auto synchronising = client.UpdateBucketedLeaderboardRecords();
            co_await synchronising;
            --left;
        };
        m_synchronisations = count;
        for (int i = 0; i < count; ++i)
            controller->StartRoutine(run(*controller, m_synchronisations));
        ASSERT_TRUE(Until([this] { return m_synchronisations == 0; }));
    }

    // Adds to the stars stored as unsent. Nothing is sent until the client synchronises.
    void Earn(int stars) { preferences.SetInt(STARS, preferences.GetInt(STARS) + stars); }

    /// With `applied`, the server carries the request out before the fault answers in its place.
    void Break(std::string step, LoopbackListener::Handler fault, bool applied = false)
    {
        // Locked because Serve may be reading the fault for another connection at this moment.
        const std::scoped_lock lock(m_mutex);
        m_brokenStep = std::move(step);
        m_fault = std::move(fault);
        m_faultApplies = applied;
        // Starts again at zero, so each count belongs to the latest Break.
        faults = 0;
    }

    // It is the empty handler that ends the fault: every request starts with an empty step.
    void Mend() { Break("", nullptr); }

    // Counts what reached the listener, whether it was answered well, refused or broken off. A
    // connection that was never accepted leaves no trace here.
    int Count(std::string_view step) const
    {
        return static_cast<int>(
            std::ranges::count_if(listener.Requests(), [step](const auto& request) { return Is(request, step); }));
    }

    std::pair<std::int64_t, std::int64_t> Scores()
    {
        const std::scoped_lock lock(m_mutex);
        // Asks the server directly under the client's device id, so reading the scores adds no
        // request to the counts.
        ServerPlayer player(m_server, platform::Use<platform::Device>().UniqueId(), serverTime);
        return {player.TopWeeklyScore(), player.TopGlobalScore()};
    }

    static std::pair<std::int64_t, std::int64_t> Both(int stars) { return {stars, stars}; }

private:
    void Serve(Exchange& exchange)
    {
        std::unique_lock lock(m_mutex);
        // A copy, so that the handler stays alive even if Mend replaces the member while it is
        // still running.
        if (const auto fault = m_fault; fault && Is(exchange.request, m_brokenStep))
        {
            ++faults;
            // The server did what was asked; only its answer goes astray on the way back.
            if (m_faultApplies && !Is(exchange.request, SOCKET))
                m_server.Answer(exchange.request, serverTime);
            // The lock is released before the handler runs. A long stall waits for the game to
            // draw frames, and the game may need this lock for Break or Scores, so holding it
            // would leave each waiting for the other.
            lock.unlock();
            return fault(exchange);
        }
        const HttpReply reply = m_server.Answer(exchange.request, serverTime);
        lock.unlock();
        if (reply.status != platform::RealtimeSocket::UPGRADED)
            return exchange.Answer(reply.status, reply.body);

        exchange.AcceptWebSocket();
        if (exchange.Ping())
            ++pongs;
        // Without a time limit, this holds the connection open until it ends, so the next line
        // counts real closings.
        exchange.Stall();
        ++closedSockets;
    }

    std::mutex m_mutex;
    platform::LocalServer m_server{dataFolder / "server.db", ServerPlayer::SERVER_KEY};
    std::string m_brokenStep;
    LoopbackListener::Handler m_fault;
    bool m_faultApplies = false;
    int m_synchronisations = 0;

protected:
    // The server's own clock, apart from the device's, so that a test can let the two disagree
    // about whether a token has expired.
    std::atomic<std::int64_t> serverTime = WallClock::UnixSeconds();
    std::atomic<int> faults = 0;
    std::atomic<int> pongs = 0;
    std::atomic<int> closedSockets = 0;
    WatchedHttp& http = platform::Install<platform::Http, WatchedHttp>();
    Handle<NakamaController> controller;
    // Declared last, so it is built after everything that Serve uses and destroyed before it. No
    // connection can then reach a member that is already gone.
    LoopbackListener listener{[this](Exchange& exchange) { Serve(exchange); }};
};

/// Holds the answer back for longer than a frame may take, and then until the game has drawn a few frames meanwhile,
/// however slow the machine: a frame that waited for the answer would let none through. Hangs up well before the
/// client would give up waiting.
void StallLong(Exchange& exchange)
{
    using namespace std::chrono;
    constexpr float SECONDS = 0.8f;
    constexpr int FRAMES = 3;
    // With 50 frames drawn at the start, the answer is held back until 53.
    const int start = framesDrawn;
    const auto hangUp = steady_clock::now() + 10s;
    if (!exchange.Stall(SECONDS))
        return;
    while (framesDrawn < start + FRAMES)
    {
        // Ten seconds without enough frames mean that the game itself was held up. This is only
        // counted here, and the test checks the count at its end.
        if (steady_clock::now() > hangUp)
            return void(++framelessStalls);
        if (!exchange.Stall(0.01f))
            return;
    }
}

struct Fault
{
    const char* name;
    /// Without one, the connection is refused.
    void (*answer)(Exchange&);
    /// A success status: the server has carried the request out, whatever the body says.
    bool applied = false;
};

const Fault FAULTS[] = {
    {"Refused", nullptr},
    {"Unauthorized", [](Exchange& exchange) { exchange.Answer(401, R"({"code":16})"); }},
    {"ServerError", [](Exchange& exchange) { exchange.Answer(500, R"({"code":13})"); }},
    {"Stall", [](Exchange& exchange) { exchange.Stall(0.05f); }},
    {"LongStall", StallLong},
    {"Drop", [](Exchange&) {}},
    {"NotHttp", [](Exchange& exchange) { exchange.SendRaw("\xff\xfe\x01 what\r\n\r\n"); }},
    {"NotJson", [](Exchange& exchange) { exchange.Answer(200, "<html>Welcome to our Wi-Fi</html>"); }, true},
    {"WrongShape",
     [](Exchange& exchange) { exchange.Answer(200, R"({"token":1,"payload":"[","records":[7],"user":[]})"); }, true},
    {"Deep",
     [](Exchange& exchange) {
         // Nested deeply enough to exhaust the stack of a parser that calls itself for each
         // bracket.
         exchange.Answer(200, R"({"user":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
     },
     true},
    // Too long to be read whole, so the client never learns its status.
    {"Huge", [](Exchange& exchange) { exchange.Answer(200, std::string(3'000'000, ' ') + "{}"); }},
};

class FaultyGameServerThreads : public GameServerThreads, public testing::WithParamInterface<Fault>
{
};
} // namespace

TEST_F(GameServerThreads, TheFirstSignInComesAfterTwoSecondsAndJoinsBothBoards)
{
    std::optional<double> firstRequestTime;
    // value_or keeps the time of the first request, and later requests don't change it.
    http.beforeSending = [&](const HttpRequest&) { firstRequestTime = firstRequestTime.value_or(Time::Now()); };
    Launch();
    const double launchTime = Time::Now();
    ASSERT_TRUE(Connects());
    EXPECT_NEAR(*firstRequestTime - launchTime, 2, 0.05);

    // Long enough for a needless request to show up. The count below allows the nine steps and no
    // more.
    playtest::Wait(10);
    const auto requests = listener.Requests();
    const std::vector steps{SIGN_IN,    UPDATE_ACCOUNT, WRITE_WEEKLY, WRITE_GLOBAL, BUCKET,
                            LIST_BOARD, LIST_OWN,       GET_ACCOUNT,  SOCKET};
    ASSERT_EQ(requests.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_TRUE(Is(requests[i], steps[i])) << requests[i].url;
    EXPECT_EQ(requests[0].headers.at("Authorization"), "Basic Z3JhdmVscG9uZDo=");
    EXPECT_EQ(requests[1].body, R"({"avatar_url":"3","display_name":"Ana"})");
    // A score of 0 is still written, since the write is what joins the board. The metadata is a
    // JSON text inside the JSON.
    EXPECT_EQ(requests[2].body, R"({"metadata":"{\"nickname\":\"Ana\",\"avatar\":3}","score":"0","subscore":"0"})");
    EXPECT_EQ(requests[4].body, R"("")");

    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(preferences.GetInt(STARS, -1), 0);
    EXPECT_EQ(controller->UserInfo()->UserName(), "player1");
    EXPECT_TRUE(controller->UserInfo()->CreateTimeLocal());
}

TEST_F(GameServerThreads, WithoutStarsOnlyANewWeekIsWrittenTo)
{
    preferences.SetInt(STARS, -7);
    Launch();
    ASSERT_TRUE(Connects());
    // A stored count, even a negative one, is not a first sign-in, so the global board gets no
    // write. The week is new to the player: one write joins it, between two lookups of the bucket.
    EXPECT_EQ(std::tuple(Count(WRITE_WEEKLY), Count(WRITE_GLOBAL), Count(BUCKET)), std::tuple(1, 0, 2));

    Synchronise();
    // The week is joined by now, so another synchronisation only looks the bucket up once more.
    EXPECT_EQ(std::tuple(Count(WRITE_WEEKLY), Count(WRITE_GLOBAL), Count(BUCKET)), std::tuple(1, 0, 3));
}

TEST_F(GameServerThreads, StarsCountOnceWhenFlushesOverlapAndMoreAreEarnedMeanwhile)
{
    Launch();
    ASSERT_TRUE(Connects());
    int earned = 12;
    Earn(earned);
    http.beforeSending = [&](const HttpRequest& request) {
        if (Is(request, WRITE_WEEKLY) || Is(request, WRITE_GLOBAL))
        {
            // The stars come in after the amount to send has been settled, so they must neither be
            // sent with it nor be wiped out by its success.
            Earn(100);
            earned += 100;
        }
    };
    Synchronise(3);

    // 200 unsent stars mean that just two writes left, one for each board, though three
    // synchronisations ran. The boards hold the first 12.
    EXPECT_EQ(preferences.GetInt(STARS), 200);
    EXPECT_EQ(Scores(), Both(earned - 200));
}

TEST_F(GameServerThreads, AWriteThatMayHaveLandedIsNotRepeatedAndARestartSendsOnlyWhatIsOwed)
{
    Launch();
    ASSERT_TRUE(Connects());
    Earn(12);
    Break(WRITE_GLOBAL, [](Exchange&) {});
    controller->StartSynchronisation();
    ASSERT_TRUE(Until([&] { return log.Has("Couldn't synchronise"); }));
    // A write is tried once. With the connection dropped, the client can't know whether it was
    // carried out, and a second try could count the stars twice.
    EXPECT_EQ(faults, 1);

    Mend();
    Earn(5);
    Launch();
    ASSERT_TRUE(Connects());
    // The weekly board already had the 12 and needs only the 5, while the global one is owed all
    // 17. Sending the same amount to both would give 29 or 5 on one of them.
    EXPECT_EQ(Scores(), Both(17));

    Break(LIST_BOARD, [](Exchange& exchange) { exchange.Answer(503); });
    controller->StartSynchronisation();
    ASSERT_TRUE(Until([&] { return log.Count("Couldn't synchronise") == 2; }));
    // Reading changes nothing on the server, so it may be repeated: one attempt and three more.
    EXPECT_EQ(faults, 4);
}

TEST_F(GameServerThreads, AWriteAnsweredWithSuccessIsTakenWhateverItsReplyHolds)
{
    int earned = 0;
    for (const char* step : {WRITE_WEEKLY, WRITE_GLOBAL})
    {
        SCOPED_TRACE(step);
        for (const char* body : {"{}", "", "<html>Thanks</html>"})
        {
            Break(
                step, [body](Exchange& exchange) { exchange.Answer(200, body); }, true);
            const int writes = Count(step);
            Earn(5);
            Launch();
            ASSERT_TRUE(Connects());
            // The fault is still in place, so a repeated write would arrive within this time and
            // raise the count.
            playtest::Wait(20);
            EXPECT_EQ(Count(step), writes + 1) << body;
            // The success status alone decides that the stars were taken, so an empty or
            // unreadable body must not have them sent again.
            EXPECT_EQ(Scores(), Both(earned += 5)) << body;
            EXPECT_EQ(preferences.GetInt(STARS), 0);
        }
    }
    EXPECT_TRUE(log.Has("could not be read"));
}

TEST_F(GameServerThreads, AnExpiredSessionIsRenewedWhileTheSocketStaysOpen)
{
    struct Case
    {
        int serverSeconds;
        int deviceSeconds;
        int refusedWrites;
        int signIns;
    };
    Launch();
    ASSERT_TRUE(Connects());

    int earned = 0;
    // The token has expired; so has the refresh token; the device's clock doesn't know.
    for (const Case& later : {Case{61, 61, 0, 0}, Case{4000, 4000, 0, 1}, Case{61, 0, 1, 0}})
    {
        serverTime += later.serverSeconds;
        wallClockStart += later.deviceSeconds;
        RunFrames(1);
        // Worked out before the synchronisation, because the counts run on from one case to the
        // next.
        const auto expected = std::tuple(Count(REFRESH) + 1, Count(WRITE_WEEKLY) + later.refusedWrites + 1,
                                         Count(SIGN_IN) + later.signIns);
        Earn(10);
        Synchronise();
        EXPECT_EQ(std::tuple(Count(REFRESH), Count(WRITE_WEEKLY), Count(SIGN_IN)), expected);
        EXPECT_EQ(Scores(), Both(earned += 10));
    }
    EXPECT_EQ(Count(SOCKET), 1);
}

TEST_F(GameServerThreads, TheSocketAnswersPingsComesBackAndGoesWithItsClient)
{
    Launch();
    ASSERT_TRUE(Until([&] { return pongs == 1; }));
    listener.DropOpenConnections();
    ASSERT_TRUE(Until([&] { return pongs == 2; }));
    // A dropped socket is opened again with the session at hand, without another sign-in.
    EXPECT_EQ(Count(SIGN_IN), 1);

    controller->CreateClient();
    // The dropped socket and the one belonging to the replaced client are closed. The third
    // belongs to the new client.
    ASSERT_TRUE(Until([&] { return pongs == 3 && closedSockets == 2; }));

    controller->StartRoutine(controller->OnLogOutAsync());
    ASSERT_TRUE(Until([&] { return closedSockets == 3; }));
    playtest::Wait(10);
    // After the logout the client must not reconnect, as it did after the drop.
    EXPECT_EQ(Count(SOCKET), 3);
    controller->UpdateBucketedRecord(1);
    EXPECT_TRUE(log.Has("session doesnt exist"));
}

TEST_P(FaultyGameServerThreads, EachBoardEndsUpWithExactlyTheStarsEarned)
{
    const auto answer = GetParam().answer;
    int earned = 0;
    for (const char* step :
         {SIGN_IN, UPDATE_ACCOUNT, WRITE_WEEKLY, WRITE_GLOBAL, BUCKET, LIST_BOARD, LIST_OWN, GET_ACCOUNT, SOCKET})
    {
        SCOPED_TRACE(step);
        Break(step, answer, GetParam().applied);
        http.beforeSending = [&](const HttpRequest& request) {
            // The socket doesn't pass through this hook, so its refusal is set up at the request
            // just before it. Serve never sees a refused connection, so the fault is counted here.
            if (!answer && Is(request, std::string_view(step) == SOCKET ? GET_ACCOUNT : step))
            {
                listener.RefuseConnections();
                ++faults;
            }
        };
        const int warnings = log.Count("Couldn't");
        Earn(12);
        Launch();
        ASSERT_TRUE(Until([&] { return faults > 0; }));
        // Earned after the fault has struck, so the failed attempt can't include them. They must
        // arrive later, on top of the first 12.
        Earn(5);
        earned += 17;
        const auto& handler = controller->socketConnectionHandler;
        // Some faults are survived and others end the attempt with a warning. Either way the
        // client has finished with the fault before it is taken away.
        ASSERT_TRUE(Until([&] { return log.Count("Couldn't") > warnings || handler->IsConnected(); }));

        // Cleared before connections are accepted again, or the next attempt would be refused at
        // the same step. The hook also refers to this turn's loop variable and must not outlive
        // it.
        http.beforeSending = [](const HttpRequest&) {};
        listener.AcceptConnections();
        Mend();
        ASSERT_TRUE(Connects());
        // Connecting may have sent only part of what is owed, so one more run settles the rest.
        Synchronise();
        EXPECT_EQ(Scores(), Both(earned));
        EXPECT_EQ(preferences.GetInt(STARS), 0);
    }

    EXPECT_EQ(framelessStalls, 0) << "a frame waited for the server";

    // None of these texts may reach the log, whichever fault or warning came up on the way.
    for (const std::string& secret :
         {platform::Use<platform::Device>().UniqueId(), std::string("gravelpond"), std::string("eyJ")})
        EXPECT_FALSE(log.Has(secret)) << secret;
}

// The fault's name becomes part of the test's name, where GoogleTest takes only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, FaultyGameServerThreads, testing::ValuesIn(FAULTS),
                         [](const auto& fault) { return fault.param.name; });
